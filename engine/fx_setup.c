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
    413, 426, 428, 429, 430, 431, 432, 441,
    446, 449, 450, 457, 452, 462, 463
};
enum { DEST_DL_LVL = 12, P_DELAY_LEFT_LVL = 454, P_DELAY_RIGHT_LVL = 456 };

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
        v[P_DELAY_LEFT_LVL] = clampf(v[P_DELAY_LEFT_LVL] + amount, 0.0f, 1.0f);
        v[P_DELAY_RIGHT_LVL] = clampf(v[P_DELAY_RIGHT_LVL] + amount, 0.0f, 1.0f);
    }
}

static void eq_targets(kv_fx_targets *t, const float *v)
{
    t->eq_low_freq = LOWF[round_step(v[406]) & 1];
    t->eq_low_gain = bipolar(v[407], 15.0f);
    t->eq_mid_freq = KV_EQMID[clampi(round_step(v[408]), 0, 16)];
    t->eq_mid_q = MQ[clampi(round_step(v[409]), 0, 4)];
    t->eq_mid_gain = bipolar(v[410], 15.0f);
    t->eq_high_freq = HIGHF[round_step(v[411]) & 1];
    t->eq_high_gain = bipolar(v[412], 15.0f);
}

static void groupa_targets(kv_fx_targets *t, const float *v)
{
    t->a_seq = round_step(v[420]);
    t->ds_on = is_on(v[421]);
    t->ds_type = clampi(round_step(v[425]), 0, 6);
    t->ds_drive = v[426];
    t->ds_level = v[427];
    t->ph_on = is_on(v[422]);
    t->ph_manual = 50.0f * powf(300.0f, v[428]);   /* 50 Hz .. 15 kHz */
    t->ph_rate = 0.1f * powf(100.0f, v[429]);      /* 0.1 .. 10 Hz */
    t->ph_depth = v[430];
    t->ph_res = v[431];
    t->ph_mix = v[432];
    t->sp_on = is_on(v[423]);
    t->sp_width = round_step(v[439]);
    for (int i = 0; i < 6; i++)
        t->sp_gain[i] = bipolar(v[433 + i], 15.0f);
    t->eh_on = is_on(v[424]);
    t->eh_sens = v[440];
    t->eh_mix = v[441];
}

static float tap_time(float v) { return 2.9999f * v * v + 0.0001f; }   /* s */

static void groupb_targets(kv_fx_targets *t, const float *v)
{
    t->b_seq = round_step(v[442]);
    t->ch_on = is_on(v[443]);
    t->ch_rate = 0.1f * powf(100.0f, v[446]);
    t->ch_depth = v[447];
    t->ch_delay = 0.0499f * v[448] * v[448] + 0.0001f;   /* 0.1 .. 50 ms */
    t->ch_feedback = bipolar(v[449], 0.98f);
    t->ch_level = v[450];
    t->dl_on = is_on(v[444]);
    for (int k = 0; k < 3; k++) {   /* centre, left, right */
        t->dl_time[k] = tap_time(v[451 + 2 * k]);
        t->dl_level[k] = v[452 + 2 * k];
    }
    t->dl_feedback = bipolar(v[457], 0.98f);
    t->rv_on = is_on(v[445]);
    t->rv_type = clampi(round_step(v[458]), 0, 9);
    t->rv_pre_delay = 0.12f * v[459];
    t->rv_early = v[460];
    t->rv_time = t->rv_type <= 5 ? 0.1f * powf(200.0f, v[462])     /* 0.1 .. 20 s */
                                 : 0.005f * powf(100.0f, v[462]);  /* 5 ms .. 0.5 s */
    int hf = round_step(v[461]);
    t->rv_hf = hf < 16 ? HF[hf < 0 ? 0 : hf] : 0.0f;
    t->rv_level = v[463];
    t->balance = v[413];
}

void fx_setup(kv_engine *e)
{
    float v[KV_NPARAMS];
    memcpy(v, e->params, sizeof v);
    route(e, v, 414);   /* FX CTRL1: source, destination, depth */
    route(e, v, 417);   /* FX CTRL2 */
    kv_fx_targets *t = &e->fx_targets;
    eq_targets(t, v);
    groupa_targets(t, v);
    groupb_targets(t, v);
}
