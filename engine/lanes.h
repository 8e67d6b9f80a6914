/* Four float lanes through the compiler's vector extension (SSE on x86-64,
 * NEON on ARM, plain code elsewhere), for per-sample work done side by side
 * for unison oscillators and modal partials. Each lane computes exactly what
 * the same scalar code would. */
#ifndef KOVA_LANES_H
#define KOVA_LANES_H

#include "sine.h"

#include <string.h>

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

/* Each lane's neighbours t[at], t[at + 1] as two vectors: one 8-byte load
 * per lane instead of two 4-byte ones, then two shuffles. */
static inline void pairs4(const float *t, kv_i4 at, kv_f4 *first, kv_f4 *second)
{
    float p[8];
    for (int l = 0; l < KV_LANES; l++)
        memcpy(p + 2 * l, t + at[l], 2 * sizeof(float));
    kv_f4 p01, p23;
    memcpy(&p01, p, sizeof p01);
    memcpy(&p23, p + 4, sizeof p23);
    *first = __builtin_shufflevector(p01, p23, 0, 2, 4, 6);
    *second = __builtin_shufflevector(p01, p23, 1, 3, 5, 7);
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

#endif
