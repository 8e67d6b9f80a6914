/* Reading the flat parameter block: a tone's rows, and choices and switches
 * as step indices. Engine code only. */
#ifndef KOVA_PARAM_READ_H
#define KOVA_PARAM_READ_H

#include "engine_state.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Parameter access by tone and row. */
static inline float tone_param(const kv_engine *e, int tone, int row)
{
    return e->params[tone * KV_NTONE_PARAMS + row];
}

/* A choice or switch value as a step index: the nearest integer, kept within
 * 0..count-1; anything that is not a number counts as the fallback. */
static inline int step_index(float value, int count, int fallback)
{
    if (!(value == value))
        return fallback;
    if (value <= 0.0f)
        return 0;
    if (value >= (float)(count - 1))
        return count - 1;
    return (int)(value + 0.5f);
}

/* A choice value as a step index where an out-of-range value means "none
 * of these": the nearest integer, or fallback when it lies outside
 * 0..count-1 or is not a number. */
static inline int choice_index(float value, int count, int fallback)
{
    if (!(value > -0.5f && value < (float)count - 0.5f))
        return fallback;
    return (int)(value + 0.5f);
}

/* A switch is on when its nearest integer is 1. */
static inline int switch_on(float value)
{
    return step_index(value, 2, 0) == 1;
}

/* The wave a tone plays. */
static inline const kv_wave *tone_wave(const kv_engine *e, int tone)
{
    return &KV_WAVES[step_index(tone_param(e, tone, KV_TP_WAVEFORM), KV_NWAVE, 0)];
}

#ifdef __cplusplus
}
#endif

#endif
