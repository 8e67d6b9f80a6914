/* The time-variant filter of a tone: its cutoff and damping per update, and
 * runs of its per-sample work (tone_lanes.c) for one or two tones. */
#include "voices.h"
#include "clamp.h"
#include "memo.h"
#include "param_read.h"
#include "velo_sens.h"
#include "voice_drift.h"

#include <math.h>
#include "tone_lanes.h"

/* Tones filtered unscaled, each in place. */
static void filter_tones(kv_tone *const tone[], const int mode[], float *const x[], int count, int m)
{
    kv_lane_batch batch = { .count = count, .scaled = 0 };
    for (int j = 0; j < count; j++) {
        batch.tone[j] = tone[j];
        batch.mode[j] = mode[j];
        batch.io[j] = x[j];
    }
    tone_lanes.run(&batch, m);
}

void tvf_run(kv_tone *t, int mode, float *x, int m)
{
    filter_tones(&t, &mode, &x, 1, m);
}

void tvf_run2(kv_tone *a, int mode_a, float *xa, kv_tone *b, int mode_b, float *xb, int m)
{
    kv_tone *tone[2] = { a, b };
    int mode[2] = { mode_a, mode_b };
    float *x[2] = { xa, xb };
    filter_tones(tone, mode, x, 2, m);
}

/* One sample at coefficient g: the first of a run that starts there. */
float tvf(kv_tone *t, int mode, float g, float x)
{
    float cut_prev = t->cut_prev;
    t->cut_prev = g;
    tvf_run(t, mode, &x, 1);
    t->cut_prev = cut_prev;
    return x;
}

/* Filter units: a tenth of an octave above 20 Hz. */
void filter_terms(const kv_engine *e, int tone, kv_tone_terms *k)
{
    k->cutoff = 100.0f * tone_param(e, tone, KV_TP_CUTOFF);
    k->cutoff_kf = 10.0f * (2.5f * tone_param(e, tone, KV_TP_CUTOFF_KF) - 1.0f);
    k->fenv_depth = 200.0f * (tone_param(e, tone, KV_TP_FENV_DEPTH) - 0.5f);
    k->fenv_velo = tone_param(e, tone, KV_TP_FENV_VELO);
    k->brightness = 50.0f * (e->brightness - 0.5f);
    k->drift_depth = 1.2f * e->params[KV_P_ANALOG_FEEL];
    k->resonance = tone_param(e, tone, KV_TP_RESONANCE);
    for (int j = 0; j < 2; j++)
        k->lfo_tvf[j] = 2.0f * (tone_param(e, tone, (j ? KV_TP_LFO2_WAVEFORM : KV_TP_LFO1_WAVEFORM) + LFO_TVF) - 0.5f);
}

void tone_cutoff(kv_engine *e, kv_voice *v, int tone, const kv_tone_terms *k, const kv_mods *m)
{
    kv_tone *t = &v->tones[tone];
    float rate = e->internal_rate;
    float u = k->cutoff + k->cutoff_kf * (v->glide_pitch - 60.0f) / 12.0f
            + k->fenv_depth * t->fenv.value * velo_sens(k->fenv_velo, m->vc)
            + m->cut + k->brightness + k->drift_depth * voice_drift(v);
    for (int j = 0; j < 2; j++)
        u += 30.0f * (m->f_lfo[j] + k->lfo_tvf[j]) * m->lfo[j];   /* +-3 octaves */
    /* Above 0.45 of the rate the coefficient would run away (low host rates). */
    if (!memo_holds(&t->memo[MEMO_CUT], u)) {
        float top = fminf(21000.0f, 0.45f * rate);
        float fc = fmaxf(16.0f, fminf(top, 20.0f * exp2f(u / 10.0f)));
        memo_keep(&t->memo[MEMO_CUT], u, tanf((float)KV_PI * fc / rate), 0.0f);
    }
    float c = t->memo[MEMO_CUT].value[0];
    t->cut_prev = t->cut > 0.0f ? t->cut : c;
    t->cut = c;

    float r = fmaxf_inline(0.0f, fminf_inline(1.0f, k->resonance + m->res));
    if (!memo_holds(&t->memo[MEMO_DAMP], r))
        memo_keep(&t->memo[MEMO_DAMP], r, (1.0f - 0.975f * powf(r, 0.8f)) * KV_BUTTERWORTH_DAMPING, 0.0f);
    t->damping = t->memo[MEMO_DAMP].value[0];
}

int tone_filter_mode(const kv_engine *e, int tone)
{
    return choice_index(tone_param(e, tone, KV_TP_FILTER_MODE), 3, KV_HPF);
}
