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

/* One channel: each output sample takes two internal samples into the ring
 * (kept twice in a row, so the 63 newest always lie contiguously) and is the
 * dot product of the ring, oldest first, with the taps. */
static int decimate_channel(float *ring, int pos, const float *in, float *out, int n)
{
    for (int j = 0; j < n; j++) {
        ring[pos] = ring[pos + KV_HB_TAPS] = in[2 * j];
        int next = pos == KV_HB_TAPS - 1 ? 0 : pos + 1;
        ring[next] = ring[next + KV_HB_TAPS] = in[2 * j + 1];
        pos = (pos + 2) % KV_HB_TAPS;
        const float *x = ring + pos;
        float acc = 0.0f;
        for (int k = 0; k < KV_HB_TAPS; k++)
            acc += HB[k] * x[k];
        out[j] = acc;
    }
    return pos;
}

void decimate(kv_engine *e, float *left, float *right, int n)
{
    decimate_channel(e->hb_hist[0], e->hb_pos, e->work_left, left, n);
    e->hb_pos = decimate_channel(e->hb_hist[1], e->hb_pos, e->work_right, right, n);
}

void hb_clear(kv_engine *e)
{
    memset(e->hb_hist, 0, sizeof e->hb_hist);
}
