/* The reverb: pre-delay, four diffusing all-passes, eight early reflections
 * and eight modulated, damped combs mixed through a Householder matrix; GATE,
 * REVERSE and FLYING shape the same network. */
#include "fx_internal.h"
#include "clamp.h"
#include "delay_line.h"
#include "lanes.h"
#include "phase.h"

#include <string.h>

enum { RV_GATE = 6, RV_REVERSE = 7, RV_FLYING1 = 8, RV_FLYING2 = 9 };

/* Per REVERB TYPE: comb delay scale, early-reflection spread, modulation
 * depth, decay time scale, damping frequency scale. */
static const float RVT[10][5] = {
    { 0.35f, 0.25f, 0.1f,  0.6f, 1.0f  },   /* ROOM 1   */
    { 0.5f,  0.35f, 0.15f, 0.8f, 0.9f  },   /* ROOM 2   */
    { 0.8f,  0.55f, 0.25f, 1.0f, 1.0f  },   /* HALL 1   */
    { 1.0f,  0.7f,  0.3f,  1.2f, 0.85f },   /* HALL 2   */
    { 1.2f,  0.8f,  0.35f, 1.5f, 0.8f  },   /* HALL 3   */
    { 1.45f, 1.0f,  0.4f,  1.8f, 0.7f  },   /* HALL 4   */
    { 0.6f,  0.4f,  0.1f,  1.0f, 1.0f  },   /* GATE     */
    { 0.6f,  0.4f,  0.1f,  1.0f, 1.0f  },   /* REVERSE  */
    { 1.0f,  0.7f,  1.4f,  1.3f, 0.9f  },   /* FLYING 1 */
    { 1.3f,  0.9f,  2.2f,  1.7f, 0.8f  },   /* FLYING 2 */
};
enum { SIZE, SPREAD, MOD, TIME, DAMP };

static const float ER_MS[8] = { 7.1f, 11.3f, 17.9f, 23.3f, 31.7f, 41.9f, 53.1f, 67.3f };
static const float ER_G[8] = { 0.9f, -0.75f, 0.65f, 0.55f, -0.45f, 0.38f, -0.3f, 0.22f };

/* Seconds for the combs to fall by 60 dB. */
static float decay_time(int type, float rv_time, const float *shape)
{
    switch (type) {
    case RV_GATE: return 1.6f;
    case RV_REVERSE: return 0.6f;
    case RV_FLYING1:
    case RV_FLYING2: return fmaxf(0.1f, 9.0f * rv_time + 1.5f);
    default: return fmaxf(0.1f, rv_time * shape[TIME]);
    }
}

/* Everything that stays put for a block; the per-sample loop is left with
 * the reads, the modulation sines and the mixing. */
void reverb_prepare(const kv_fx *fx, const kv_fx_targets *t, rv_block *rv)
{
    float r = fx->sample_rate;
    int type = clampi(t->rv_type, 0, 9);
    const float *T = RVT[type];
    float max_read = (float)(fx->pre_len - 4);
    rv->type = type;
    rv->shape = T;
    rv->pre = clampf(r * t->rv_pre_delay + 1.0f, 1.0f, max_read);
    for (int k = 0; k < 8; k++) {
        float ms, gain;
        if (type == RV_REVERSE) {   /* rising taps over the reverse time */
            ms = (0.9f * t->rv_time + 0.03f) * 1000.0f * (float)(k + 1) / 8.0f;
            gain = (0.2f + 0.1f * (float)(k + 1)) * 0.6f * (k & 1 ? -1.0f : 1.0f);
        } else {
            ms = (T[SPREAD] + 0.4f) * ER_MS[k];
            gain = ER_G[k];
        }
        rv->er_delay[k] = clampf(rv->pre + ms * 0.001f * r, 1.0f, max_read);
        rv->er_gain[k] = gain;
        rv->er_at[k] = line_split(fx->pre_len, rv->er_delay[k]);
    }
    rv->pre_at = line_split(fx->pre_len, rv->pre);
    float time = decay_time(type, t->rv_time, T);
    for (int i = 0; i < KV_COMBS; i++) {
        rv->comb_base[i] = 0.001f * RV_MS[i] * T[SIZE] * r;
        rv->comb_gain[i] = powf(10.0f, -3.0f * rv->comb_base[i] / (r * time));
    }
    rv->mod_depth = T[MOD] * 0.0011f * r;
    rv->damp = t->rv_hf > 0.0f ? 1.0f - expf(-KV_TWO_PI * t->rv_hf * T[DAMP] / r) : 1.0f;
    rv->in_gain = type == RV_REVERSE ? 0.35f * 0.3f : 0.35f;
    rv->fb_gain = type == RV_REVERSE ? 0.2f : 1.0f;
    rv->fly = type == RV_FLYING1 ? 0.5f : type == RV_FLYING2 ? 0.8f : 0.0f;
    rv->gate_fall = 1.0f - 1.0f / (0.03f * r);
    rv->gate_close = 1.0f / (r * t->rv_time * 0.2f + 1.0f);
    if (type <= 5) {
        rv->wet = 0.45f;
        rv->early = 0.8f * t->rv_early;
    } else {
        rv->wet = type == RV_REVERSE ? 0.25f : 0.45f;
        rv->early = type == RV_REVERSE ? 1.6f : 0.0f;
    }
}

