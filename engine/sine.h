/* The sine of the per-sample oscillators, by polynomial: a library sinf costs
 * several times as much, and the unison vibratos, modal partials, FM
 * operators and effect modulations call it for every sample. */
#ifndef KOVA_SINE_H
#define KOVA_SINE_H

/* An odd polynomial r (C1 + C3 r^2 + ... + C9 r^8) fitted by least squares
 * to sin(2 pi r) on Chebyshev nodes of 0..1/4. */
#define KV_SIN_C1 6.283185189e+00f
#define KV_SIN_C3 -4.134166013e+01f
#define KV_SIN_C5 8.160126763e+01f
#define KV_SIN_C7 -7.655502809e+01f
#define KV_SIN_C9 3.957223221e+01f

/* sin(2 pi x) for x in turns, |x| < 2^22 (phases, not raw time). The turn
 * is folded into -1/4..1/4 (sin(2 pi (1/2 - r)) = sin(2 pi r)), where the
 * polynomial, evaluated in float, stays within 3e-7 of the exact sine; the
 * tests hold it to 1e-6 against the library's double sine. */
static inline float sin_turns(float x)
{
    float r = x - (float)(int)(x + (x >= 0.0f ? 0.5f : -0.5f));
    if (r > 0.25f)
        r = 0.5f - r;
    else if (r < -0.25f)
        r = -0.5f - r;
    float p = r * r;
    return r * (KV_SIN_C1 + p * (KV_SIN_C3 + p * (KV_SIN_C5 + p * (KV_SIN_C7 + p * KV_SIN_C9))));
}

/* A rotor: the sine s and cosine c of a phase that moves by a fixed step,
 * turned by the step's sine and cosine each sample (four products instead of
 * a sine). Started from sin_turns, each turn adds about a rounding or two,
 * so over a control slice of 32 samples it stays within 5e-6 of the exact
 * sine; the tests hold it to 1e-5 over 64 turns. */
static inline void rotor_turn(float *s, float *c, float step_s, float step_c)
{
    float s0 = *s;
    *s = s0 * step_c + *c * step_s;
    *c = *c * step_c - s0 * step_s;
}

#endif
