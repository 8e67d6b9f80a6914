/* The effects' biquad sections: design and one sample. Engine code and its
 * tests only. */
#ifndef KOVA_BIQUAD_H
#define KOVA_BIQUAD_H

#include "engine_state.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Filter kinds of bq_set: the audio-EQ cookbook's sections. */
enum { BQ_LOWPASS, BQ_HIGHPASS, BQ_BANDPASS, BQ_PEAK, BQ_LOWSHELF, BQ_HIGHSHELF };

/* Sets the coefficients (frequency limited to 10 Hz .. 0.45 x rate, gain in
 * dB for the peak and the shelves); the state is left alone. */
void bq_set(kv_bq *bq, int kind, float freq, float q, float gain_db, float rate);

/* One sample of channel c, transposed direct form II. */
static inline float bq_run(kv_bq *bq, float x, int c)
{
    float y = bq->b0 * x + bq->s1[c];
    bq->s1[c] = bq->b1 * x - bq->a1 * y + bq->s2[c];
    bq->s2[c] = bq->b2 * x - bq->a2 * y;
    return y;
}

#ifdef __cplusplus
}
#endif

#endif
