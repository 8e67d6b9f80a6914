/* A tone generator's transients apart from its run: for the voice renderer,
 * which adds many tones' transients at once. Engine code only. */
#ifndef KOVA_TRANSIENTS_H
#define KOVA_TRANSIENTS_H

#include "band_pass.h"
#include "engine_state.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The breath noise of the wavetable family and the attack transient of a
 * tone: whether each sounds in this slice, its gain and its band-pass, set
 * once per slice as they change only at control updates. Per sample they
 * draw from the tone's generator (breath first), pass their bands and add
 * to the tone's output. */
typedef struct kv_transients {
    int breath, attack;
    float breath_gain, attack_gain;
    kv_band breath_band, attack_band;
} kv_transients;

kv_transients tone_transients(const kv_tone *t, const kv_wave *w);

/* wave_run without the transients, for callers that add them themselves
 * (several tones at once, in lanes). */
void wave_run_bare(kv_tone *t, const kv_wave *w, const float *inc, const float *level,
                   const float *offset, int m, float rate, float *out, int *wrapped, float *phase);

/* One tone's run: its wave, steps and levels in, its output, wraps and
 * phases out. */
typedef struct kv_wave_job {
    kv_tone *t;
    const kv_wave *w;
    const float *inc, *level;
    float *out;
    int *wrapped;
    float *phase;
} kv_wave_job;

/* Whether two tones' waves are unison tables whose oscillators fit side by
 * side in one row of lanes. */
int waves_pack(const kv_wave *a, const kv_wave *b);

/* wave_run_bare of two such tones without offsets, run at once; each gets
 * to the bit what its own run gives. */
void wave_run_bare_pair(const kv_wave_job pair[2], int m, float rate);

#ifdef __cplusplus
}
#endif

#endif
