/* The half-band decimator: the voices run at twice the host rate and their
 * sum comes down through a 63-tap Kaiser-windowed half-band filter. */
#include "engine_state.h"
#include "once.h"

#include <math.h>
#include <string.h>

float HB[KV_HB_TAPS];
static kv_once hb_ready = KV_ONCE_INIT;

/* Modified Bessel function of order 0 by its series, 40 terms. */
static double bessel_i0(double z)
{
    double sum = 0.0, term = 1.0, half = z * 0.5;
    for (int k = 0; k < 40; k++) {
        if (k > 0)
            term *= half / k;
        sum += term * term;
    }
    return sum;
}

static void hb_build(void)
{
    const double beta = 8.6, centre = (KV_HB_TAPS - 1) / 2;
    double norm = bessel_i0(beta), sum = 0.0;
    for (int i = 0; i < KV_HB_TAPS; i++) {
        double m = i - centre;
        double h = m == 0.0 ? 0.5 : sin(m * KV_PI / 2.0) / (m * KV_PI);
        double x = 2.0 * i / (KV_HB_TAPS - 1) - 1.0;
        double w = bessel_i0(beta * sqrt(1.0 - x * x)) / norm;
        HB[i] = (float)(h * w);
    }
    for (int i = 0; i < KV_HB_TAPS; i++)
        sum += HB[i];
    for (int i = 0; i < KV_HB_TAPS; i++)   /* DC gain exactly 1 */
        HB[i] = (float)(HB[i] / sum);
}

void hb_init(void)
{
    kv_call_once(&hb_ready, hb_build);
}

/* Samples of history an output needs besides its own two inputs. */
enum { HB_HISTORY = KV_HB_TAPS - 2 };

/* Outputs computed side by side: each keeps its own sum, added tap by tap in
 * tap order as a single output's would be, so the result is the same to the
 * bit while the compiler can run the group in vector lanes. */
enum { HB_GROUP = 8 };

/* One channel of n outputs (n <= KV_CHUNK). The ring holds the 63 newest
 * internal samples from pos on, oldest first (kept twice in a row). Output j
 * is the dot product of the taps with the run that ends at input 2j + 1. The
 * run is laid out as its even and odd samples, so that for every tap the
 * group's samples lie next to each other. */
static void decimate_channel(float *ring, int pos, const float *in, float *out, int n)
{
    if (n <= 0)
        return;
    float run[HB_HISTORY + 2 * KV_CHUNK + 2 * HB_GROUP];
    for (int k = 0; k < HB_HISTORY; k++)
        run[k] = ring[pos + 2 + k];
    for (int k = 0; k < 2 * n; k++)
        run[HB_HISTORY + k] = in[k];

    int silent = 1;   /* silence in, silence out: skip the sums */
    for (int k = 0; k < HB_HISTORY + 2 * n && silent; k++)
        silent = run[k] == 0.0f;

    if (silent) {
        for (int j = 0; j < n; j++)
            out[j] = 0.0f;
    } else {
        enum { HALF = (HB_HISTORY + 2 * KV_CHUNK) / 2 + HB_GROUP + 1 };
        float even[HALF], odd[HALF];
        int pairs = (HB_HISTORY + 2 * n) / 2 + 1;
        for (int q = 0; q < pairs; q++) {
            even[q] = run[2 * q];
            odd[q] = 2 * q + 1 < HB_HISTORY + 2 * n ? run[2 * q + 1] : 0.0f;
        }
        for (int q = pairs; q < pairs + HB_GROUP; q++)
            even[q] = odd[q] = 0.0f;   /* read only by lanes past n */
        for (int j = 0; j < n; j += HB_GROUP) {
            float acc[HB_GROUP];
            for (int g = 0; g < HB_GROUP; g++)
                acc[g] = 0.0f;
            for (int k = 0; k < KV_HB_TAPS; k++) {
                const float *x = (k & 1 ? odd : even) + j + k / 2;
                for (int g = 0; g < HB_GROUP; g++)
                    acc[g] += HB[k] * x[g];
            }
            for (int g = 0; g < HB_GROUP && j + g < n; g++)
                out[j + g] = acc[g];
        }
    }
    /* The ring keeps the 63 newest samples, from 0 on. */
    const float *newest = run + 2 * n - 2;
    for (int k = 0; k < KV_HB_TAPS; k++)
        ring[k] = ring[k + KV_HB_TAPS] = newest[k];
}

void decimate(kv_engine *e, float *left, float *right, int n)
{
    decimate_channel(e->hb_hist[0], e->hb_pos, e->work_left, left, n);
    decimate_channel(e->hb_hist[1], e->hb_pos, e->work_right, right, n);
    e->hb_pos = 0;
}

void hb_clear(kv_engine *e)
{
    memset(e->hb_hist, 0, sizeof e->hb_hist);
}
