/* The tones' filters and amplifier gains, up to sixteen tones side by side.
 *
 * The filter of a tone is a four-pole low-pass or high-pass (a fixed
 * pre-stage and a resonant stage) or a resonant two-pole band-pass, each
 * followed by a soft limiter. A lane runs exactly the operations of one
 * tone in their order; the modes differ only in which results a lane keeps,
 * so a batch of mixed modes computes every mode and selects. A sample of one
 * tone waits on the last one; eight tones in a vector wait once for all, and
 * a second vector runs while the first waits.
 * On x86-64 the kernel is also built for AVX2 (without FMA, which would
 * round differently), taken where the processor has it. */
#include "tone_lanes.h"

#include <string.h>
#include "lanes.h"
#include "wide_lanes.h"

/* The helpers below pass eight-lane vectors by value; they are all static
 * and inlined, so no calling convention is at stake. */
#pragma GCC diagnostic ignored "-Wpsabi"

enum { GROUPS = KV_TONE_LANES / KV_WIDE };
_Static_assert(GROUPS == 2 && GROUPS * KV_WIDE == KV_TONE_LANES, "two vectors of tones");
_Static_assert(KV_SLICE % KV_WIDE == 0, "a slice is whole rows of lanes");

/* One trapezoidal two-pole stage at g = tan(pi fc / rate) and damping r,
 * with a = 1 / (1 + g (g + r)):
 *   band = a (s1 + g (u - s2)), low = s2 + g band,
 *   s1 = 2 band - s1, s2 = 2 low - s2.
 * The same sums run here as increments of the two states, with p = 2 a g,
 * q = p g and damp = -p (g + r) (that is 2 a - 2, found without the
 * cancellation), and the outputs as the means of old and new states. A
 * sample then waits on four operations of the last one instead of eight,
 * and low cutoffs keep their precision. */
typedef struct svf_coef {
    kv_f8 damp, p, q;
} svf_coef;

LANE_HELPER svf_coef svf_coefficients(kv_f8 g, kv_f8 r)
{
    kv_f8 a = 1.0f / (1.0f + g * (g + r));
    kv_f8 p = 2.0f * a * g;
    return (svf_coef){ -p * (g + r), p, p * g };
}

/* Returns the band output and leaves the low output in *low. */
LANE_HELPER kv_f8 svf_stage(kv_f8 *s1, kv_f8 *s2, svf_coef c, kv_f8 u, kv_f8 *low)
{
    kv_f8 a = *s1, z = *s2, d = u - z;
    *s1 = a + (c.damp * a + c.p * d);
    *s2 = z + (c.p * a + c.q * d);
    *low = 0.5f * (z + *s2);
    return 0.5f * (a + *s1);
}

LANE_HELPER kv_f8 magnitude(kv_f8 y)
{
    return (kv_f8)((kv_i8)y & 0x7fffffff);
}

/* Above 1.1 the output bends to a third of its slope and stops at 1.6, so a
 * self-oscillating filter stays bounded. */
LANE_HELPER kv_f8 soft_limit(kv_f8 y)
{
    kv_f8 mag = magnitude(y);
    kv_f8 bent = 1.1f + 0.3f * (mag - 1.1f);
    bent = select8(bent < 1.6f, bent, (kv_f8){ 0 } + 1.6f);
    kv_f8 with_sign = (kv_f8)((kv_i8)bent | ((kv_i8)y & (int)0x80000000u));
    return select8(mag < 1.1f, y, with_sign);
}

/* The tones' constants through the slice and their filter states. */
typedef struct lanes {
    kv_f8 cut_from, cut_to, r, amp_from, amp_to;
    kv_i8 lpf, bpf;
    kv_f8 svf_band, svf_low, pre_band, pre_low;
} lanes;

/* The vector of the batch's tones from the first on. Lanes without a tone run
 * a quiet low-pass on silence. */
LANE_HELPER lanes lanes_load(const kv_lane_batch *batch, int first)
{
    lanes l;
    kv_i8 mode = { 0 };
    for (int j = 0; j < KV_WIDE; j++) {
        const kv_tone *t = first + j < batch->count ? batch->tone[first + j] : NULL;
        l.cut_from[j] = t ? t->cut_prev : 0.1f;
        l.cut_to[j] = t ? t->cut : 0.1f;
        l.r[j] = t ? t->damping : 1.0f;
        l.amp_from[j] = t ? t->amp_prev : 0.0f;
        l.amp_to[j] = t ? t->amp : 0.0f;
        l.svf_band[j] = t ? t->svf_band : 0.0f;
        l.svf_low[j] = t ? t->svf_low : 0.0f;
        l.pre_band[j] = t ? t->pre_band : 0.0f;
        l.pre_low[j] = t ? t->pre_low : 0.0f;
        mode[j] = t ? batch->mode[first + j] : KV_LPF;
    }
    l.lpf = mode == KV_LPF;
    l.bpf = mode == KV_BPF;
    return l;
}

LANE_HELPER void lanes_store(const lanes *l, const kv_lane_batch *batch, int first)
{
    for (int j = 0; j < KV_WIDE && first + j < batch->count; j++) {
        kv_tone *t = batch->tone[first + j];
        t->svf_band = l->svf_band[j];
        t->svf_low = l->svf_low[j];
        t->pre_band = l->pre_band[j];
        t->pre_low = l->pre_low[j];
    }
}

/* One sample of every lane's filter. With low_pass_only constant, the
 * selects between the modes fall away. */
