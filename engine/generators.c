/* The wave generators: one sample of a tone's wave (its attack noise
 * included), the family start-up at fire, the control-rate steps, and the
 * wavetable, FM and analog families. Modal partials, the plucked string and
 * the noise kinds have files of their own. */
#include "generators.h"

#include <math.h>
#include <stddef.h>
#include "band_pass.h"
#include "clamp.h"
#include "memo.h"
#include "phase.h"
#include "rng.h"
#include "rng_stream.h"
#include "sine.h"
#include "transients.h"
#include "wavetable_read.h"
#include "wavetables.h"

#define TWO_PI (2.0f * (float)KV_PI)

/* level, Hz, x note, (unused), decay s, pitch semitones, pitch decay s */
const float ATTACKS[KV_NATTACKS][7] = {
    { 0,    0,    0, 1,   0,     0,     0    },
    { 0.1f, 3200, 0, 0.9f, 0.14f, -0.12f, 0.09f },   /* bowed strings */
    { 0.1f, 2400, 0, 0.8f, 0.22f, -0.18f, 0.12f },   /* voices */
    { 0.3f, 0,    5, 1,   0.01f,  0,     0    },      /* piano */
    { 0.22f, 4200, 0, 1,  0.012f, 0,     0    },      /* tine pianos */
    { 0.16f, 6000, 0, 0.6f, 0.004f, 0,   0    },      /* organs */
    { 0.16f, 1100, 0, 1.6f, 0.06f, -0.55f, 0.07f },  /* brass */
    { 0.3f, 5200, 0, 0.9f, 0.006f, 0,    0    },      /* plucked, clavinet-like */
    { 0.22f, 0,   3, 1.5f, 0.05f, -0.25f, 0.05f },   /* flutes and pipes */
    { 0.12f, 1800, 0, 1.2f, 0.04f, -0.2f, 0.05f },   /* reeds */
    { 0.2f, 7000, 0, 0.8f, 0.004f, 0,    0    },      /* mallets, bells, glass */
};

/* The attack row of a wave, or NULL for none. */
static const float *wave_attack(const kv_wave *w)
{
    return w->attack < KV_NATTACKS ? ATTACKS[w->attack] : NULL;
}

/* Breath noise of the wavetable family: a band at 2600 Hz. */
#define BREATH_HZ 2600.0f

static void wavetable(kv_tone *t, const kv_wave *w, const float *inc, const float *level,
                      const float *phase, const float *offset, int m, float rate, float *out)
{
    kv_span span;
    table_span(w->sub, level, m, &span);
    int n = w->unison < KV_UNISON ? w->unison : KV_UNISON;
    if (n > 1) {
        unison_run(t, w, n, inc, &span, offset, m, rate, out);
        return;
    }
    for (int i = 0; i < m; i++)
        out[i] = span_read(&span, i, phase[i] + offset[i]);
}

/* Two- and three-operator FM; the indices fm_index (main) and fm_index2
 * (the bright second operator) decay from 1 at fire. */
static float fm(kv_tone *t, const kv_wave *w, float inc, float q)
{
    /* Phases in turns: a modulation index of x radians moves the carrier by
     * x / 2 pi turns. */
    const float per_radian = 1.0f / TWO_PI;
    float l = 0.65f * t->velocity + 0.35f;
    float main = t->phase;
    if (w->sub == 1) {   /* the FM pianos: a tine operator at 14 times the note */
        float c = sin_turns(sin_turns(main) * (w->p2 * t->fm_index * l + 0.25f) * per_radian + q);
        t->op_phase[0] = wrap_unit(t->op_phase[0] + 14.0f * inc);
        float tine = sin_turns(sin_turns(t->op_phase[0]) * t->fm_index2 * 2.6f * l * per_radian + main);
        return tine * t->fm_index2 * 0.45f * l + 0.75f * c;
    }
    t->op_phase[0] = wrap_unit(t->op_phase[0] + inc * w->p1);
    float c = sin_turns(sin_turns(t->op_phase[0]) * w->p2 * t->fm_index * l * per_radian + q);
    if (w->sub == 2) {
        t->op_phase[1] = wrap_unit(t->op_phase[1] + 2.76f * inc);
        return 0.3f * t->fm_index2 * sin_turns(t->op_phase[1]) + 0.7f * c;
    }
    if (w->sub == 3) {
        t->op_phase[1] = wrap_unit(t->op_phase[1] + 3.0f * inc);
        return 0.25f * sin_turns(sin_turns(t->op_phase[1]) * 1.5f * t->fm_index2 * per_radian + main)
               + 0.8f * c;
    }
    return c;
}

