/* The band-pass of the breath, attack and noise bands, stepped as one linear
 * map of its two states. Engine code and its tests only. */
#ifndef KOVA_BAND_PASS_H
#define KOVA_BAND_PASS_H

#ifdef __cplusplus
extern "C" {
#endif

/* The coefficients of noise_bandpass's filter, prepared once for a run of
 * samples at one setting. The coefficient is held to g * k <= 0.9: above
 * g * k = 1 this form's feedback grows without bound (high bands, low
 * rates).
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

#ifdef __cplusplus
}
#endif

#endif
