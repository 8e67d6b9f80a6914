/* Tones of a single table oscillator (no unison, no cross-modulation, no
 * sync) read side by side, eight in a vector of lanes, each lane one tone
 * from any voice. Engine code only. */
#ifndef KOVA_TABLE_LANES_H
#define KOVA_TABLE_LANES_H

#include "engine_state.h"

#ifdef __cplusplus
extern "C" {
#endif

enum { KV_TABLE_LANES = 8 };

/* Tones read together through one slice. Each tone's step moves linearly
 * from inc_prev towards inc and its table level from table_prev towards
 * table_level, as in its own run; its phase, which must lie in 0..1, is
 * kept in the tone. */
typedef struct kv_table_set {
    kv_tone *tone[KV_TABLE_LANES];
    int shape[KV_TABLE_LANES];
    float *out[KV_TABLE_LANES];   /* a slice of the tone's wave */
    int count;                    /* tones in use, 1..KV_TABLE_LANES */
} kv_table_set;

/* m samples (m <= KV_SLICE) of every tone of the set, each to the bit what
 * wave_run_bare gives the tone alone. */
void table_lanes_run(const kv_table_set *set, int m);
/* The same without wider instructions (table_lanes_run's choice where the
 * processor lacks them); both give the same output to the bit. */
void table_lanes_portable(const kv_table_set *set, int m);

#ifdef __cplusplus
}
#endif

#endif