/* The polynomial correction of a unit step at phase 0 for a step of inc. */
static float blep(float phase, float inc)
{
    if (phase < inc) {
        float x = phase / inc;
        return 2.0f * x - x * x - 1.0f;
    }
    if (phase > 1.0f - inc) {
        float x = (phase - 1.0f) / inc;
        return x * x + 2.0f * x + 1.0f;
    }
    return 0.0f;
}

/* Saw, square and 25 % pulse with step corrections, gently smoothed. */
static float analog(kv_tone *t, const kv_wave *w, float inc)
{
    float p = t->phase, y;
    if (w->sub == 0) {
        y = 2.0f * p - 1.0f - blep(p, inc);
    } else {
        float width = w->sub == 1 ? 0.5f : 0.25f;
        y = 0.8f * (blep(p, inc) + (p < width ? 1.0f : -1.0f) - blep(wrap_unit(p + 1.0f - width), inc));
    }
    t->analog_prev += (y - t->analog_prev) * 0.62f;
    return t->analog_prev;
}

kv_transients tone_transients(const kv_tone *t, const kv_wave *w)
{
    const float *a = wave_attack(w);
    kv_transients s;
    s.breath = w->family == KV_FAM_TABLE && w->noise > 0.0f;
    s.breath_gain = w->noise * 2.0f;
    s.breath_band = band_prepare(t->noise_coef, 1.2f);
    s.attack = a != NULL && a[ATK_LEVEL] > 0.0f && t->attack_level > 0.0005f;
    s.attack_gain = s.attack ? a[ATK_LEVEL] * 2.2f * t->attack_level : 0.0f;
    s.attack_band = band_prepare(t->attack_coef, 1.0f);
    return s;
}

/* A band of noise to add to a run: its draws, gain and states. */
typedef struct band_job {
    const kv_band *band;
    const float *x;
    float gain;
    float *s1, *s2;
} band_job;

/* count (1 or 2, a constant where inlined) bands added to a run in one
 * loop, in order per sample: their feedback paths are independent, so the
 * processor overlaps them. */
static inline __attribute__((always_inline)) void bands_add(const band_job *jobs, const int count,
                                                            float *out, int m)
{
    float a[2], z[2];
    for (int k = 0; k < count; k++) {
        a[k] = *jobs[k].s1;
        z[k] = *jobs[k].s2;
    }
    for (int i = 0; i < m; i++)
        for (int k = 0; k < count; k++)
            out[i] += jobs[k].gain * band_run(jobs[k].band, jobs[k].x[i], &a[k], &z[k]);
    for (int k = 0; k < count; k++) {
        *jobs[k].s1 = a[k];
        *jobs[k].s2 = z[k];
    }
}

/* Adds them to a run of the family. The draws keep their order per sample
 * (breath, then attack); only the noise family draws for itself, and none
 * of its waves has an attack. */
static void transients(kv_tone *t, const kv_transients *s, float *out, int m)
{
    float draws[2 * KV_SLICE], breath[KV_SLICE], attack[KV_SLICE];
    int per = s->breath + s->attack;
    rng_fill(&t->rng, draws, per * m);
    for (int i = 0; i < m; i++) {
        breath[i] = s->breath ? draws[per * i] : 0.0f;
        attack[i] = s->attack ? draws[per * i + s->breath] : 0.0f;
    }
    band_job jobs[2];
    int count = 0;
    if (s->breath)
        jobs[count++] = (band_job){ &s->breath_band, breath, s->breath_gain, &t->noise_band, &t->noise_low };
    if (s->attack)
        jobs[count++] = (band_job){ &s->attack_band, attack, s->attack_gain, &t->attack_band, &t->attack_low };
    if (count == 2)
        bands_add(jobs, 2, out, m);
    else if (count == 1)
        bands_add(jobs, 1, out, m);
}

