/* Four float lanes through the compiler's vector extension (SSE on x86-64,
 * NEON on ARM, plain code elsewhere), for per-sample work done side by side
 * for unison oscillators and modal partials. Each lane computes exactly what
 * the same scalar code would. */
#ifndef KOVA_LANES_H
#define KOVA_LANES_H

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

#endif
