/* Phases in cycles, kept to 0..1. Engine code only. */
#ifndef KOVA_PHASE_H
#define KOVA_PHASE_H

#include <math.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A phase kept to 0..1 by its fractional part (any step size, negative
 * ones included); what is not a number reads 0. Most calls are already in
 * range and skip the floor. */
static inline float wrap_unit(float phase)
{
    if (phase >= 0.0f && phase < 1.0f)
        return phase;
    phase -= floorf(phase);
    return phase >= 0.0f && phase < 1.0f ? phase : 0.0f;
}

/* A phase in 0..1 moved on by inc; anything not finite restarts at 0, so a
 * wild rate can neither stall the wrap nor poison later blocks. */
static inline float phase_step(float phase, float inc)
{
    phase += inc;
    if (phase >= 1.0f)
        phase -= floorf(phase);
    return phase >= 0.0f && phase < 1.0f ? phase : 0.0f;
}

#ifdef __cplusplus
}
#endif

#endif
