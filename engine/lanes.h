/* Four and eight float lanes through the compiler's vector extension (SSE
 * or AVX on x86-64, NEON on ARM, plain code elsewhere), for per-sample work
 * done side by side: unison oscillators, modal partials, the tones' filters.
 * Each lane computes exactly what the same scalar code would. */
#ifndef KOVA_LANES_H
#define KOVA_LANES_H

#include <string.h>
#include "sine.h"

typedef float kv_f4 __attribute__((vector_size(16)));
typedef int kv_i4 __attribute__((vector_size(16)));

enum { KV_LANES = 4 };

/* A lane mask (-1 where true) as 1.0 where true, else 0. */
static inline kv_f4 ones_where(kv_i4 mask)
{
    return -__builtin_convertvector(mask, kv_f4);
}

/* a where the mask is set, else b. */
static inline kv_f4 select4(kv_i4 mask, kv_f4 a, kv_f4 b)
{
    return (kv_f4)((mask & (kv_i4)a) | (~mask & (kv_i4)b));
}

/* The whole part of x towards zero, as a float. */
static inline kv_f4 trunc4(kv_f4 x)
{
    return __builtin_convertvector(__builtin_convertvector(x, kv_i4), kv_f4);
}

/* sin_turns in four lanes, step for step. */
static inline kv_f4 sin_turns4(kv_f4 x)
{
    kv_f4 r = x - trunc4(x + (ones_where(x >= 0.0f) - 0.5f));
    r = select4(r > 0.25f, 0.5f - r, r);
    r = select4(r < -0.25f, -0.5f - r, r);
    kv_f4 p = r * r;
    return r * (KV_SIN_C1 + p * (KV_SIN_C3 + p * (KV_SIN_C5 + p * (KV_SIN_C7 + p * KV_SIN_C9))));
}

typedef float kv_f8 __attribute__((vector_size(32)));
typedef int kv_i8 __attribute__((vector_size(32)));

enum { KV_WIDE = 8 };

/* Inlined everywhere, so that each build of a kernel (portable, AVX2) has
 * its own copy. */
#define LANE_HELPER static inline __attribute__((always_inline))

/* The eight-lane helpers pass vectors by value; they are static and inlined,
 * so no calling convention is at stake. */
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

/* a where the mask is set, else b. */
LANE_HELPER kv_f8 select8(kv_i8 mask, kv_f8 a, kv_f8 b)
{
    return (kv_f8)((mask & (kv_i8)a) | (~mask & (kv_i8)b));
}

/* Whether the mask is set in every lane: the halves and then the quarters
 * folded together. */
LANE_HELPER int all_lanes(kv_i8 mask)
{
    kv_i4 half = __builtin_shufflevector(mask, mask, 0, 1, 2, 3)
               & __builtin_shufflevector(mask, mask, 4, 5, 6, 7);
    long long quarter[2];
    memcpy(quarter, &half, sizeof quarter);
    return (quarter[0] & quarter[1]) == -1;
}

/* Whether the mask is set in any lane. */
LANE_HELPER int any_lane(kv_i8 mask)
{
    kv_i4 half = __builtin_shufflevector(mask, mask, 0, 1, 2, 3)
               | __builtin_shufflevector(mask, mask, 4, 5, 6, 7);
    long long quarter[2];
    memcpy(quarter, &half, sizeof quarter);
    return (quarter[0] | quarter[1]) != 0;
}

/* Rows of eight lanes turned into columns: column j holds lane j of the
 * eight rows. */
LANE_HELPER void transpose8(const kv_f8 r[KV_WIDE], kv_f8 c[KV_WIDE])
{
    kv_f8 t[KV_WIDE], u[KV_WIDE];
    for (int k = 0; k < KV_WIDE; k += 2) {
        t[k] = __builtin_shufflevector(r[k], r[k + 1], 0, 8, 1, 9, 4, 12, 5, 13);
        t[k + 1] = __builtin_shufflevector(r[k], r[k + 1], 2, 10, 3, 11, 6, 14, 7, 15);
    }
    for (int k = 0; k < KV_WIDE; k += 4) {
        u[k] = __builtin_shufflevector(t[k], t[k + 2], 0, 1, 8, 9, 4, 5, 12, 13);
        u[k + 1] = __builtin_shufflevector(t[k], t[k + 2], 2, 3, 10, 11, 6, 7, 14, 15);
        u[k + 2] = __builtin_shufflevector(t[k + 1], t[k + 3], 0, 1, 8, 9, 4, 5, 12, 13);
        u[k + 3] = __builtin_shufflevector(t[k + 1], t[k + 3], 2, 3, 10, 11, 6, 7, 14, 15);
    }
    for (int k = 0; k < 4; k++) {
        c[k] = __builtin_shufflevector(u[k], u[k + 4], 0, 1, 2, 3, 8, 9, 10, 11);
        c[k + 4] = __builtin_shufflevector(u[k], u[k + 4], 4, 5, 6, 7, 12, 13, 14, 15);
    }
}

/* Rows of a slice of m samples, a row per sample and a lane per tone, from
 * the first count tones' slices io[] and back: eight samples of every tone
 * at a time, turned. Lanes beyond count read 0 and are not written. */
LANE_HELPER void rows_from_tones(float *const io[], int count, int m, kv_f8 *rows)
{
    for (int k = 0; k < m; k += KV_WIDE) {
        int n = m - k < KV_WIDE ? m - k : KV_WIDE;
        kv_f8 cols[KV_WIDE];
        for (int j = 0; j < KV_WIDE; j++) {
            cols[j] = (kv_f8){ 0 };
            if (j < count)
                memcpy(&cols[j], io[j] + k, sizeof(float) * (size_t)n);
        }
        transpose8(cols, rows + k);
    }
}

LANE_HELPER void rows_to_tones(float *const io[], int count, int m, const kv_f8 *rows)
{
    for (int k = 0; k < m; k += KV_WIDE) {
        int n = m - k < KV_WIDE ? m - k : KV_WIDE;
        kv_f8 cols[KV_WIDE];
        transpose8(rows + k, cols);
        for (int j = 0; j < KV_WIDE && j < count; j++)
            memcpy(io[j] + k, &cols[j], sizeof(float) * (size_t)n);
    }
}

#pragma GCC diagnostic pop

#endif
