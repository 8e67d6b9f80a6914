/* The breath and attack noise of up to sixteen tones side by side, each
 * lane one tone, added to the tones' generator slices. Engine code only. */
#ifndef KOVA_NOISE_LANES_H
#define KOVA_NOISE_LANES_H

#include "lane_batch.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Each tone's transients (its bands, from tone_transients) added to its
 * slice, the same draws and sums as wave_run adds: each draws from its own
 * generator and steps its own bands. */
extern const kv_lane_kernel noise_lanes;

#ifdef __cplusplus
}
#endif

#endif
