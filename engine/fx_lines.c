/* The effects' delay lines: their sizes for the host rate, and clearing. */
#include "fx_internal.h"
#include "biquad.h"

#include <stdlib.h>
#include <string.h>

/* Comb lengths in ms; a reverb type scales them by its SIZE (at most 1.45), and alloc_all sizes
   each line at 1.5 x 1.1 times this plus 64 samples, e.g. 29.7 ms at 48 kHz gives 2416 floats
   against a base read of about 2067. */
const float RV_MS[KV_COMBS] = { 29.7f, 37.1f, 41.1f, 43.7f, 53.3f, 59.9f, 67.7f, 73.1f };
const float AP_MS[KV_ALLPASSES] = { 4.77f, 3.59f, 12.73f, 9.31f };

/* Every line of the block, with a pointer to its length. */
typedef struct line_ref { float **buf; int *len; } line_ref;

/* Fills out with one entry per line, in a fixed order (two chorus, delay, combs, pre-delay,
   all-passes), and returns the count; out must hold MAX_LINES entries. */
static int line_refs(kv_fx *fx, line_ref *out)
{
    int n = 0;
    for (int c = 0; c < 2; c++)
        out[n++] = (line_ref){ &fx->chorus_buf[c], &fx->chorus_len };
    out[n++] = (line_ref){ &fx->delay_buf, &fx->delay_len };
    for (int i = 0; i < KV_COMBS; i++)
        out[n++] = (line_ref){ &fx->comb_buf[i], &fx->comb_len[i] };
    out[n++] = (line_ref){ &fx->pre_buf, &fx->pre_len };
    for (int j = 0; j < KV_ALLPASSES; j++)
        out[n++] = (line_ref){ &fx->ap_buf[j], &fx->ap_len[j] };
    return n;
}

/* Must equal the count line_refs writes, or the arrays below overflow. */
enum { MAX_LINES = 2 + 1 + KV_COMBS + 1 + KV_ALLPASSES };

void free_lines(kv_fx *fx)
{
    line_ref refs[MAX_LINES];
    int n = line_refs(fx, refs);
    for (int i = 0; i < n; i++) {
        /* Each buffer is set to NULL with length 0, so a second call or a later fx_clear finds
           nothing to free or clear. */
        free(*refs[i].buf);
        *refs[i].buf = NULL;
        *refs[i].len = 0;
    }
}

/* Lengths in floats: the truncated product plus a margin. */
int alloc_all(kv_fx *fx)
{
    float r = fx->sample_rate;
    /* At 48 kHz: chorus 3848 floats, delay 146408, which holds the longest 3 s tap below the len -
       4 read limit. */
    fx->chorus_len = (int)(0.08f * r) + 8;
    fx->delay_len = (int)(3.05f * r) + 8;
    for (int i = 0; i < KV_COMBS; i++)
        fx->comb_len[i] = (int)(0.001f * RV_MS[i] * 1.5f * 1.1f * r) + 64;
    fx->pre_len = (int)(0.9f * r) + 8;
    for (int j = 0; j < KV_ALLPASSES; j++)
        fx->ap_len[j] = (int)(0.001f * AP_MS[j] * r) + 1;

    line_ref refs[MAX_LINES];
    int n = line_refs(fx, refs);
    /* Every pointer is NULL before any allocation, so a failure part way lets free_lines release
       only what was allocated. */
    for (int i = 0; i < n; i++)
        *refs[i].buf = NULL;
    for (int i = 0; i < n; i++) {
        *refs[i].buf = calloc((size_t)*refs[i].len, sizeof(float));
        if (*refs[i].buf == NULL) {
            /* After a failure all buffers are NULL, so lines_present is false and group B passes
               the signal through. */
            free_lines(fx);
            return 0;
        }
    }
    return 1;
}

static void bq_zero(kv_bq *bq)
{
    bq->s1[0] = bq->s1[1] = bq->s2[0] = bq->s2[1] = 0.0f;
}

/* Silences every tail and forgets every setting, so that the next block
 * designs all its filters anew; the fixed filters are set here. */
void fx_clear(kv_fx *fx)
{
    line_ref refs[MAX_LINES];
    int n = line_refs(fx, refs);
    for (int i = 0; i < n; i++)
        if (*refs[i].buf != NULL)
            memset(*refs[i].buf, 0, (size_t)*refs[i].len * sizeof(float));
    fx->chorus_pos = fx->delay_pos = fx->pre_pos = 0;
    memset(fx->comb_pos, 0, sizeof fx->comb_pos);
    memset(fx->ap_pos, 0, sizeof fx->ap_pos);

    kv_bq *filters[] = {
        &fx->eq[0], &fx->eq[1], &fx->eq[2], &fx->ds_pre, &fx->ds_tone, &fx->ds_aa,
        &fx->sp[0], &fx->sp[1], &fx->sp[2], &fx->sp[3], &fx->sp[4], &fx->sp[5],
        &fx->eh_hp1, &fx->eh_hp2, &fx->out_peak, &fx->out_shelf
    };
    for (size_t i = 0; i < sizeof filters / sizeof filters[0]; i++)
        bq_zero(filters[i]);
    memset(fx->ds_prev, 0, sizeof fx->ds_prev);
    memset(fx->ph_stage, 0, sizeof fx->ph_stage);
    memset(fx->ph_last, 0, sizeof fx->ph_last);
    fx->ph_phase = 0.0f;
    for (int i = 0; i < 7; i++)
        fx->eq_set[i] = fx->sp_set[i] = -1e9f;
    /* -1 matches no type 0..9, so the first groupb_prepare clears the combs and records the type. */
    fx->ds_type_set = fx->rv_type_set = -1;

    fx->chorus_phase = fx->rv_phase = 0.0f;
    memset(fx->chorus_out, 0, sizeof fx->chorus_out);
    memset(fx->chorus_smooth, 0, sizeof fx->chorus_smooth);
    fx->delay_lp = fx->delay_dc = 0.0f;
    memset(fx->comb_damp, 0, sizeof fx->comb_damp);
    fx->gate_gain = fx->gate_env = 0.0f;
    for (int t = 0; t < 3; t++)
        fx->delay_cur[t] = -1.0f;   /* the taps start at their targets */

    float r = fx->sample_rate;
    bq_set(&fx->eh_hp1, BQ_HIGHPASS, 2500.0f, 0.707f, 0.0f, r);
    bq_set(&fx->eh_hp2, BQ_HIGHPASS, 3500.0f, 0.707f, 0.0f, r);
    bq_set(&fx->out_peak, BQ_PEAK, 240.0f, 0.7f, 0.8f, r);
    bq_set(&fx->out_shelf, BQ_HIGHSHELF, 15000.0f, 0.6f, -1.2f, r);
}
