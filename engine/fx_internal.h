/* What the effect files share: the biquad, line reads, the per-block
 * constants and the stages of the chain. Engine code and its tests only. */
#ifndef KOVA_FX_INTERNAL_H
#define KOVA_FX_INTERNAL_H

#include "engine_state.h"

#include <math.h>

#ifdef __cplusplus
extern "C" {
#endif

#define KV_TWO_PI 6.28318530717958647692f

/* Filter kinds of bq_set: the audio-EQ cookbook's sections. */
enum { BQ_LOWPASS, BQ_HIGHPASS, BQ_BANDPASS, BQ_PEAK, BQ_LOWSHELF, BQ_HIGHSHELF };

/* Sets the coefficients (frequency limited to 10 Hz .. 0.45 x rate, gain in
 * dB for the peak and the shelves); the state is left alone. */
void bq_set(kv_bq *bq, int kind, float freq, float q, float gain_db, float rate);

/* One sample of channel c, transposed direct form II. */
static inline float bq_run(kv_bq *bq, float x, int c)
{
    float y = bq->b0 * x + bq->s1[c];
    bq->s1[c] = bq->b1 * x - bq->a1 * y + bq->s2[c];
    bq->s2[c] = bq->b2 * x - bq->a2 * y;
    return y;
}

/* fminf(fmaxf(x, lo), hi) by comparisons, so that per-sample uses call no
 * library function; a NaN comes out as lo. */
static inline float clampf(float x, float lo, float hi)
{
    float y = x > lo ? x : lo;
    return y < hi ? y : hi;
}

/* fminf(a, b) for a that is a number: b when it is smaller, else a (a NaN b
 * gives a). */
static inline float minf(float a, float b)
{
    return b < a ? b : a;
}

static inline int clampi(int x, int lo, int hi)
{
    return x < lo ? lo : x > hi ? hi : x;
}

/* A phase in 0..1 moved on by inc; anything not finite restarts at 0, so a
 * wild rate can neither stall the wrap nor poison later blocks. */
static inline float phase_step(float phase, float inc)
{
    phase += inc;
    if (phase >= 1.0f)
        phase -= floorf(phase);
    return phase >= 0.0f && phase < 1.0f ? phase : 0.0f;
}

/* A line read d samples behind pos, linearly interpolated. d is clamped to
 * 0 .. len - 4 (a NaN reads at 0), so the read stays inside the line. The
 * whole and fractional parts are split before the position is subtracted, so
 * the weights keep full precision however long the line. */
static inline float line_tap(const float *line, int len, int pos, int whole, float frac)
{
    int i = pos - whole;
    if (i < 0)
        i += len;
    int older = i > 0 ? i - 1 : len - 1;
    return line[i] + frac * (line[older] - line[i]);
}

static inline float line_read(const float *line, int len, int pos, float d)
{
    d = clampf(d, 0.0f, (float)(len - 4));
    int whole = (int)d;
    return line_tap(line, len, pos, whole, d - (float)whole);
}

/* A fixed read position split once, for line_tap. */
typedef struct line_at { int whole; float frac; } line_at;

static inline line_at line_split(int len, float d)
{
    d = clampf(d, 0.0f, (float)(len - 4));
    int whole = (int)d;
    return (line_at){ whole, d - (float)whole };
}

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

/* Everything fx_process settles once per call. */
typedef struct fx_block {
    int eq_on;
    const uint8_t *a_order;
    const int *b_order;
    int b_ready;               /* every line is there; else group B passes */
    float dry, wet;            /* balance gains */
    rv_block rv;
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
void chorus(kv_fx *fx, const kv_fx_targets *t, float *left, float *right);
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
