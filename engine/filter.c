/* The time-variant filter of a tone: a four-pole low-pass or high-pass (a
 * fixed pre-stage and a resonant stage) or a resonant two-pole band-pass,
 * each followed by a soft limiter; and its cutoff and damping per update. */
#include "voices.h"

#include <math.h>

enum { MODE_LPF, MODE_BPF, MODE_HPF };

static const float BUTTERWORTH_DAMPING = 1.414f;

/* One trapezoidal two-pole stage at g = tan(pi fc / rate) and damping r,
 * with a = 1 / (1 + g (g + r)):
 *   band = a (s1 + g (u - s2)), low = s2 + g band,
 *   s1 = 2 band - s1, s2 = 2 low - s2.
 * The same sums run here as increments of the two states, with p = 2 a g,
 * q = p g and damp = -p (g + r) (that is 2 a - 2, found without the
 * cancellation), and the outputs as the means of old and new states. A
 * sample then waits on four operations of the last one instead of eight,
 * and low cutoffs keep their precision. */
typedef struct svf_coef {
    float damp, p, q;
} svf_coef;

static svf_coef svf_coefficients(float g, float r)
{
    float a = 1.0f / (1.0f + g * (g + r));
    float p = 2.0f * a * g;
    return (svf_coef){ -p * (g + r), p, p * g };
}

/* Returns the band output and leaves the low output in *low. */
static inline float svf_stage(float *s1, float *s2, svf_coef c, float u, float *low)
{
    float a = *s1, z = *s2, d = u - z;
    *s1 = a + (c.damp * a + c.p * d);
    *s2 = z + (c.p * a + c.q * d);
    *low = 0.5f * (z + *s2);
    return 0.5f * (a + *s1);
}

/* A sample's coefficients: the fixed pre-stage's and the resonant stage's. */
typedef struct tvf_coef {
    svf_coef pre, res;
} tvf_coef;

static tvf_coef tvf_coefficients(float g, float r)
{
    return (tvf_coef){ svf_coefficients(g, BUTTERWORTH_DAMPING), svf_coefficients(g, r) };
}

/* Above 1.1 the output bends to a third of its slope and stops at 1.6, so a
 * self-oscillating filter stays bounded. */
static float soft_limit(float y)
{
    float mag = fabsf(y);
    if (mag < 1.1f)
        return y;
    return copysignf(fminf(1.6f, 1.1f + 0.3f * (mag - 1.1f)), y);
}

/* The filter state of one tone, held in locals through a run. */
typedef struct tvf_state {
    float svf_band, svf_low, pre_band, pre_low;
} tvf_state;

static inline float tvf_sample(tvf_state *f, int mode, float r, tvf_coef c, float x)
{
    float low, pre_low, y;
    if (mode == MODE_LPF) {
        svf_stage(&f->pre_band, &f->pre_low, c.pre, x, &pre_low);
        svf_stage(&f->svf_band, &f->svf_low, c.res, pre_low, &low);
        y = low;
    } else if (mode == MODE_BPF) {
        float band = svf_stage(&f->svf_band, &f->svf_low, c.res, x, &low);
        y = r >= 0.5f ? band * 2.0f * r : band;
    } else {
        float pre_band = svf_stage(&f->pre_band, &f->pre_low, c.pre, x, &pre_low);
        float u = x - BUTTERWORTH_DAMPING * pre_band - pre_low;
        float band = svf_stage(&f->svf_band, &f->svf_low, c.res, u, &low);
        y = u - r * band - low;
    }
    /* Kept in -6..6 by comparisons (no library call per sample); a state
     * that is not a number is caught just below. */
    f->svf_band = f->svf_band > 6.0f ? 6.0f : f->svf_band < -6.0f ? -6.0f : f->svf_band;
    /* A state that is no longer a number would silence the tone for good:
     * start the filter afresh instead. Every state the mode runs reaches y
     * within the sample (a zero coefficient keeps a NaN or an infinity as
     * NaN), so y alone tells. */
    if (!isfinite(y)) {
        *f = (tvf_state){ 0.0f, 0.0f, 0.0f, 0.0f };
        return 0.0f;
    }
    return soft_limit(y);
}

/* One stage's coefficients for every sample of a run. */
typedef struct svf_run {
    float damp[KV_SLICE], p[KV_SLICE], q[KV_SLICE];
} svf_run;

static void svf_run_set(svf_run *c, int i, svf_coef one)
{
    c->damp[i] = one.damp;
    c->p[i] = one.p;
    c->q[i] = one.q;
}

static svf_coef svf_run_get(const svf_run *c, int i)
{
    return (svf_coef){ c->damp[i], c->p[i], c->q[i] };
}

/* One tone's filter through a run: its state in locals and its coefficients
 * for every sample. The coefficient moves linearly from the last control
 * update's; the stages' coefficients are found for the whole run first
 * (independent samples, so the divisions can run in vector lanes). */
