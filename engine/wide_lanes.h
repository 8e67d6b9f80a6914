/* Which build of the vector kernels a call takes. On x86-64 each kernel is
 * also built for AVX2 (without FMA, which would round differently) and taken
 * where the processor has it, unless a test has asked for the portable
 * builds to hold the two to the same output. The choice is made per call
 * rather than by a load-time resolver: such a resolver runs before any
 * sanitizer's runtime is ready. Engine code only. */
#ifndef KOVA_WIDE_LANES_H
#define KOVA_WIDE_LANES_H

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

/* A kernel's three entry points over its inlined body: NAME_portable,
 * NAME_avx2 (the same code built for AVX2) and NAME_run, which takes the
 * AVX2 build where wide_lanes() says so. */
#define WIDE_LANES_KERNEL(name, set_type, body)                  \
    void name##_portable(const set_type *set, int m)              \
    {                                                             \
        body(set, m);                                             \
    }                                                             \
    __attribute__((target("avx2")))                               \
    static void name##_avx2(const set_type *set, int m)           \
    {                                                             \
        body(set, m);                                             \
    }                                                             \
    void name##_run(const set_type *set, int m)                   \
    {                                                             \
        if (wide_lanes())                                         \
            name##_avx2(set, m);                                  \
        else                                                      \
            name##_portable(set, m);                              \
    }
#else
#define WIDE_LANES_KERNEL(name, set_type, body)                  \
    void name##_portable(const set_type *set, int m)              \
    {                                                             \
        body(set, m);                                             \
    }                                                             \
    void name##_run(const set_type *set, int m)                   \
    {                                                             \
        name##_portable(set, m);                                  \
    }
#endif

#ifdef __cplusplus
}
#endif

#endif
