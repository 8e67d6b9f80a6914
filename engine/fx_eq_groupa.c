/* The three-band EQ and group A: phaser, spectrum and enhancer (the
 * distortion has its own file), run in the order of GROUP A SEQUENCE. */
#include "fx_internal.h"
#include "biquad.h"
#include "clamp.h"
#include "phase.h"
#include "sine.h"

/* Slots: 0 distortion, 1 phaser, 2 spectrum, 3 enhancer. */
const uint8_t KV_ASEQ[KV_NASEQ][4] = {
    { 0, 1, 2, 3 },   /*  0 DS-PH-SP-EH */
    { 0, 1, 3, 2 },   /*  1 DS-PH-EH-SP */
    { 0, 2, 3, 1 },   /*  2 DS-SP-EH-PH */
    { 0, 2, 1, 3 },   /*  3 DS-SP-PH-EH */
    { 0, 3, 2, 1 },   /*  4 DS-EH-SP-PH */
    { 0, 3, 1, 2 },   /*  5 DS-EH-PH-SP */
    { 1, 0, 2, 3 },   /*  6 PH-DS-SP-EH */
    { 1, 0, 3, 2 },   /*  7 PH-DS-EH-SP */
    { 1, 2, 3, 0 },   /*  8 PH-SP-EH-DS */
    { 1, 2, 0, 3 },   /*  9 PH-SP-DS-EH */
    { 1, 3, 0, 2 },   /* 10 PH-EH-DS-SP */
    { 1, 3, 2, 0 },   /* 11 PH-EH-SP-DS */
    { 2, 1, 0, 3 },   /* 12 SP-PH-DS-EH */
    { 2, 1, 3, 0 },   /* 13 SP-PH-EH-DS */
    { 2, 0, 3, 1 },   /* 14 SP-DS-EH-PH */
    { 2, 0, 1, 3 },   /* 15 SP-DS-PH-EH */
    { 2, 3, 1, 0 },   /* 16 SP-EH-PH-DS */
    { 2, 3, 0, 1 },   /* 17 SP-EH-DS-PH */
    { 3, 1, 2, 0 },   /* 18 EH-PH-SP-DS */
    { 3, 1, 0, 2 },   /* 19 EH-PH-DS-SP */
    { 3, 2, 0, 1 },   /* 20 EH-SP-DS-PH */
    { 3, 2, 1, 0 },   /* 21 EH-SP-PH-DS */
    { 3, 0, 1, 2 },   /* 22 EH-DS-PH-SP */
    { 3, 0, 2, 1 },   /* 23 EH-DS-SP-PH */
};

static const float SP_F[6] = { 250, 500, 1000, 2000, 4000, 8000 };   /* Hz */
static const float SP_Q[5] = { 6, 3.5f, 2, 1.2f, 0.7f };            /* per width step */

/* Sections are redesigned only when a setting changed; below 0.05 dB on all
 * three bands the EQ is left out altogether, so the default passes bit-exact. */
int eq_prepare(kv_fx *fx, const kv_fx_targets *t)
{
    const float now[7] = {
        t->eq_low_freq, t->eq_low_gain, t->eq_mid_freq, t->eq_mid_q,
        t->eq_mid_gain, t->eq_high_freq, t->eq_high_gain
    };
    int changed = 0;
    for (int i = 0; i < 7; i++)
        changed |= now[i] != fx->eq_set[i];
    if (changed) {
        float r = fx->sample_rate;
        bq_set(&fx->eq[0], BQ_LOWSHELF, t->eq_low_freq, 0.707f, t->eq_low_gain, r);
        bq_set(&fx->eq[1], BQ_PEAK, t->eq_mid_freq, t->eq_mid_q, t->eq_mid_gain, r);
        bq_set(&fx->eq[2], BQ_HIGHSHELF, t->eq_high_freq, 0.707f, t->eq_high_gain, r);
        for (int i = 0; i < 7; i++)
            fx->eq_set[i] = now[i];
    }
    return fabsf(t->eq_low_gain) > 0.05f || fabsf(t->eq_mid_gain) > 0.05f
        || fabsf(t->eq_high_gain) > 0.05f;
}

