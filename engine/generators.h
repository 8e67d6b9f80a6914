/* The wave generator families' tables and per-family pieces, shared by the
 * generator files and their tests. */
#ifndef KOVA_GENERATORS_H
#define KOVA_GENERATORS_H

#include "engine_state.h"

#include <math.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One modal partial: frequency ratio to the note, amplitude, decay time (s). */
typedef struct kv_partial { float ratio, amp, decay; } kv_partial;
typedef struct kv_pset { const kv_partial *partials; int count; } kv_pset;

enum { KV_NPSETS = 13, KV_NATTACKS = 11 };

extern const kv_pset PSETS[KV_NPSETS];

/* Attack transient kinds, by column: noise level (0 = none), band centre in
 * Hz (0 = use the next column), band centre as a multiple of the tone's
 * frequency, (unused), noise decay (s), initial pitch offset (semitones),
 * pitch offset decay (s). */
enum { ATK_LEVEL, ATK_HZ, ATK_MULT, ATK_UNUSED, ATK_DECAY, ATK_PITCH, ATK_PITCH_DECAY };
extern const float ATTACKS[KV_NATTACKS][7];

/* The two-state noise band-pass: coefficient g (tan(pi f / rate)), damping k,
 * states s1, s2; returns the band output. */
float noise_bandpass(float x, float g, float k, float *s1, float *s2);

/* The unison oscillators of a wavetable tone (n of 2..KV_UNISON) over a
 * span of m samples. */
struct kv_span;
void unison_run(kv_tone *t, const kv_wave *w, int n, const float *inc, const struct kv_span *span,
                const float *offset, int m, float rate, float *out);
/* The same without wider instructions (unison_run's choice where the
 * processor lacks them); both give the same output to the bit. */
void unison_portable(kv_tone *t, const kv_wave *w, int n, const float *inc,
                     const struct kv_span *span, const float *offset, int m, float rate, float *out);

/* A tone's share of a row of unison lanes: its n oscillators (2..KV_UNISON),
 * steps and table span for a slice, and where its output goes. */
typedef struct kv_unison_part {
    kv_tone *t;
    const kv_wave *w;
    int n;
    const float *inc;
    const struct kv_span *span;
    float *out;
} kv_unison_part;

enum { KV_UNISON_ROW = 8 };   /* lanes in a row of unison oscillators */

/* Two tones' oscillators (together at most KV_UNISON_ROW, no cross-modulation)
 * run side by side at once; each tone's output and states are to the bit
 * what its own unison_run gives. */
void unison_pair_run(const kv_unison_part pair[2], int m, float rate);
void unison_pair_portable(const kv_unison_part pair[2], int m, float rate);

/* Family start-up at fire and one sample of each family. */
void modal_fire(kv_tone *t, const kv_wave *w, float f_fire, float velocity, float rate);
void modal_run(kv_tone *t, const float *inc, const float *offset, int m, float *out);
void string_fire(kv_tone *t, const kv_wave *w, float f_fire, float velocity, float rate);
float string_step(kv_tone *t, const kv_wave *w, float inc);
float noise_step(kv_tone *t, const kv_wave *w, float inc, float rate);
void noise_control(kv_tone *t, const kv_wave *w, float freq, float dt, float rate);

#ifdef __cplusplus
}
#endif

#endif
