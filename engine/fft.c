/* Iterative radix-2 FFT: bit-reversal permutation, then butterflies with a
 * twiddle recurrence refreshed from sin/cos once per stage. */
#include "fft.h"

#include <math.h>

static void bit_reverse(double *re, double *im, int n)
{
    /* j holds i with its bits reversed, advanced by a reversed increment: clear the top ones, then
       set the next bit. For n = 8 the pairs run 1→4, 2→2, 3→6. */
    for (int i = 1, j = 0; i < n; i++) {
        int bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j |= bit;
        /* Swapping only when i < j moves each pair once and leaves palindromic indices in place. */
        if (i < j) {
            double tr = re[i], ti = im[i];
            re[i] = re[j]; im[i] = im[j];
            re[j] = tr; im[j] = ti;
        }
    }
}

void fft_synthesize(double *re, double *im, int n)
{
    bit_reverse(re, im, n);
    for (int len = 2; len <= n; len <<= 1) {
        /* The + sign gives the synthesis direction of the header's formula. */
        double angle = 2.0 * 3.14159265358979323846 / len;   /* positive exponent */
        double step_re = cos(angle), step_im = sin(angle);
        for (int start = 0; start < n; start += len) {
            double w_re = 1.0, w_im = 0.0;
            for (int k = 0; k < len / 2; k++) {
                int a = start + k, b = a + len / 2;
                double t_re = re[b] * w_re - im[b] * w_im;
                double t_im = re[b] * w_im + im[b] * w_re;
                re[b] = re[a] - t_re; im[b] = im[a] - t_im;
                re[a] += t_re; im[a] += t_im;
                /* Rotates w by one step; next holds the new real part because w_im still needs the
                   old w_re. */
                double next = w_re * step_re - w_im * step_im;
                w_im = w_re * step_im + w_im * step_re;
                w_re = next;
            }
        }
    }
}