void eq_run(kv_fx *fx, float *left, float *right)
{
    for (int s = 0; s < 3; s++) {
        *left = bq_run(&fx->eq[s], *left, 0);
        *right = bq_run(&fx->eq[s], *right, 1);
    }
}

static void spectrum_prepare(kv_fx *fx, const kv_fx_targets *t)
{
    int changed = (float)t->sp_width != fx->sp_set[6];
    for (int i = 0; i < 6; i++)
        changed |= t->sp_gain[i] != fx->sp_set[i];
    if (!changed)
        return;
    float q = SP_Q[clampi(t->sp_width, 0, 4)];
    for (int i = 0; i < 6; i++) {
        bq_set(&fx->sp[i], BQ_PEAK, SP_F[i], q, t->sp_gain[i], fx->sample_rate);
        fx->sp_set[i] = t->sp_gain[i];
    }
    fx->sp_set[6] = (float)t->sp_width;
}

void groupa_prepare(kv_fx *fx, const kv_fx_targets *t)
{
    int type = clampi(t->ds_type, 0, 6);
    if (type != fx->ds_type_set)
        distortion_prepare(fx, type);
    spectrum_prepare(fx, t);
}

/* Eight first-order all-passes swept around PHASER MANUAL; the right LFO runs
 * a quarter cycle ahead of the left. */
void phaser(kv_fx *fx, const kv_fx_targets *t, float *left, float *right)
{
    float r = fx->sample_rate;
    fx->ph_phase = phase_step(fx->ph_phase, t->ph_rate / r);
    float *x[2] = { left, right };
    for (int c = 0; c < 2; c++) {
        float l = sin_turns(fx->ph_phase + 0.25f * (float)c);
        float f = fminf(0.45f * r, t->ph_manual * exp2f(2.5f * t->ph_depth * l));
        float tau = tanf((float)KV_PI * f / r);
        float a = (tau - 1.0f) / (tau + 1.0f);
        float in = *x[c];
        float u = in + 0.85f * t->ph_res * fx->ph_last[c];
        for (int j = 0; j < 8; j++) {
            float y = a * u + fx->ph_stage[c][j];
            fx->ph_stage[c][j] = u - a * y;
            u = y;
        }
        fx->ph_last[c] = u;
        *x[c] = (in + t->ph_mix * u) / (1.0f + 0.5f * t->ph_mix);
    }
}

static void spectrum(kv_fx *fx, float *left, float *right)
{
    for (int i = 0; i < 6; i++) {   /* 250 Hz first */
        *left = bq_run(&fx->sp[i], *left, 0);
        *right = bq_run(&fx->sp[i], *right, 1);
    }
}

/* High band at 2.5 kHz, saturated, then above 3.5 kHz added back. */
static float enhance(kv_fx *fx, const kv_fx_targets *t, float x, int c)
{
    float h = bq_run(&fx->eh_hp1, x, c);
    float d = tanhf(h * (1.0f + 8.0f * t->eh_sens));
    return x + 0.7f * t->eh_mix * bq_run(&fx->eh_hp2, d, c);
}

void fx_slot(kv_fx *fx, const kv_fx_targets *t, int slot, float *left, float *right)
{
    switch (slot) {
    case 0:
        if (t->ds_on) {
            distortion(fx, t, left, 0);
            distortion(fx, t, right, 1);
        }
        break;
    case 1:
        if (t->ph_on)
            phaser(fx, t, left, right);
        break;
    case 2:
        if (t->sp_on)
            spectrum(fx, left, right);
        break;
    case 3:
        if (t->eh_on) {
            *left = enhance(fx, t, *left, 0);
            *right = enhance(fx, t, *right, 1);
        }
        break;
    default:
        break;
    }
}
