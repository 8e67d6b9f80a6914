/* The breath and attack noise of up to sixteen tones side by side, each
 * lane one tone, added to the tones' generator slices. Engine code only. */
#ifndef KOVA_NOISE_LANES_H
#define KOVA_NOISE_LANES_H

#include "tone_lanes.h"
#include "transients.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Tones whose transients (tone_transients, at least one sounding) are added
 * together; each draws from its own generator and steps its own bands. */
typedef struct kv_noise_set {
    kv_tone *tone[KV_TONE_LANES];
    kv_transients bands[KV_TONE_LANES];
    float *io[KV_TONE_LANES];   /* the slice the transients are added to */
    int count;                  /* tones in use, 1..KV_TONE_LANES */
} kv_noise_set;

/* m samples (m <= KV_SLICE) of every tone's transients, the same draws and
 * sums as wave_run adds. */
void noise_lanes_run(const kv_noise_set *set, int m);
/* The same without wider instructions; both give the same output to the
 * bit. */
void noise_lanes_portable(const kv_noise_set *set, int m);

#ifdef __cplusplus
}
#endif

#endif
