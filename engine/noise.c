/* The noise kinds, four of them one-shots, and the band-pass they share with
 * the breath noise and the attack transient. */
#include "generators.h"

#include <math.h>
#include "band_pass.h"
#include "memo.h"
#include "phase.h"
#include "rng.h"
#include "sine.h"

float noise_bandpass(float x, float g, float k, float *s1, float *s2)
{
    kv_band c = band_prepare(g, k);
    return band_run(&c, x, s1, s2);
}

/* Refined pink filter: seven one-pole states, about -3 dB per octave. */
static float pink(float *b, float w)
{
    b[0] = 0.99886f * b[0] + 0.0555179f * w;
    b[1] = 0.99332f * b[1] + 0.0750759f * w;
    b[2] = 0.969f * b[2] + 0.153852f * w;
    b[3] = 0.8665f * b[3] + 0.3104856f * w;
    b[4] = 0.55f * b[4] + 0.5329522f * w;
    b[5] = -0.7616f * b[5] - 0.016898f * w;
    float sum = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + 0.5362f * w;
    b[6] = 0.115926f * w;
    return sum;
}

/* Six square waves at inharmonic ratios, eight times the note. */
static const float METAL_RATIOS[6] = { 1, 1.342f, 1.2312f, 1.6532f, 1.9523f, 2.1523f };

static float metal(kv_tone *t, float inc, float w)
{
    float s = 0.0f;
    for (int j = 0; j < 6; j++) {
        t->uni_phase[j] = wrap_unit(t->uni_phase[j] + 8.0f * inc * METAL_RATIOS[j]);
        s += t->uni_phase[j] < 0.5f ? 1.0f : -1.0f;
    }
    float out = (s - t->noise_prev) * 0.15f + 0.08f * w;
    t->noise_prev = s;
    return out;
}

/* Three claps 11 ms apart (4 ms each) and a 90 ms tail from 30 ms on;
 * shot_level counts seconds from 1 at fire. */
static float clap(kv_tone *t, float w, float rate)
{
    t->shot_level += 1.0f / rate;
    float e = t->shot_level - 1.0f;
    float sum = 0.0f;
    for (int i = 0; i < 3; i++)
        if (e >= 0.011f * (float)i)
            sum += expf(-(e - 0.011f * (float)i) / 0.004f);
    if (e > 0.03f)
        sum += 0.6f * expf(-(e - 0.03f) / 0.09f);
    /* t->noise_coef: the band at 1100 Hz, set by noise_control */
    return noise_bandpass(w, t->noise_coef, 0.6f, &t->noise_prev, &t->noise_state) * sum * 1.4f;
}

/* A band at a multiple of the note, for the chiff and the scrape. */
static float shot_band(kv_tone *t, const kv_wave *w, float x, float inc, float multiple)
{
    float g = tanf((float)KV_PI * fminf(multiple * inc, 0.45f));
    return noise_bandpass(x, g, w->noise, &t->noise_prev, &t->noise_state);
}

float noise_step(kv_tone *t, const kv_wave *w, float inc, float rate)
{
    float x = rng_draw(&t->rng);
    switch (w->sub) {
    case 0:
        return 0.7f * x;
    case 1:
        return 0.18f * pink(t->pink, x);
    case 2:
        return 0.9f * noise_bandpass(x, t->noise_coef, w->noise, &t->noise_band, &t->noise_low)
               + 0.2f * sin_turns(t->phase);
    case 3: {   /* pick */
        t->shot_level *= 0.99875f;
        float out = ((x - t->noise_prev) * 0.6f + (t->phase < 0.5f ? 0.4f : -0.4f))
                    * t->shot_level * t->shot_level;
        t->noise_prev = x;
        return out;
    }
    case 4:     /* hammer */
        t->shot_level *= 0.9996f;
        t->noise_prev += (x - t->noise_prev) * 0.04f;
        return (0.8f * sin_turns(t->phase) + 2.0f * t->noise_prev) * t->shot_level * t->shot_level;
    case 5:     /* chiff */
        t->shot_level *= 0.9994f;
        return shot_band(t, w, x, inc, 2.0f) * 1.2f * t->shot_level;
    case 6:     /* wind */
        return 1.1f * noise_bandpass(x, t->noise_coef, w->noise, &t->noise_band, &t->noise_low);
    case 7:
        return metal(t, inc, x);
    case 8:     /* scrape */
        t->shot_level *= 0.99985f;
        return shot_band(t, w, x, inc, 6.0f) * t->shot_level * (0.4f * sin_turns(t->phase) + 0.6f);
    default:
        return clap(t, x, rate);
    }
}

/* The band follows the note, or for the wind wanders between 300 Hz and
 * 3.6 kHz (wind_phase in slow cycles, 0.15 per second); the clap's band is
 * fixed at 1100 Hz. */
void noise_control(kv_tone *t, const kv_wave *w, float freq, float dt, float rate)
{
    if (w->sub >= 9) {   /* the clap, as in noise_step */
        t->noise_coef = memo_call(&t->memo[MEMO_NOISE_BAND], tanf, (float)KV_PI * 1100.0f / rate);
        return;
    }
    float f = freq;
    if (w->sub == 6) {
        t->wind_phase += 0.15f * dt;
        float p = 2.0f * (float)KV_PI * t->wind_phase;
        f = 300.0f * powf(12.0f, 0.5f + 0.5f * sinf(0.37f * p + 1.0f) * sinf(p));
    }
    f = fminf(fmaxf(f, 30.0f), 0.4f * rate);
    t->noise_coef = memo_call(&t->memo[MEMO_NOISE_BAND], tanf, (float)KV_PI * f / rate);
}
