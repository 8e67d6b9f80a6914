/* Which build of the vector kernels a call takes. On x86-64 each kernel is
 * also built for AVX2 (without FMA, which would round differently) and taken
 * where the processor has it, unless a test has asked for the portable
 * builds to hold the two to the same output. The choice is made per call
 * rather than by a load-time resolver: such a resolver runs before any
 * sanitizer's runtime is ready. Engine code only. */
#ifndef KOVA_WIDE_LANES_H
#define KOVA_WIDE_LANES_H

#include "lane_batch.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Nonzero takes the portable builds; set by tests only, before rendering. */
extern int kv_portable_lanes;

#if defined(__x86_64__) && defined(__GNUC__)
static inline int wide_lanes(void)
{
    return !kv_portable_lanes && __builtin_cpu_supports("avx2");
}

/* The kernel NAME (a kv_lane_kernel taking up to LANES tones) over its
 * inlined body: its portable build, the same code built for AVX2, and a run
 * that takes the AVX2 build where wide_lanes() says so. */
#define WIDE_LANES_KERNEL(name, lanes, body)                              \
    static void name##_portable(const kv_lane_batch *batch, int m)        \
    {                                                                     \
        body(batch, m);                                                   \
    }                                                                     \
    __attribute__((target("avx2")))                                       \
    static void name##_avx2(const kv_lane_batch *batch, int m)            \
    {                                                                     \
        body(batch, m);                                                   \
    }                                                                     \
    static void name##_run(const kv_lane_batch *batch, int m)             \
    {                                                                     \
        if (wide_lanes())                                                 \
            name##_avx2(batch, m);                                        \
        else                                                              \
            name##_portable(batch, m);                                    \
    }                                                                     \
    const kv_lane_kernel name = { name##_run, name##_portable, lanes };
#else
#define WIDE_LANES_KERNEL(name, lanes, body)                              \
    static void name##_portable(const kv_lane_batch *batch, int m)        \
    {                                                                     \
        body(batch, m);                                                   \
    }                                                                     \
    const kv_lane_kernel name = { name##_portable, name##_portable, lanes };
#endif

#ifdef __cplusplus
}
#endif

#endif
