/* The six wave generator families. */
#include "engine_state.h"

float wave_step(kv_tone *t, const kv_wave *w, float inc, float level, float offset,
                int *wrapped, float rate)
{
    (void)t; (void)w; (void)inc; (void)level; (void)offset; (void)rate;
    *wrapped = 0;
    return 0.0f;
}

void wave_fire(kv_tone *t, const kv_wave *w, float f_fire, float velocity, float rate)
{
    (void)t; (void)w; (void)f_fire; (void)velocity; (void)rate;
}

void wave_control(kv_tone *t, const kv_wave *w, float freq, float dt, float rate)
{
    (void)t; (void)w; (void)freq; (void)dt; (void)rate;
}

float tone_walk(const kv_tone *t)
{
    (void)t;
    return 0.0f;
}
