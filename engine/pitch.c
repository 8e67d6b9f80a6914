/* Starting a tone's sound, and its pitch at every control update: key
 * follow, tuning, bend, pitch envelope, routings, LFOs and analog drift give
 * the phase increment and the wavetable level. Pitch is in semitones on the
 * MIDI scale, 69 = A at 440 Hz. */
#include "voices.h"
#include "memo.h"
#include "param_read.h"
#include "velo_sens.h"
#include "voice_drift.h"

#include <math.h>

/* PITCH KEY FOLLOW in percent, by choice index. */
static const float KV_PKF[17] = {
    -100, -50, -20, -10, -5, 0, 5, 10, 20, 50, 98, 99, 100, 101, 102, 150, 200
};

static float nearest(float x)
{
    return floorf(x + 0.5f);
}

/* PITCH COARSE in whole semitones, -48..+48. */
static float coarse(const kv_engine *e, int tone)
{
    return nearest((tone_param(e, tone, KV_TP_COARSE) - 0.5f) * 96.0f);
}

static float hz(float pitch)
{
    return 440.0f * exp2f((pitch - 69.0f) / 12.0f);
}

void tone_fire(kv_engine *e, kv_voice *v, int tone, int legato)
{
    kv_tone *t = &v->tones[tone];
    float rate = e->internal_rate;
    float vc = tone_vcurve(e, tone, v->velocity);
    float key = (float)v->note;
    float times[4], levels[4];

    env_times(e, tone, ENV_PITCH, times, levels, key, vc);
    env_start(&t->penv, penv_start(e, tone), times, levels, rate);
    env_times(e, tone, ENV_TVF, times, levels, key, vc);
    env_start(&t->fenv, 0.0f, times, levels, rate);
    env_times(e, tone, ENV_TVA, times, levels, key, vc);
    env_start(&t->aenv, legato ? t->aenv.value : 0.0f, times, levels, rate);   /* no click */

    /* The string length and partial decays follow the played key and coarse
     * tuning only, not fine tuning or modulation. */
    float f_fire = hz(coarse(e, tone) + key);
    wave_fire(t, tone_wave(e, tone), f_fire, v->velocity, rate);

    lfo_start(e, v, tone, 0);
    lfo_start(e, v, tone, 1);
}

/* Pitch envelope in semitones: up to 12 up, 36 down, curved. */
static float penv_semitones(float e)
{
    return e >= 0.0f ? 12.0f * powf(e, 1.7f) : -36.0f * powf(-e, 2.3f);
}

void pitch_terms(const kv_engine *e, int tone, kv_tone_terms *k)
{
    const float *cp = e->params;
    k->key_follow = KV_PKF[step_index(tone_param(e, tone, KV_TP_PITCH_KF), 17, 12)];
    k->coarse = coarse(e, tone);
    k->fine = tone_param(e, tone, KV_TP_FINE) - 0.5f;
    k->tune = cp[KV_P_MASTER_TUNE] - 0.5f;
    k->walks = tone_wave(e, tone)->family == KV_FAM_ANALOG;
    k->bender = switch_on(tone_param(e, tone, KV_TP_BENDER));
    k->bend_range = e->bend >= 0.0f ? nearest(12.0f * cp[KV_P_BEND_UP]) : nearest(48.0f * cp[KV_P_BEND_DOWN]);
    k->penv_depth = (float)(step_index(tone_param(e, tone, KV_TP_PENV_DEPTH), 25, 12) - 12) / 12.0f;
    k->penv_velo = tone_param(e, tone, KV_TP_PENV_VELO);
    for (int j = 0; j < 2; j++) {
        float a = 2.0f * (tone_param(e, tone, (j ? KV_TP_LFO2_WAVEFORM : KV_TP_LFO1_WAVEFORM) + LFO_PITCH) - 0.5f);
        k->lfo_pitch[j] = 12.0f * a * fabsf(a);
    }
    k->feel = cp[KV_P_ANALOG_FEEL];
}

float tone_pitch(kv_engine *e, kv_voice *v, int tone, const kv_tone_terms *k, const kv_mods *m)
{
    kv_tone *t = &v->tones[tone];
    float rate = e->internal_rate;

    float p = (v->glide_pitch - 60.0f) * k->key_follow / 100.0f + 60.0f + k->coarse + k->fine
            + t->pitch_random / 100.0f + k->tune + t->attack_pitch;
    if (k->walks)
        p += 0.035f * tone_walk(t);
    if (k->bender)
        p += e->bend * k->bend_range;
    if (k->penv_depth != 0.0f)   /* the powers cost more than the rest of the pitch */
        p += k->penv_depth * velo_sens(k->penv_velo, m->vc) * penv_semitones(t->penv.value);
    p += m->pitch;
    for (int j = 0; j < 2; j++)
        p += (k->lfo_pitch[j] + 2.0f * m->p_lfo[j]) * m->lfo[j];
    p += (0.05f * t->analog_random + 0.14f * voice_drift(v)) * k->feel;

    if (!memo_holds(&t->memo[MEMO_PITCH], p)) {
        /* fmaxf first: a pitch that is not a number plays at the floor. */
        float f = fminf(fmaxf(hz(p), 1.0f), 0.45f * rate);
        /* One table level per octave above 40 Hz; below 44.1 kHz the host's
         * band is narrower, so fewer harmonics. */
        float level = 1.0f + log2f(f / 40.0f);
        if (e->host_rate < 44100.0f)
            level += log2f(44100.0f / e->host_rate);
        memo_keep(&t->memo[MEMO_PITCH], p, f, fminf(fmaxf(level, 0.0f), 10.0f));
    }
    float f = t->memo[MEMO_PITCH].value[0], level = t->memo[MEMO_PITCH].value[1];
    float inc = f / rate;
    t->inc_prev = t->inc_prev < 0.0f ? inc : t->inc;
    t->inc = inc;

    t->table_prev = t->table_level < 0.0f ? level : t->table_level;
    t->table_level = level;
    return f;
}
