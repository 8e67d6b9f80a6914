/* count draws of a generator in one call, exactly as count calls of
 * rng_draw would give them (engine code only). */
#ifndef KOVA_RNG_STREAM_H
#define KOVA_RNG_STREAM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Builds the shared jump table once per process; kv_create calls it, so
 * that no render call has to. */
void rng_stream_init(void);
void rng_fill(uint32_t *state, float *out, int count);

#ifdef __cplusplus
}
#endif

#endif
