/* The biquad sections of the effects: the audio-EQ cookbook designs. */
#include "biquad.h"

#include <math.h>

/* Sets the five coefficients of one section; any kind other than the five named ones gets the high
   shelf, and only the peak and the shelves use gain_db. q must not be zero, since alpha divides by
   it. */
void bq_set(kv_bq *bq, int kind, float freq, float q, float gain_db, float rate)
{
    /* The frequency is held between 10 Hz and 0.45 of the rate so that w stays below pi: 30 kHz at
       48 kHz becomes 21.6 kHz. */
    float f = fmaxf(fminf(freq, 0.45f * rate), 10.0f);
    float w = KV_TWO_PI * f / rate;
    float cw = cosf(w);
    float alpha = sinf(w) / (2.0f * q);
    /* A is the square root of the linear gain, 10^(dB/40), so +12 dB gives about 2. */
    float A = powf(10.0f, gain_db / 40.0f);
    float root = 2.0f * sqrtf(A) * alpha;
    float b0, b1, b2, a0, a1, a2;
    switch (kind) {
    case BQ_LOWPASS:
        b0 = b2 = (1.0f - cw) * 0.5f;
        b1 = 1.0f - cw;
        a0 = 1.0f + alpha; a1 = -2.0f * cw; a2 = 1.0f - alpha;
        break;
    case BQ_HIGHPASS:
        b0 = b2 = (1.0f + cw) * 0.5f;
        b1 = -(1.0f + cw);
        a0 = 1.0f + alpha; a1 = -2.0f * cw; a2 = 1.0f - alpha;
        break;
    case BQ_BANDPASS:
        b0 = alpha; b1 = 0.0f; b2 = -alpha;
        a0 = 1.0f + alpha; a1 = -2.0f * cw; a2 = 1.0f - alpha;
        break;
    case BQ_PEAK:
        b0 = 1.0f + alpha * A; b1 = -2.0f * cw; b2 = 1.0f - alpha * A;
        a0 = 1.0f + alpha / A; a1 = -2.0f * cw; a2 = 1.0f - alpha / A;
        break;
    case BQ_LOWSHELF:
        b0 = A * ((A + 1.0f) - (A - 1.0f) * cw + root);
        b1 = 2.0f * A * ((A - 1.0f) - (A + 1.0f) * cw);
        b2 = A * ((A + 1.0f) - (A - 1.0f) * cw - root);
        a0 = (A + 1.0f) + (A - 1.0f) * cw + root;
        a1 = -2.0f * ((A - 1.0f) + (A + 1.0f) * cw);
        a2 = (A + 1.0f) + (A - 1.0f) * cw - root;
        break;
    default:   /* BQ_HIGHSHELF */
        b0 = A * ((A + 1.0f) + (A - 1.0f) * cw + root);
        b1 = -2.0f * A * ((A - 1.0f) + (A + 1.0f) * cw);
        b2 = A * ((A + 1.0f) + (A - 1.0f) * cw - root);
        a0 = (A + 1.0f) - (A - 1.0f) * cw + root;
        a1 = 2.0f * ((A - 1.0f) - (A + 1.0f) * cw);
        a2 = (A + 1.0f) - (A - 1.0f) * cw - root;
        break;
    }
    /* Dividing by a0 makes it 1, so the section keeps only five coefficients. */
    bq->b0 = b0 / a0;
    bq->b1 = b1 / a0;
    bq->b2 = b2 / a0;
    bq->a1 = a1 / a0;
    bq->a2 = a2 / a0;
}
