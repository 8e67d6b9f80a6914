/* The effect settings of one block: the parameters through the two FX CTRL
 * routings and the unit laws into kv_fx_targets. */
#include "fx_internal.h"
#include "clamp.h"

#include <string.h>

static const float LOWF[2] = { 200, 400 };       /* Hz */
static const float HIGHF[2] = { 4000, 8000 };    /* Hz */
static const float KV_EQMID[17] = {              /* Hz */
    200, 250, 315, 400, 500, 630, 800, 1000, 1250,
    1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000
};
static const float MQ[5] = { 0.5f, 1, 2, 4, 9 };
static const float HF[16] = {                    /* Hz; step 16 is BYPASS */
    500, 630, 800, 1000, 1250, 1600, 2000, 2500,
    3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000
};

/* Parameter number of each FX CTRL DEST step:
 * FX-BAL DS-DRV PH-MAN PH-RAT PH-DPT PH-RES PH-MIX EN-MIX
 * CH-RAT CH-FDB CH-LVL DL-FDB DL-LVL RV-TIM RV-LVL */
static const int DST[15] = {
    KV_P_FX_BALANCE, KV_P_DIST_DRIVE, KV_P_PHASER_MANUAL, KV_P_PHASER_RATE,
    KV_P_PHASER_DEPTH, KV_P_PHASER_RESONANCE, KV_P_PHASER_MIX, KV_P_ENHANCER_MIX,
    KV_P_CHORUS_RATE, KV_P_CHORUS_FEEDBACK, KV_P_CHORUS_LEVEL, KV_P_DELAY_FEEDBACK,
    KV_P_DELAY_CENTER_LVL, KV_P_REVERB_TIME, KV_P_REVERB_LEVEL
};
enum { DEST_DL_LVL = 12 };

float ctrl_value(const kv_engine *e, int source)
{
    switch (source) {
    case 0: return e->mod;
    case 1: return e->aftertouch;
    case 2: return e->expression;
    case 3: return e->breath;
    case 4: return e->bend;
    case 5: return e->foot;
    default: return 0.0f;
    }
}

/* Nearest integer, halves away from zero; a NaN counts as 0 and huge values
 * stay far outside every table instead of overflowing an int. */
static int round_step(float v)
{
    return (int)roundf(clampf(v, -1e6f, 1e6f));
}

static int is_on(float v) { return v > 0.5f; }

static float bipolar(float v, float range) { return (v - 0.5f) * 2.0f * range; }

/* One FX CTRL routing applied to the copy v. */
static void route(const kv_engine *e, float *v, int src_param)
{
    int s = round_step(v[src_param]);
    int d = round_step(v[src_param + 1]);
    float k = (v[src_param + 2] - 0.5f) * 2.0f;
    if (d < 0 || d > 14 || !(fabsf(k) >= 0.01f))
        return;
    float amount = ctrl_value(e, s) * k;
    v[DST[d]] = clampf(v[DST[d]] + amount, 0.0f, 1.0f);
    if (d == DEST_DL_LVL) {   /* all three delay levels move together */
        v[KV_P_DELAY_LEFT_LVL] = clampf(v[KV_P_DELAY_LEFT_LVL] + amount, 0.0f, 1.0f);
        v[KV_P_DELAY_RIGHT_LVL] = clampf(v[KV_P_DELAY_RIGHT_LVL] + amount, 0.0f, 1.0f);
    }
}

static void eq_targets(kv_fx_targets *t, const float *v)
{
    t->eq_low_freq = LOWF[round_step(v[KV_P_EQ_LOW_FREQ]) & 1];
    t->eq_low_gain = bipolar(v[KV_P_EQ_LOW_GAIN], 15.0f);
    t->eq_mid_freq = KV_EQMID[clampi(round_step(v[KV_P_EQ_MID_FREQ]), 0, 16)];
    t->eq_mid_q = MQ[clampi(round_step(v[KV_P_EQ_MID_Q]), 0, 4)];
    t->eq_mid_gain = bipolar(v[KV_P_EQ_MID_GAIN], 15.0f);
    t->eq_high_freq = HIGHF[round_step(v[KV_P_EQ_HIGH_FREQ]) & 1];
    t->eq_high_gain = bipolar(v[KV_P_EQ_HIGH_GAIN], 15.0f);
}

