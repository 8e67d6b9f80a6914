/* What the effect files share: the per-block constants and the stages of
 * the chain. Engine code and its tests only. */
#ifndef KOVA_FX_INTERNAL_H
#define KOVA_FX_INTERNAL_H

#include "delay_line.h"
#include "engine_state.h"

#include <math.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Line lengths of the reverb (fx_lines.c), ms. */
extern const float RV_MS[KV_COMBS];
extern const float AP_MS[KV_ALLPASSES];

/* Reverb constants of one block, derived from the targets once per call. */
typedef struct rv_block {
    int type;
    const float *shape;        /* the type's row: size, spread, mod, time, damp */
    float pre;                 /* pre-delay read, samples */
    float er_delay[8], er_gain[8];
    line_at pre_at, er_at[8];  /* the same reads, split once */
    float comb_base[KV_COMBS]; /* comb delays, samples */
    float comb_gain[KV_COMBS]; /* per pass: -60 dB over the decay time */
    float mod_depth;           /* comb modulation, samples */
    float damp;                /* one-pole damping coefficient, 1 = none */
    float in_gain, fb_gain;    /* comb input and feedback scales */
    float fly;                 /* FLYING panning swing, 0 for the others */
    float gate_fall;           /* envelope fall per sample, about 30 ms */
    float gate_close;          /* gain step towards closed */
    float wet, early;          /* mix of the comb and early-reflection sums */
} rv_block;

/* Chorus constants of one block. */
typedef struct ch_block {
    float step;                /* LFO phase per sample */
    float span;                /* sweep depth, samples */
    float base;                /* shortest delay, samples */
} ch_block;

/* Everything fx_process settles once per call. */
typedef struct fx_block {
    int eq_on;
    const uint8_t *a_order;
    const int *b_order;
    int b_ready;               /* every line is there; else group B passes */
    float dry, wet;            /* balance gains */
    rv_block rv;
    ch_block ch;
} fx_block;

/* EQ and group A (fx_eq_groupa.c, fx_dist.c) */
int eq_prepare(kv_fx *fx, const kv_fx_targets *t);
void eq_run(kv_fx *fx, float *left, float *right);
void groupa_prepare(kv_fx *fx, const kv_fx_targets *t);
void distortion_prepare(kv_fx *fx, int type);
void distortion(kv_fx *fx, const kv_fx_targets *t, float *sample, int channel);
float ds_shape(int type, float x);
void phaser(kv_fx *fx, const kv_fx_targets *t, float *left, float *right);
void fx_slot(kv_fx *fx, const kv_fx_targets *t, int slot, float *left, float *right);

/* Group B (fx_groupb.c, fx_reverb.c) */
void groupb_prepare(kv_fx *fx, const kv_fx_targets *t, fx_block *blk);
void reverb_prepare(const kv_fx *fx, const kv_fx_targets *t, rv_block *rv);
void chorus_prepare(const kv_fx *fx, const kv_fx_targets *t, ch_block *ch);
void chorus(kv_fx *fx, const kv_fx_targets *t, const ch_block *ch, float *left, float *right);
void delay(kv_fx *fx, const kv_fx_targets *t, float *left, float *right);
void reverb(kv_fx *fx, const kv_fx_targets *t, const rv_block *rv, float *left, float *right);
void fx_slot_b(kv_fx *fx, const kv_fx_targets *t, const fx_block *blk, int slot,
               float *left, float *right);

/* Output stage (fx.c): the two fixed filters and the soft clip. */
float soft_clip(float y);
void fx_output(kv_fx *fx, float *left, float *right);

#ifdef __cplusplus
}
#endif

#endif
