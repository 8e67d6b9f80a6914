/* The per-sample work of the tones' filters and amplifiers, for up to
 * sixteen tones side by side in two vectors of eight lanes: each lane one
 * tone, from any voice. Engine code only. */
#ifndef KOVA_TONE_LANES_H
#define KOVA_TONE_LANES_H

#include "lane_batch.h"

#ifdef __cplusplus
extern "C" {
#endif

enum { KV_LPF, KV_BPF, KV_HPF };   /* filter modes */

/* The damping of the four-pole modes' fixed pre-stage. */
#define KV_BUTTERWORTH_DAMPING 1.414f

/* Each tone's filter in its mode runs with the coefficient moving linearly
 * from cut_prev towards cut at damping, its state kept in the tone. With
 * scaled set, the output is also multiplied by the amplifier gain moving
 * from amp_prev towards amp. */
extern const kv_lane_kernel tone_lanes;

#ifdef __cplusplus
}
#endif

#endif