LANE_HELPER kv_f8 lanes_sample(lanes *l, svf_coef pre, svf_coef res, kv_f8 x, const int low_pass_only)
{
    kv_f8 pre_band = l->pre_band, pre_low = l->pre_low, pre_band_out, pre_low_out, low, y;
    pre_band_out = svf_stage(&pre_band, &pre_low, pre, x, &pre_low_out);
    if (low_pass_only) {
        svf_stage(&l->svf_band, &l->svf_low, res, pre_low_out, &low);
        l->pre_band = pre_band;
        l->pre_low = pre_low;
        y = low;
    } else {
        kv_f8 u_high = x - KV_BUTTERWORTH_DAMPING * pre_band_out - pre_low_out;
        kv_f8 u = select8(l->lpf, pre_low_out, select8(l->bpf, x, u_high));
        kv_f8 band = svf_stage(&l->svf_band, &l->svf_low, res, u, &low);
        /* The band-pass runs the resonant stage alone. */
        l->pre_band = select8(l->bpf, l->pre_band, pre_band);
        l->pre_low = select8(l->bpf, l->pre_low, pre_low);
        kv_f8 y_band = select8(l->r >= 0.5f, band * 2.0f * l->r, band);
        kv_f8 y_high = u - l->r * band - low;
        y = select8(l->lpf, low, select8(l->bpf, y_band, y_high));
    }
    /* Kept in -6..6 by comparisons; a state that is not a number is caught
     * just below. */
    l->svf_band = select8(l->svf_band > 6.0f, (kv_f8){ 0 } + 6.0f,
                          select8(l->svf_band < -6.0f, (kv_f8){ 0 } - 6.0f, l->svf_band));
    /* A state that is no longer a number would silence the tone for good:
     * start the filter afresh instead. Every state the mode runs reaches y
     * within the sample (a zero coefficient keeps a NaN or an infinity as
     * NaN), so y alone tells. */
    kv_i8 finite = magnitude(y) <= __FLT_MAX__;
    if (!all_lanes(finite)) {
        /* Rare: a branch, so that the next sample need not wait on the
         * test. */
        kv_f8 zero = { 0 };
        l->svf_band = select8(finite, l->svf_band, zero);
        l->svf_low = select8(finite, l->svf_low, zero);
        l->pre_band = select8(finite, l->pre_band, zero);
        l->pre_low = select8(finite, l->pre_low, zero);
        y = select8(finite, y, zero);
    }
    return soft_limit(y);
}

/* A vector's coefficients at sample i of m: the cutoff moves linearly from
 * the last control update's. */
typedef struct tvf_coef {
    svf_coef pre, res;
} tvf_coef;

LANE_HELPER tvf_coef coefficients_at(const lanes *l, int i, int m)
{
    kv_f8 g = l->cut_from + (l->cut_to - l->cut_from) * ((float)i / (float)m);
    return (tvf_coef){ svf_coefficients(g, (kv_f8){ 0 } + KV_BUTTERWORTH_DAMPING),
                       svf_coefficients(g, l->r) };
}

/* The gain moves linearly too, at i / m. Where no lane's cutoff moved (a
 * held note), every sample's coefficients are the first's (from + 0 * x is
 * from) and are found once. With two vectors of tones, each sample of one
 * runs while the other waits on its last. */
LANE_HELPER void lanes_slice(const kv_lane_batch *batch, int m, const int groups, const int low_pass_only)
{
    lanes l[GROUPS];
    kv_f8 rows[GROUPS][KV_SLICE];
    tvf_coef held[GROUPS];
    int moving[GROUPS];
    for (int k = 0; k < groups; k++) {
        l[k] = lanes_load(batch, k * KV_WIDE);
        rows_from_tones(batch->io + k * KV_WIDE, batch->count - k * KV_WIDE, m, rows[k]);
        moving[k] = !all_lanes(l[k].cut_from == l[k].cut_to);
        held[k] = coefficients_at(&l[k], 0, m);
    }
    for (int i = 0; i < m; i++) {
        float x = (float)i / (float)m;
        for (int k = 0; k < groups; k++) {
            tvf_coef c = moving[k] ? coefficients_at(&l[k], i, m) : held[k];
            kv_f8 y = lanes_sample(&l[k], c.pre, c.res, rows[k][i], low_pass_only);
            if (batch->scaled)
                y = y * (l[k].amp_from + (l[k].amp_to - l[k].amp_from) * x);
            rows[k][i] = y;
        }
    }
    for (int k = 0; k < groups; k++) {
        rows_to_tones(batch->io + k * KV_WIDE, batch->count - k * KV_WIDE, m, rows[k]);
        lanes_store(&l[k], batch, k * KV_WIDE);
    }
}

LANE_HELPER void lanes_run(const kv_lane_batch *batch, int m)
{
    int low_pass_only = 1;
    for (int j = 0; j < batch->count; j++)
        low_pass_only &= batch->mode[j] == KV_LPF;
    int two = batch->count > KV_WIDE;
    if (low_pass_only && two)
        lanes_slice(batch, m, 2, 1);
    else if (low_pass_only)
        lanes_slice(batch, m, 1, 1);
    else if (two)
        lanes_slice(batch, m, 2, 0);
    else
        lanes_slice(batch, m, 1, 0);
}

WIDE_LANES_KERNEL(tone_lanes, KV_TONE_LANES, lanes_run)
