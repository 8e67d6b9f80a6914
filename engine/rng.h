/* The engine's random numbers: a 32-bit xorshift step and the draws made from it. */
#ifndef KOVA_RNG_H
#define KOVA_RNG_H

#include <stdint.h>

static inline uint32_t xorshift32(uint32_t x)
{
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

/* The value of a state: its top 24 bits mapped to [-1, 1). */
static inline float rng_value(uint32_t x)
{
    return (float)(x >> 8) * (1.0f / 8388608.0f) - 1.0f;
}

/* A draw: step the state, keep it, use its value. */
static inline float rng_draw(uint32_t *state)
{
    *state = xorshift32(*state);
    return rng_value(*state);
}

/* A unit draw: the same, mapped to [0, 1). */
static inline float rng_unit(uint32_t *state)
{
    return rng_draw(state) * 0.5f + 0.5f;
}

#endif