/* Four all-passes in series, gain 0.65. */
static float diffuse(kv_fx *fx, float u)
{
    for (int j = 0; j < KV_ALLPASSES; j++) {
        float *line = fx->ap_buf[j];
        int pos = fx->ap_pos[j];
        float y = line[pos] - 0.65f * u;
        line[pos] = u + 0.65f * y;
        fx->ap_pos[j] = pos + 1 < fx->ap_len[j] ? pos + 1 : 0;
        u = y;
    }
    return u;
}

/* The comb network: reads, damping and decay into y, then the Householder
 * feedback (y_i - mean x 2) with the inputs written back. */
static void combs(kv_fx *fx, const rv_block *rv, float a, float b, float *y)
{
    /* Comb i's modulation: a sine at (1 + 0.13 i) times the slow rate,
     * offset by 0.17 i turns; the second four run against the first, the odd
     * ones half as deep again. Four combs at a time in vector lanes. */
    float mods[KV_COMBS];
    for (int g = 0; g < KV_COMBS; g += KV_LANES) {
        kv_f4 fi = (kv_f4){ 0, 1, 2, 3 } + (float)g;
        kv_f4 sign = g < 4 ? (kv_f4){ 1.0f, 1.5f, 1.0f, 1.5f } : (kv_f4){ -1.0f, -1.5f, -1.0f, -1.5f };
        kv_f4 mod = sin_turns4((1.0f + 0.13f * fi) * fx->rv_phase + 0.17f * fi) * rv->mod_depth * sign;
        memcpy(mods + g, &mod, sizeof mod);
    }
    float sum = 0.0f;
    for (int i = 0; i < KV_COMBS; i++) {
        float v = line_read(fx->comb_buf[i], fx->comb_len[i], fx->comb_pos[i],
                            minf((float)(fx->comb_len[i] - 4), rv->comb_base[i] + mods[i]));
        fx->comb_damp[i] += (v - fx->comb_damp[i]) * rv->damp;
        y[i] = fx->comb_damp[i] * rv->comb_gain[i];
        sum += y[i];
    }
    float q = sum * 0.25f;
    const float in[KV_COMBS] = { a, b, -a, -b, a, b, -a, -b };
    for (int i = 0; i < KV_COMBS; i++) {
        fx->comb_buf[i][fx->comb_pos[i]] = in[i] + (y[i] - q) * rv->fb_gain;
        if (++fx->comb_pos[i] >= fx->comb_len[i])
            fx->comb_pos[i] = 0;
    }
}

static float gate(kv_fx *fx, const rv_block *rv, float m)
{
    float level = fabsf(m);
    fx->gate_env = level > fx->gate_env ? level : fx->gate_env * rv->gate_fall;
    float open = fx->gate_env > 0.01f ? 1.0f : 0.0f;
    float k = open > fx->gate_gain ? 0.01f : rv->gate_close;
    fx->gate_gain += (open - fx->gate_gain) * k;
    return fx->gate_gain;
}

void reverb(kv_fx *fx, const kv_fx_targets *t, const rv_block *rv, float *left, float *right)
{
    float r = fx->sample_rate;
    float m = (*left + *right) * 0.5f;
    fx->pre_buf[fx->pre_pos] = m;
    float d = diffuse(fx, line_tap(fx->pre_buf, fx->pre_len, fx->pre_pos, rv->pre_at.whole, rv->pre_at.frac));

    float early[2] = { 0.0f, 0.0f };   /* even taps left, odd taps right */
    for (int k = 0; k < 8; k++)
        early[k & 1] += rv->er_gain[k] * line_tap(fx->pre_buf, fx->pre_len, fx->pre_pos,
                                                  rv->er_at[k].whole, rv->er_at[k].frac);
    if (++fx->pre_pos >= fx->pre_len)
        fx->pre_pos = 0;

    fx->rv_phase = phase_step(fx->rv_phase, 0.37f / r);   /* slow modulation */
    float y[KV_COMBS];
    float a = (0.25f * early[0] + d) * rv->in_gain;
    float b = (0.25f * early[1] + d) * rv->in_gain;
    combs(fx, rv, a, b, y);

    float wl = y[0] - y[2] + y[4] - y[6] + 0.5f * (y[1] - y[7]);
    float wr = y[1] - y[3] + y[5] - y[7] + 0.5f * (y[2] - y[4]);
    if (rv->fly != 0.0f) {   /* the tail swings between the sides */
        float s = sin_turns(1.7f * fx->rv_phase) * rv->fly;
        float fl = (1.0f - s) * wl + 0.5f * s * wr;
        wr = (1.0f + s) * wr - 0.5f * s * wl;
        wl = fl;
    }
    if (rv->type == RV_GATE) {
        float g = gate(fx, rv, m);
        wl *= g;
        wr *= g;
    }
    *left += (rv->wet * wl + rv->early * early[0]) * t->rv_level;
    *right += (rv->wet * wr + rv->early * early[1]) * t->rv_level;
}