/* One sample of the families that run sample by sample; t->phase is the
 * main phase after this sample's step. */
static float family_step(kv_tone *t, const kv_wave *w, float inc, float offset, float rate)
{
    switch (w->family) {
    case KV_FAM_STRING: return string_step(t, w, inc);
    case KV_FAM_FM: return fm(t, w, inc, t->phase + offset);
    case KV_FAM_NOISE: return noise_step(t, w, inc, rate);
    default: return analog(t, w, inc);
    }
}

/* A run's steps and offsets, held to safe values, and the main phase after
 * each sample; returns the last. Callers keep inc within 0..0.45 and offset
 * small; anything else (not a number included) is held here so no state can
 * turn non-finite. */
static float run_steps(const kv_tone *t, const float *inc_in, const float *offset_in, int m,
                       float *inc, float *offset, int *wrapped, float *phase)
{
    float p = t->phase;
    for (int i = 0; i < m; i++) {
        float v = inc_in[i];
        inc[i] = v > 0.0f ? (v < 0.5f ? v : 0.5f) : 0.0f;
        float o = offset_in != NULL ? offset_in[i] : 0.0f;
        offset[i] = fabsf(o) < 1000.0f ? o : 0.0f;
        float next = p + inc[i];
        wrapped[i] = next >= 1.0f;
        p = wrap_unit(next);
        phase[i] = p;
    }
    return p;
}

void wave_run_bare(kv_tone *t, const kv_wave *w, const float *inc_in, const float *level,
                   const float *offset_in, int m, float rate, float *out, int *wrapped, float *phase)
{
    float inc[KV_SLICE], offset[KV_SLICE];
    float p = run_steps(t, inc_in, offset_in, m, inc, offset, wrapped, phase);

    if (w->family == KV_FAM_TABLE) {
        wavetable(t, w, inc, level, phase, offset, m, rate, out);
    } else if (w->family == KV_FAM_MODAL) {
        modal_run(t, inc, offset, m, out);
    } else {
        for (int i = 0; i < m; i++) {
            t->phase = phase[i];
            out[i] = family_step(t, w, inc[i], offset[i], rate);
        }
    }
    t->phase = p;
}

/* The unison oscillators of a wave, or 0 where it has none to share. */
static int unison_count(const kv_wave *w)
{
    int n = w->unison < KV_UNISON ? w->unison : KV_UNISON;
    return w->family == KV_FAM_TABLE && n > 1 ? n : 0;
}

int waves_pack(const kv_wave *a, const kv_wave *b)
{
    int na = unison_count(a), nb = unison_count(b);
    return na > 0 && nb > 0 && na + nb <= KV_UNISON_ROW;
}

void wave_run_bare_pair(const kv_wave_job pair[2], int m, float rate)
{
    float inc[2][KV_SLICE], offset[KV_SLICE];
    kv_span span[2];
    kv_unison_part parts[2];
    for (int k = 0; k < 2; k++) {
        const kv_wave_job *j = &pair[k];
        j->t->phase = run_steps(j->t, j->inc, NULL, m, inc[k], offset, j->wrapped, j->phase);
        table_span(j->w->sub, j->level, m, &span[k]);
        parts[k] = (kv_unison_part){ j->t, j->w, unison_count(j->w), inc[k], &span[k], j->out };
    }
    unison_pair_run(parts, m, rate);
}

void wave_run(kv_tone *t, const kv_wave *w, const float *inc, const float *level,
              const float *offset, int m, float rate, float *out, int *wrapped, float *phase)
{
    wave_run_bare(t, w, inc, level, offset, m, rate, out, wrapped, phase);
    kv_transients ts = tone_transients(t, w);
    if (ts.breath || ts.attack)
        transients(t, &ts, out, m);
}

