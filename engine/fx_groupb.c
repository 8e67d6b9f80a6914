/* Group B: chorus and the three-tap delay (the reverb has its own file), run
 * in the order of GROUP B SEQUENCE, and the DRY/FX A:FX B balance gains. */
#include "fx_internal.h"
#include "clamp.h"
#include "delay_line.h"
#include "phase.h"
#include "sine.h"

#include <string.h>

/* Slots: 0 chorus, 1 delay, 2 reverb. */
const int BSEQ[KV_NBSEQ][3] = {
    { 0, 1, 2 },   /* CH-DL-RV */
    { 0, 2, 1 },   /* CH-RV-DL */
    { 1, 0, 2 },   /* DL-CH-RV */
    { 1, 2, 0 },   /* DL-RV-CH */
    { 2, 0, 1 },   /* RV-CH-DL */
    { 2, 1, 0 },   /* RV-DL-CH */
};

static int lines_present(const kv_fx *fx)
{
    int ok = fx->chorus_buf[0] && fx->chorus_buf[1] && fx->delay_buf && fx->pre_buf;
    for (int i = 0; i < KV_COMBS; i++)
        ok = ok && fx->comb_buf[i];
    for (int j = 0; j < KV_ALLPASSES; j++)
        ok = ok && fx->ap_buf[j];
    return ok;
}

void groupb_prepare(kv_fx *fx, const kv_fx_targets *t, fx_block *blk)
{
    blk->b_order = BSEQ[clampi(t->b_seq, 0, KV_NBSEQ - 1)];
    blk->b_ready = lines_present(fx);
    int type = clampi(t->rv_type, 0, 9);
    if (type != fx->rv_type_set && blk->b_ready) {   /* a new type cuts the tail */
        for (int i = 0; i < KV_COMBS; i++)
            memset(fx->comb_buf[i], 0, (size_t)fx->comb_len[i] * sizeof(float));
        memset(fx->comb_damp, 0, sizeof fx->comb_damp);
        fx->rv_type_set = type;
    }
    float x = t->balance;
    blk->dry = x < 0.5f ? 1.0f : 2.0f * (1.0f - x);
    blk->wet = x > 0.5f ? 1.0f : 2.0f * x;
    if (blk->b_ready) {
        reverb_prepare(fx, t, &blk->rv);
        chorus_prepare(fx, t, &blk->ch);
    }
}

/* The chorus LFO: 35 % sine and 65 % triangle, 0..1. */
static float chorus_lfo(float p)
{
    float tri = p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
    return 0.5f + 0.5f * (0.35f * sin_turns(p) + 0.65f * tri);
}

void chorus_prepare(const kv_fx *fx, const kv_fx_targets *t, ch_block *ch)
{
    float r = fx->sample_rate;
    ch->step = t->ch_rate / r;
    ch->span = (0.0075f * t->ch_depth + 0.0005f) * r;
    ch->base = r * t->ch_delay + 2.0f;
}

void chorus(kv_fx *fx, const kv_fx_targets *t, const ch_block *ch, float *left, float *right)
{
    fx->chorus_phase = phase_step(fx->chorus_phase, ch->step);
    float *x[2] = { left, right };
    float o[2];
    for (int c = 0; c < 2; c++) {   /* the right line half a cycle on */
        float p = phase_step(fx->chorus_phase, 0.5f * (float)c);
        float d = minf((float)(fx->chorus_len - 4), chorus_lfo(p) * ch->span + ch->base);
        float v = line_read(fx->chorus_buf[c], fx->chorus_len, fx->chorus_pos, d);
        fx->chorus_smooth[c] += (v - fx->chorus_smooth[c]) * 0.55f;
        o[c] = fx->chorus_smooth[c];
        /* the previous sample's output feeds back */
        fx->chorus_buf[c][fx->chorus_pos] = *x[c] + fx->chorus_out[c] * t->ch_feedback * 0.9f;
        fx->chorus_out[c] = o[c];
    }
    if (++fx->chorus_pos >= fx->chorus_len)
        fx->chorus_pos = 0;
    *left += (o[0] - 0.3f * o[1]) * t->ch_level;
    *right += (o[1] - 0.3f * o[0]) * t->ch_level;
}

/* A tap glides over about 1400 samples, so a new time does not click. Near
 * the target the step can fall below the float spacing of a long delay
 * (1/128 sample at 3 s): it then moves on by one spacing, never stalls. */
static float glide(float cur, float target)
{
    float next = cur + (target - cur) * 0.0007f;
    return next != cur ? next : nextafterf(cur, target);
}

void delay(kv_fx *fx, const kv_fx_targets *t, float *left, float *right)
{
    float r = fx->sample_rate;
    float y[3];
    for (int k = 0; k < 3; k++) {   /* centre, left, right */
        float target = minf((float)(fx->delay_len - 4), fmaxf(1.0f, r * t->dl_time[k]));
        if (fx->delay_cur[k] < 0.0f)
            fx->delay_cur[k] = target;
        else
            fx->delay_cur[k] = glide(fx->delay_cur[k], target);
        y[k] = line_read(fx->delay_buf, fx->delay_len, fx->delay_pos, fx->delay_cur[k]);
    }
    /* feedback from the centre tap, darkened and kept free of DC */
    fx->delay_lp += (y[0] - fx->delay_lp) * 0.35f;
    fx->delay_dc += (fx->delay_lp - fx->delay_dc) * 0.004f;
    float f = clampf((fx->delay_lp - fx->delay_dc) * t->dl_feedback, -2.0f, 2.0f);
    fx->delay_buf[fx->delay_pos] = f + (*left + *right) * 0.5f;
    if (++fx->delay_pos >= fx->delay_len)
        fx->delay_pos = 0;
    float centre = 0.7071f * t->dl_level[0] * y[0];
    *left += centre + t->dl_level[1] * y[1];
    *right += centre + t->dl_level[2] * y[2];
}

void fx_slot_b(kv_fx *fx, const kv_fx_targets *t, const fx_block *blk, int slot,
               float *left, float *right)
{
    switch (slot) {
    case 0: if (t->ch_on) chorus(fx, t, &blk->ch, left, right); break;
    case 1: if (t->dl_on) delay(fx, t, left, right); break;
    case 2: if (t->rv_on) reverb(fx, t, &blk->rv, left, right); break;
    default: break;
    }
}