static void groupa_targets(kv_fx_targets *t, const float *v)
{
    t->a_seq = round_step(v[KV_P_GROUP_A_SEQUENCE]);
    t->ds_on = is_on(v[KV_P_DIST_SW]);
    t->ds_type = clampi(round_step(v[KV_P_DIST_TYPE]), 0, 6);
    t->ds_drive = v[KV_P_DIST_DRIVE];
    t->ds_level = v[KV_P_DIST_LEVEL];
    t->ph_on = is_on(v[KV_P_PHASER_SW]);
    t->ph_manual = 50.0f * powf(300.0f, v[KV_P_PHASER_MANUAL]);   /* 50 Hz .. 15 kHz */
    t->ph_rate = 0.1f * powf(100.0f, v[KV_P_PHASER_RATE]);      /* 0.1 .. 10 Hz */
    t->ph_depth = v[KV_P_PHASER_DEPTH];
    t->ph_res = v[KV_P_PHASER_RESONANCE];
    t->ph_mix = v[KV_P_PHASER_MIX];
    t->sp_on = is_on(v[KV_P_SPECTRUM_SW]);
    t->sp_width = round_step(v[KV_P_SPECTRUM_WIDTH]);
    for (int i = 0; i < 6; i++)
        t->sp_gain[i] = bipolar(v[KV_P_SPECTRUM_250 + i], 15.0f);
    t->eh_on = is_on(v[KV_P_ENHANCER_SW]);
    t->eh_sens = v[KV_P_ENHANCER_SENS];
    t->eh_mix = v[KV_P_ENHANCER_MIX];
}

static float tap_time(float v) { return 2.9999f * v * v + 0.0001f; }   /* s */

static void groupb_targets(kv_fx_targets *t, const float *v)
{
    t->b_seq = round_step(v[KV_P_GROUP_B_SEQUENCE]);
    t->ch_on = is_on(v[KV_P_CHORUS_SW]);
    t->ch_rate = 0.1f * powf(100.0f, v[KV_P_CHORUS_RATE]);
    t->ch_depth = v[KV_P_CHORUS_DEPTH];
    t->ch_delay = 0.0499f * v[KV_P_CHORUS_DELAY] * v[KV_P_CHORUS_DELAY] + 0.0001f;   /* 0.1 .. 50 ms */
    t->ch_feedback = bipolar(v[KV_P_CHORUS_FEEDBACK], 0.98f);
    t->ch_level = v[KV_P_CHORUS_LEVEL];
    t->dl_on = is_on(v[KV_P_DELAY_SW]);
    for (int k = 0; k < 3; k++) {   /* centre, left, right */
        t->dl_time[k] = tap_time(v[KV_P_DELAY_CENTER_TAP + 2 * k]);
        t->dl_level[k] = v[KV_P_DELAY_CENTER_LVL + 2 * k];
    }
    t->dl_feedback = bipolar(v[KV_P_DELAY_FEEDBACK], 0.98f);
    t->rv_on = is_on(v[KV_P_REVERB_SW]);
    t->rv_type = clampi(round_step(v[KV_P_REVERB_TYPE]), 0, 9);
    t->rv_pre_delay = 0.12f * v[KV_P_REVERB_PRE_DELAY];
    t->rv_early = v[KV_P_REVERB_EARLY_REF];
    t->rv_time = t->rv_type <= 5 ? 0.1f * powf(200.0f, v[KV_P_REVERB_TIME])     /* 0.1 .. 20 s */
                                 : 0.005f * powf(100.0f, v[KV_P_REVERB_TIME]);  /* 5 ms .. 0.5 s */
    int hf = round_step(v[KV_P_REVERB_HF_DAMP]);
    t->rv_hf = hf < 16 ? HF[hf < 0 ? 0 : hf] : 0.0f;
    t->rv_level = v[KV_P_REVERB_LEVEL];
    t->balance = v[KV_P_FX_BALANCE];
}

void fx_setup(kv_engine *e)
{
    float v[KV_NPARAMS];
    memcpy(v, e->params, sizeof v);
    route(e, v, KV_P_FX_CTRL1_SOURCE);   /* FX CTRL1: source, destination, depth */
    route(e, v, KV_P_FX_CTRL2_SOURCE);   /* FX CTRL2 */
    kv_fx_targets *t = &e->fx_targets;
    eq_targets(t, v);
    groupa_targets(t, v);
    groupb_targets(t, v);
}
