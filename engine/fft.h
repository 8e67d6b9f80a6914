/* A radix-2 complex FFT for the one-time wavetable build. */
#ifndef KOVA_FFT_H
#define KOVA_FFT_H

/* In place, n a power of two: x[m] = sum over k of X[k] e^(+2 pi i k m / n),
 * no scaling (a synthesis from bins). */
void fft_synthesize(double *re, double *im, int n);

#endif