typedef struct tvf_job {
    kv_tone *t;
    int mode;
    const float *x;
    float *y;
    float r;
    tvf_state f;
    svf_run pre, res;
} tvf_job;

static void job_begin(tvf_job *j, kv_tone *t, int mode, const float *x, float *y, int m)
{
    j->t = t;
    j->mode = mode;
    j->x = x;
    j->y = y;
    j->r = t->damping;
    j->f = (tvf_state){ t->svf_band, t->svf_low, t->pre_band, t->pre_low };
    float from = t->cut_prev, to = t->cut;
    for (int i = 0; i < m; i++) {
        float gi = from + (to - from) * ((float)i / (float)m);
        tvf_coef c = tvf_coefficients(gi, j->r);
        svf_run_set(&j->pre, i, c.pre);
        svf_run_set(&j->res, i, c.res);
    }
}

static inline void job_sample(tvf_job *j, int i)
{
    tvf_coef c = { svf_run_get(&j->pre, i), svf_run_get(&j->res, i) };
    j->y[i] = tvf_sample(&j->f, j->mode, j->r, c, j->x[i]);
}

static void job_end(tvf_job *j)
{
    j->t->svf_band = j->f.svf_band;
    j->t->svf_low = j->f.svf_low;
    j->t->pre_band = j->f.pre_band;
    j->t->pre_low = j->f.pre_low;
}

void tvf_run(kv_tone *t, int mode, const float *x, float *y, int m)
{
    tvf_job j;
    job_begin(&j, t, mode, x, y, m);
    for (int i = 0; i < m; i++)
        job_sample(&j, i);
    job_end(&j);
}

/* Two tones' filters in one loop: two independent feedback paths, so that
 * the processor overlaps them; each computes what tvf_run would. */
void tvf_run2(kv_tone *a, int mode_a, float *xa, kv_tone *b, int mode_b, float *xb, int m)
{
    tvf_job ja, jb;
    job_begin(&ja, a, mode_a, xa, xa, m);
    job_begin(&jb, b, mode_b, xb, xb, m);
    for (int i = 0; i < m; i++) {
        job_sample(&ja, i);
        job_sample(&jb, i);
    }
    job_end(&ja);
    job_end(&jb);
}

float tvf(kv_tone *t, int mode, float g, float x)
{
    tvf_state f = { t->svf_band, t->svf_low, t->pre_band, t->pre_low };
    float y = tvf_sample(&f, mode, t->damping, tvf_coefficients(g, t->damping), x);
    t->svf_band = f.svf_band;
    t->svf_low = f.svf_low;
    t->pre_band = f.pre_band;
    t->pre_low = f.pre_low;
    return y;
}

void tone_cutoff(kv_engine *e, kv_voice *v, int tone, const kv_mods *m)
{
    kv_tone *t = &v->tones[tone];
    float rate = e->internal_rate;
    float feel = e->params[CP_ANALOG_FEEL];
    /* Filter units: a tenth of an octave above 20 Hz. */
    float u = 100.0f * tone_param(e, tone, TP_CUTOFF)
            + 10.0f * (2.5f * tone_param(e, tone, TP_CUTOFF_KF) - 1.0f) * (v->glide_pitch - 60.0f) / 12.0f
            + 200.0f * (tone_param(e, tone, TP_FENV_DEPTH) - 0.5f) * t->fenv.value
                * velo_sens(tone_param(e, tone, TP_FENV_VELO), m->vc)
            + m->cut + 50.0f * (e->brightness - 0.5f) + 1.2f * feel * voice_drift(v);
    for (int j = 0; j < 2; j++) {
        float depth = 2.0f * (tone_param(e, tone, (j ? TP_LFO2 : TP_LFO1) + LFO_TVF) - 0.5f);
        u += 30.0f * (m->f_lfo[j] + depth) * m->lfo[j];   /* +-3 octaves */
    }
    /* Above 0.45 of the rate the coefficient would run away (low host rates). */
    if (!memo_holds(&t->memo[MEMO_CUT], u)) {
        float top = fminf(21000.0f, 0.45f * rate);
        float fc = fmaxf(16.0f, fminf(top, 20.0f * exp2f(u / 10.0f)));
        memo_keep(&t->memo[MEMO_CUT], u, tanf((float)KV_PI * fc / rate), 0.0f);
    }
    float c = t->memo[MEMO_CUT].value[0];
    t->cut_prev = t->cut > 0.0f ? t->cut : c;
    t->cut = c;

    float r = fmaxf(0.0f, fminf(1.0f, tone_param(e, tone, TP_RESONANCE) + m->res));
    if (!memo_holds(&t->memo[MEMO_DAMP], r))
        memo_keep(&t->memo[MEMO_DAMP], r, (1.0f - 0.975f * powf(r, 0.8f)) * BUTTERWORTH_DAMPING, 0.0f);
    t->damping = t->memo[MEMO_DAMP].value[0];
}

int tone_filter_mode(const kv_engine *e, int tone)
{
    return choice_index(tone_param(e, tone, TP_FILTER_MODE), 3, MODE_HPF);
}
