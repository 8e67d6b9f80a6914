/* Tones of a single table oscillator (no unison, no cross-modulation, no
 * sync) read side by side, eight in a vector of lanes, each lane one tone
 * from any voice. Engine code only. */
#ifndef KOVA_TABLE_LANES_H
#define KOVA_TABLE_LANES_H

#include "lane_batch.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Each tone's table of its shape read into its slice, to the bit what
 * wave_run_bare gives the tone alone: the step moving linearly from
 * inc_prev towards inc and the table level from table_prev towards
 * table_level; the phase, which must lie in 0..1, kept in the tone. */
extern const kv_lane_kernel table_lanes;

#ifdef __cplusplus
}
#endif

#endif
