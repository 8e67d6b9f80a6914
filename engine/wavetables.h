/* What the wavetable builder offers the generators: the levels of a slice
 * found once for all of a tone's oscillators. Engine code and its tests
 * only. */
#ifndef KOVA_WAVETABLES_H
#define KOVA_WAVETABLES_H

#include "wavetable_read.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A shape's levels: the first one and the floats from each to the next.
 * Before the tables are built (or when they could not be) every level is
 * one silent cycle, 0 floats apart. A shape outside the catalogue reads
 * shape 0. */
typedef struct kv_levels {
    const float *first;
    int stride;
} kv_levels;

kv_levels table_levels(int shape);

/* The span of m samples (m <= KV_SLICE) at the levels level[0..m). */
void table_span(int shape, const float *level, int m, kv_span *span);

#ifdef __cplusplus
}
#endif

#endif
