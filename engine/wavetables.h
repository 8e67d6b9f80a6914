/* What the wavetable builder offers the generators: the levels of a slice
 * found once for all of a tone's oscillators. Engine code and its tests
 * only. */
#ifndef KOVA_WAVETABLES_H
#define KOVA_WAVETABLES_H

#include "wavetable_read.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The span of m samples (m <= KV_SLICE) at the levels level[0..m). */
void table_span(int shape, const float *level, int m, kv_span *span);

#ifdef __cplusplus
}
#endif

#endif
