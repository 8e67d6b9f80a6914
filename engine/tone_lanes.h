/* The per-sample work of the tones' filters and amplifiers, for up to
 * sixteen tones side by side in two vectors of eight lanes: each lane one
 * tone, from any voice. Engine code only. */
#ifndef KOVA_TONE_LANES_H
#define KOVA_TONE_LANES_H

#include "engine_state.h"

#ifdef __cplusplus
extern "C" {
#endif

enum { KV_TONE_LANES = 16 };
enum { KV_LPF, KV_BPF, KV_HPF };   /* filter modes */

/* The damping of the four-pole modes' fixed pre-stage. */
#define KV_BUTTERWORTH_DAMPING 1.414f

/* Tones filtered together through one slice. Each tone's filter runs with
 * the coefficient moving linearly from cut_prev towards cut at damping, its
 * state kept in the tone. With scaled set, the output is also multiplied by
 * the amplifier gain moving from amp_prev towards amp. */
typedef struct kv_lane_set {
    kv_tone *tone[KV_TONE_LANES];
    float *io[KV_TONE_LANES];   /* a slice of the tone's input, replaced by its output */
    int mode[KV_TONE_LANES];    /* KV_LPF, KV_BPF or KV_HPF */
    int count;                  /* tones in use, 1..KV_TONE_LANES */
    int scaled;
} kv_lane_set;

/* m samples (m <= KV_SLICE) of every tone of the set. */
void tone_lanes_run(const kv_lane_set *set, int m);
/* The same without wider instructions (tone_lanes_run's choice where the
 * processor lacks them); both give the same output to the bit. */
void tone_lanes_portable(const kv_lane_set *set, int m);

#ifdef __cplusplus
}
#endif

#endif
