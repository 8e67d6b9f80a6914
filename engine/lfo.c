/* The two LFOs of a tone: eight waveforms, offset, delay and a signed fade
 * (positive fades in, negative fades out). */
#include "voices.h"
#include "clamp.h"
#include "param_read.h"
#include "rng.h"

#include <math.h>

/* Runs a tone's two LFOs: lfo_terms turns each LFO's parameter rows into per-tone terms (delay,
   signed fade, shape, offset), lfo_start seeds a voice tone's LFO state from the voice seed, and
   lfo_step advances time and phase by n internal-rate samples, draws new random levels on each
   wrap, shapes the phase and applies offset, delay and fade. lfo_step reads the terms, so
   lfo_terms must fill them first. */
enum { LFO_TRI, LFO_SIN, LFO_SAW, LFO_SQU, LFO_TRP, LFO_SH, LFO_RND, LFO_CHS, LFO_SHAPES };
enum { OFFSET_MINUS, OFFSET_NONE, OFFSET_PLUS };
/* lfo_param adds a row to the first row of either LFO block, so both blocks must keep the same row
   order. */
_Static_assert(KV_TP_LFO1_TVA - KV_TP_LFO1_WAVEFORM == LFO_TVA
               && KV_TP_LFO2_TVA - KV_TP_LFO2_WAVEFORM == LFO_TVA,
               "the LFO rows run in the order of the catalogue's LFO blocks");

static float lfo_param(const kv_engine *e, int tone, int which, int row)
{
    return tone_param(e, tone, (which ? KV_TP_LFO2_WAVEFORM : KV_TP_LFO1_WAVEFORM) + row);
}

/* Rate in Hz: 0.05 x 600^RATE, 0.05 .. 30 Hz. */
float lfo_rate(const kv_engine *e, int tone, int which)
{
    /* RATE 0 gives 0.05 Hz, 1 gives 0.05 x 600 = 30 Hz, 0.5 about 1.22 Hz. */
    return 0.05f * powf(600.0f, lfo_param(e, tone, which, LFO_RATE));
}

/* The logistic map at 3.91 stays within 0..1 and never settles. */
static float chaos_step(float x)
{
    return 3.91f * x * (1.0f - x);
}

void lfo_start(kv_engine *e, kv_voice *v, int tone, int which)
{
    kv_lfo *l = &v->tones[tone].lfo[which];
    /* The salt differs per tone and per LFO, so the eight LFOs of one voice draw different random
       values. */
    uint32_t x1 = xorshift32(v->seed ^ (uint32_t)(tone * 104729 + 7919 * which));
    uint32_t x2 = xorshift32(x1);
    uint32_t x3 = xorshift32(x2);
    l->held = l->rnd_from = rng_value(x1);
    l->rnd_to = rng_value(x2);
    l->chaos_x = 0.37f + 0.2f * (rng_value(x3) * 0.5f + 0.5f);
    l->rng = x3;
    l->time = 0.0f;
    /* With key trigger off the phase continues from the engine's stored phase for this tone and
       LFO. */
    l->phase = switch_on(lfo_param(e, tone, which, LFO_KEY_TRIG)) ? 0.0f : e->lfo_phase[tone][which];
}

static float triangle(float p)
{
    return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
}

static float shape(kv_lfo *l, int wave, float p)
{
    switch (wave) {
    case LFO_TRI: return triangle(p);
    case LFO_SIN: return sinf(2.0f * (float)KV_PI * p);
    case LFO_SAW: return 2.0f * p - 1.0f;
    case LFO_SQU: return p < 0.5f ? 1.0f : -1.0f;
    case LFO_TRP: return fmaxf_inline(-1.0f, fminf_inline(1.0f, 1.8f * triangle(p)));
    case LFO_SH: return l->held;
    case LFO_CHS:
        /* A one-pole smoother moves a quarter of the way toward the map value mapped to -1..1 on
           each call. */
        l->chaos_out += 0.25f * ((2.0f * l->chaos_x - 1.0f) - l->chaos_out);
        return l->chaos_out;
    default:   /* RND: smooth steps between random levels */
        return l->rnd_from + (l->rnd_to - l->rnd_from) * p * p * (3.0f - 2.0f * p);
    }
}

/* Delay (silent, or full depth before a fade-out) and the linear fade. */
static float delay_and_fade(float y, float time, float delay, float fade)
{
    if (time < delay)
        return fade < 0.0f ? y : 0.0f;
    float since = time - delay;
    if (fade > 0.01f)
        return since < fade ? y * since / fade : y;
    if (fade < -0.01f)
        return since < -fade ? y * (1.0f + since / fade) : 0.0f;
    return y;
}

void lfo_terms(const kv_engine *e, int tone, kv_tone_terms *k)
{
    for (int which = 0; which < 2; which++) {
        float d = lfo_param(e, tone, which, LFO_DELAY);
        /* The cube gives fine control at short delays: 0.5 gives 1.25 s, 1 gives 10 s. */
        k->lfo_delay[which] = d > 0.0f ? 10.0f * d * d * d : 0.0f;
        float g = 2.0f * (lfo_param(e, tone, which, LFO_FADE) - 0.5f);
        /* Centre 0.5 means no fade; 0.75 gives g = 0.5 and a 2.5 s fade-in, 0 gives a 10 s
           fade-out. */
        k->lfo_fade[which] = 10.0f * g * fabsf(g);
        k->lfo_shape[which] = choice_index(lfo_param(e, tone, which, LFO_WAVEFORM), LFO_SHAPES, LFO_RND);
        k->lfo_offset[which] = step_index(lfo_param(e, tone, which, LFO_OFFSET), 3, OFFSET_NONE);
    }
}

float lfo_step(kv_engine *e, kv_tone *t, const kv_tone_terms *k, int which, int n, float hz)
{
    kv_lfo *l = &t->lfo[which];
    float dt = (float)n / e->internal_rate;

    l->time += dt;
    float old = l->phase;
    float p = old + hz * dt;
    if (p >= 1.0f) {
        /* Whole cycles drop at once: extreme rate routings step many. */
        p -= floorf(p);
        /* An infinite or NaN phase survives floorf, so it restarts at 0. */
        if (!(p >= 0.0f && p < 1.0f))
            p = 0.0f;
        uint32_t x1 = xorshift32(l->rng), x2 = xorshift32(x1);
        l->rng = x2;
        l->held = rng_value(x2);
        l->rnd_from = l->rnd_to;
        l->rnd_to = rng_value(x1);
        l->chaos_x = chaos_step(l->chaos_x);
    } else if (old < 0.5f && p >= 0.5f) {
        l->chaos_x = chaos_step(l->chaos_x);   /* the map steps twice a cycle */
    } else if (!(p >= 0.0f)) {
        p = 0.0f;
    }
    l->phase = p;

    float y = shape(l, k->lfo_shape[which], p);
    switch (k->lfo_offset[which]) {
    /* Plus and minus squeeze -1..1 into 0..1 or -1..0. */
    case OFFSET_PLUS: y = y * 0.5f + 0.5f; break;
    case OFFSET_MINUS: y = y * 0.5f - 0.5f; break;
    default: break;
    }
    return delay_and_fade(y, l->time, k->lfo_delay[which], k->lfo_fade[which]);
}