float wave_step(kv_tone *t, const kv_wave *w, float inc, float level, float offset,
                int *wrapped, float rate)
{
    float out, phase;
    wave_run(t, w, &inc, &level, &offset, 1, rate, &out, wrapped, &phase);
    return out;
}

void wave_fire(kv_tone *t, const kv_wave *w, float f_fire, float velocity, float rate)
{
    const float *a = wave_attack(w);
    t->noise_state = t->noise_prev = 0.0f;
    t->shot_level = 1.0f;
    t->fm_index = t->fm_index2 = 1.0f;
    t->attack_band = t->attack_low = 0.0f;
    t->attack_level = a != NULL && a[ATK_LEVEL] > 0.0f ? 1.0f : 0.0f;
    t->attack_pitch = a != NULL ? a[ATK_PITCH] : 0.0f;
    /* Tones also fire outside a voice's start (the generator tests). */
    memo_forget(&t->memo[MEMO_ATTACK_FALL], MEMO_NOISE_BAND - MEMO_ATTACK_FALL + 1);

    velocity = fminf(fmaxf(velocity, 0.0f), 1.0f);
    if (w->family == KV_FAM_MODAL)
        modal_fire(t, w, f_fire, velocity, rate);
    else if (w->family == KV_FAM_STRING)
        string_fire(t, w, f_fire, velocity, rate);
}

/* A control period in seconds as the callers give it (32 samples at most);
 * anything else is held to 0..1 s. */
static float period(float dt)
{
    return fminf_inline(fmaxf_inline(dt, 0.0f), 1.0f);
}

void wave_decay(kv_tone *t, const kv_wave *w, float dt)
{
    dt = period(dt);
    const float *a = wave_attack(w);
    /* The factors repeat while the control period does: kept in memos. */
    if (a != NULL && a[ATK_LEVEL] > 0.0f)
        t->attack_level *= memo_call(&t->memo[MEMO_ATTACK_FALL], expf, -dt / fmaxf_inline(a[ATK_DECAY], 0.001f));
    if (a != NULL && a[ATK_PITCH_DECAY] > 0.0f)
        t->attack_pitch *= memo_call(&t->memo[MEMO_ATTACK_BEND], expf, -dt / a[ATK_PITCH_DECAY]);

    /* The walk takes a new random target every 1 / 0.9 s. */
    t->walk_phase += 0.9f * dt;
    if (t->walk_phase >= 1.0f) {
        t->walk_from = t->walk_to;
        t->walk_phase = wrap_unit(t->walk_phase);
        t->walk_to = rng_draw(&t->rng);
    }
}

float tone_walk(const kv_tone *t)
{
    float s = t->walk_phase;
    return t->walk_from + (t->walk_to - t->walk_from) * s * s * (3.0f - 2.0f * s);
}

void wave_control(kv_tone *t, const kv_wave *w, float freq, float dt, float rate)
{
    dt = period(dt);
    if (w->family == KV_FAM_FM) {
        float v = fmaxf_inline(w->p3, 0.01f);
        t->fm_index *= memo_call(&t->memo[MEMO_FM_FALL], expf, -dt / v);
        t->fm_index2 *= memo_call(&t->memo[MEMO_FM2_FALL], expf, -dt / (0.05f * v + 0.01f));
    }
    /* The band coefficients change with the tone's frequency at most. */
    const float *a = wave_attack(w);
    if (a != NULL && a[ATK_LEVEL] > 0.0f) {
        float f = a[ATK_HZ] > 0.0f ? a[ATK_HZ] : a[ATK_MULT] * freq;
        f = fminf_inline(fmaxf_inline(f, 40.0f), 0.4f * rate);
        t->attack_coef = memo_call(&t->memo[MEMO_ATTACK_BAND], tanf, (float)KV_PI * f / rate);
    }
    if (w->family == KV_FAM_NOISE)
        noise_control(t, w, freq, dt, rate);
    else if (w->family == KV_FAM_TABLE && w->noise > 0.0f)
        t->noise_coef = memo_call(&t->memo[MEMO_NOISE_BAND], tanf,
                                  (float)KV_PI * fminf(BREATH_HZ, 0.4f * rate) / rate);
}
