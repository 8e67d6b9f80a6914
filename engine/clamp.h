/* Limits by comparison, for per-sample code. Engine code only. */
#ifndef KOVA_CLAMP_H
#define KOVA_CLAMP_H

#ifdef __cplusplus
extern "C" {
#endif

/* fminf(fmaxf(x, lo), hi) by comparisons, so that per-sample uses call no
 * library function; a NaN comes out as lo. */
static inline float clampf(float x, float lo, float hi)
{
    float y = x > lo ? x : lo;
    return y < hi ? y : hi;
}

/* fminf(a, b) for a that is a number: b when it is smaller, else a (a NaN b
 * gives a). */
static inline float minf(float a, float b)
{
    return b < a ? b : a;
}

/* fmaxf and fminf by comparisons, for control updates that ask them several
 * times each: the larger (smaller) of two numbers, and the number when the
 * other is not one, as the library gives them. A tie of zeros gives the
 * second; the library leaves that sign open (the compiler may swap its
 * arguments). */
static inline float fmaxf_inline(float a, float b)
{
    return a > b || b != b ? a : b;
}

static inline float fminf_inline(float a, float b)
{
    return a < b || b != b ? a : b;
}

static inline int clampi(int x, int lo, int hi)
{
    return x < lo ? lo : x > hi ? hi : x;
}

#ifdef __cplusplus
}
#endif

#endif
