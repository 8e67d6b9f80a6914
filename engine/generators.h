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

/* The attack row of a wave, or NULL for none. */
const float *wave_attack(const kv_wave *w);

/* The two-state noise band-pass: coefficient g (tan(pi f / rate)), damping k,
 * states s1, s2; returns the band output. */
float noise_bandpass(float x, float g, float k, float *s1, float *s2);

/* The band-pass's coefficients, prepared once for a run of samples at one
 * setting. The coefficient is held to g * k <= 0.9: above g * k = 1 this
 * form's feedback grows without bound (high bands, low rates).
 *
 * Per sample the filter is b = (s1 + g (x - s2 - k s1)) / (1 + g (g + k)),
 * s1 = 2 b - s1, s2 = 2 (g b + s2) - s2. The same sums are kept here as
 * one linear step of the two states, so that a sample waits on one
 * multiply and two adds of the last one instead of a chain through a
 * division: the states and output agree with the form above to rounding. */
typedef struct kv_band {
    float b1, b2, bx;     /* output: from s1, s2 and the input */
    float s11, s12, s1x;  /* next s1 */
    float s21, s22, s2x;  /* next s2 */
} kv_band;

static inline kv_band band_prepare(float g, float k)
{
    g = g > 0.0f ? g : 0.0f;   /* not a number: 0 */
    if (k > 0.0f && g > 0.9f / k)
        g = 0.9f / k;
    float den = 1.0f + g * (g + k);
    float c1 = (1.0f - g * k) / den, c2 = g / den;
    return (kv_band){
        c1, -c2, c2,
        2.0f * c1 - 1.0f, -2.0f * c2, 2.0f * c2,
        2.0f * g * c1, 1.0f - 2.0f * g * c2, 2.0f * g * c2,
    };
}

static inline float band_run(const kv_band *c, float x, float *s1, float *s2)
{
    float a = *s1, z = *s2;
    *s1 = c->s11 * a + c->s12 * z + c->s1x * x;
    *s2 = c->s21 * a + c->s22 * z + c->s2x * x;
    return c->b1 * a + c->b2 * z + c->bx * x;
}

/* A phase kept to 0..1 by its fractional part (any step size, negative
 * ones included); what is not a number reads 0. Most calls are already in
 * range and skip the floor. */
static inline float wrap_unit(float phase)
{
    if (phase >= 0.0f && phase < 1.0f)
        return phase;
    phase -= floorf(phase);
    return phase >= 0.0f && phase < 1.0f ? phase : 0.0f;
}

/* The unison oscillators of a wavetable tone (n of 2..KV_UNISON) over a
 * span of m samples. */
struct kv_span;
void unison_run(kv_tone *t, const kv_wave *w, int n, const float *inc, const struct kv_span *span,
                const float *offset, int m, float rate, float *out);
/* The same without wider instructions (unison_run's choice where the
 * processor lacks them); both give the same output to the bit. */
void unison_portable(kv_tone *t, const kv_wave *w, int n, const float *inc,
                     const struct kv_span *span, const float *offset, int m, float rate, float *out);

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
