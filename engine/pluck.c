/* The plucked string: a noise burst circulating in a delay-line loop with a
 * one-pole damping filter; the loop gain sets the ring time. */
#include "generators.h"

#include <math.h>
#include "rng.h"

enum { KV_RING_MASK = KV_STRING_LINE - 1, KV_MAX_PERIOD = KV_STRING_LINE - 3 };

/* Excite the line with one period of low-passed noise, comb it at the pick
 * position, and set the loop gain so that the note falls 60 dB in p2 seconds
 * at 220 Hz, scaled by (220 / f)^0.4 (higher notes ring shorter). */
void string_fire(kv_tone *t, const kv_wave *w, float f_fire, float velocity, float rate)
{
    float f = fmaxf(f_fire, 20.0f);
    float samples = rate / f;
    int length = samples >= (float)(KV_STRING_LINE - 2) ? KV_STRING_LINE - 2 : (int)samples;
    if (length < 2)
        length = 2;

    for (int j = 0; j < KV_STRING_LINE; j++)
        t->line[j] = 0.0f;
    float bright = fmaxf(0.05f, fminf(1.0f, (0.6f * velocity + 0.55f) * w->p1));
    float y = 0.0f;
    for (int j = 0; j < length; j++) {
        y += (rng_draw(&t->rng) - y) * bright;
        t->line[j] = y;
    }
    int pick = length / 7;
    for (int j = length - 1; j >= pick; j--)
        t->line[j] -= 0.5f * t->line[j - pick];

    t->str_write = length;
    t->str_low = t->str_dc = 0.0f;
    float q = powf(f_fire > 30.0f ? 220.0f / f_fire : 7.3333335f, 0.4f);
    float periods = q * w->p2 * f_fire;   /* periods in the 60 dB ring time */
    t->str_gain = periods > 0.5f ? powf(10.0f, -3.0f / periods) : 1e-6f;
    t->str_damp = fminf(0.95f, fmaxf(0.1f, 0.55f * w->p1 + 0.25f));
}

/* The period follows inc every sample, so bends and vibrato retune the ringing
 * string. The damping filter delays the loop by (1 - damp) / damp samples at
 * low frequencies; the read tap is moved by that much so the string plays in
 * tune instead of flat (by up to a semitone at high notes). */
float string_step(kv_tone *t, const kv_wave *w, float inc)
{
    float damp = t->str_damp;
    float period = 1.0f / fmaxf(inc, 0.00001f) - (1.0f - damp) / damp;
    period = fminf(fmaxf(period, 1.0f), (float)KV_MAX_PERIOD);
    int write = t->str_write & KV_RING_MASK;
    float read = (float)write - period;
    if (read < 0.0f)
        read += (float)KV_STRING_LINE;
    int e = (int)read;
    float a = t->line[e & KV_RING_MASK];
    float o = a + (t->line[(e + 1) & KV_RING_MASK] - a) * (read - (float)e);

    t->str_low += (o - t->str_low) * damp;
    t->line[write] = t->str_low * t->str_gain;
    t->str_write = (write + 1) & KV_RING_MASK;
    t->str_dc += (o - t->str_dc) * 0.002f;
    return (o - t->str_dc) * w->p3;
}
