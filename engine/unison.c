/* Unison: up to seven table oscillators of one tone, side by side in eight
 * vector lanes. Each lane computes exactly what the scalar form would, and
 * the lanes are summed per sample in oscillator order, so the result does
 * not depend on the instruction set. On x86-64 the kernel is also built for
 * AVX2 (without FMA, which would round differently), taken where the
 * processor has it. */
#include "generators.h"

#include <string.h>
#include "lanes.h"
#include "phase.h"
#include "sine.h"
#include "wavetable_read.h"

/* The helpers below pass eight-lane vectors by value; they are all static
 * and inlined, so no calling convention is at stake. */
#pragma GCC diagnostic ignored "-Wpsabi"

enum { WIDE = KV_WIDE };
_Static_assert((int)KV_UNISON <= (int)WIDE, "every unison oscillator has a lane");

LANE_HELPER kv_f8 ones_where8(kv_i8 mask)
{
    return -__builtin_convertvector(mask, kv_f8);
}

LANE_HELPER kv_f8 join8(kv_f4 low, kv_f4 high)
{
    return __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7);
}

/* Each lane's neighbours t[at], t[at + 1] as two vectors: the pairs are
 * loaded two to a quarter, then sorted within each half by one shuffle.
 * With low_half a constant 1 only lanes 0..3 are read; 4..7 come out 0. */
LANE_HELPER void pairs8(const float *t, const unsigned *at, kv_f8 *first, kv_f8 *second,
                        const int low_half)
{
    kv_f4 q[4];
    for (int k = 0; k < 4; k++) {
        if (low_half && k >= 2) {   /* lanes 4..7, which no oscillator uses */
            q[k] = (kv_f4){ 0 };
            continue;
        }
        float two[4];
        memcpy(two, t + at[2 * k], 2 * sizeof(float));
        memcpy(two + 2, t + at[2 * k + 1], 2 * sizeof(float));
        memcpy(&q[k], two, sizeof two);
    }
    kv_f8 even = join8(q[0], q[2]), odd = join8(q[1], q[3]);
    *first = __builtin_shufflevector(even, odd, 0, 2, 8, 10, 4, 6, 12, 14);
    *second = __builtin_shufflevector(even, odd, 1, 3, 9, 11, 5, 7, 13, 15);
}

/* The per-oscillator constants and running state of a slice. */
typedef struct lanes {
    kv_f8 detune, phase, vib, vib_step;
    kv_f8 vs, vc, rs, rc;   /* vibrato sine and cosine, and the rotor's step */
} lanes;

/* sin_turns in eight lanes, four at a time (step for step the scalar's). */
LANE_HELPER kv_f8 sin_turns8(kv_f8 x)
{
    return join8(sin_turns4(__builtin_shufflevector(x, x, 0, 1, 2, 3)),
                 sin_turns4(__builtin_shufflevector(x, x, 4, 5, 6, 7)));
}

LANE_HELPER lanes lanes_start(const kv_tone *t, const kv_wave *w, int n, float rate)
{
    lanes s;
    kv_f8 first = { 0 };
    float half = (float)((n - 1) / 2 + 1);
    for (int j = 0; j < WIDE; j++) {
        s.detune[j] = 1.0f;
        s.phase[j] = s.vib[j] = s.vib_step[j] = 0.0f;
        if (j >= n)
            continue;
        float r = j == 0 ? 0.0f : (float)((j + 1) / 2) / half * (j % 2 ? 1.0f : -1.0f);
        r += 0.15f * t->uni_spread[j];
        /* 0.000578 per cent: the slope of 2^(c / 1200) at 0 */
        s.detune[j] = 1.0f + r * w->detune * 0.000578f;
        s.phase[j] = t->uni_phase[j];
        s.vib_step[j] = t->uni_vib_rate[j] / rate;
        s.vib[j] = t->uni_vib_phase[j];
        first[j] = wrap_unit(t->uni_vib_phase[j] + s.vib_step[j]);
    }
    s.vs = sin_turns8(first);
    s.vc = sin_turns8(first + 0.25f);
    s.rs = sin_turns8(s.vib_step);
    s.rc = sin_turns8(s.vib_step + 0.25f);
    return s;
}

/* n table oscillators spread over the wave's detune cents, each with its own
 * slow vibrato (0.22 %), summed at equal loudness (1 / sqrt n). The vibrato
 * sines run as rotors through the slice. */
/* The oscillators through a slice, a row of lanes per sample into y. With
 * moved 0 no offset is read: inlined with a constant, the loop is built
 * twice, and the common case without cross-modulation skips the test. */
LANE_HELPER void slice_rows(lanes *s, const float *inc, const kv_span *span, const float *offset,
                            int m, const int moved, const int low_half, kv_f8 *y)
{
    for (int i = 0; i < m; i++) {
        /* A step stays below 0.52 of a cycle: one subtraction wraps. The
         * wrapped value is chosen rather than a 1 or 0 subtracted, so that
         * the next sample waits on three operations instead of five. */
        kv_f8 p = s->phase + inc[i] * (s->detune + 0.0022f * s->vs);
        p = select8(p >= 1.0f, p - 1.0f, p);
        s->phase = p;
        kv_f8 s0 = s->vs;   /* the rotor turns on */
        s->vs = s0 * s->rc + s->vc * s->rs;
        s->vc = s->vc * s->rc - s0 * s->rs;
        /* The vibrato phase itself advances sample by sample, as the next
         * slice's rotor start. */
        s->vib += s->vib_step;
        s->vib = select8(s->vib >= 1.0f, s->vib - 1.0f, s->vib);
        /* The offset (FXM) is below 1000 cycles: the position wraps by its
         * whole part; a result of 1 reads the guard sample. */
        kv_f8 pos = p;
        if (moved && offset[i] != 0.0f) {
            pos += offset[i];
            kv_f8 whole = __builtin_convertvector(__builtin_convertvector(pos, kv_i8), kv_f8);
            pos -= whole - ones_where8(whole > pos);
        }
        kv_f8 u = pos * (float)KV_TABLE;
        kv_i8 whole = __builtin_convertvector(u, kv_i8);
        kv_f8 frac = u - __builtin_convertvector(whole, kv_f8);
        unsigned at[WIDE];
        memcpy(at, &whole, sizeof at);
        kv_f8 a, b, c, d;
        pairs8(span->low[i], at, &a, &b, low_half);
        pairs8(span->low[i] + KV_TABLE_STRIDE, at, &c, &d, low_half);
        kv_f8 lo = a + (b - a) * frac, hi = c + (d - c) * frac;
        y[i] = lo + (hi - lo) * span->blend[i];
    }

}

LANE_HELPER void unison_lanes(kv_tone *t, const kv_wave *w, int n, const float *inc,
                              const kv_span *span, const float *offset, int m, float rate,
                              float *out)
{
    lanes s = lanes_start(t, w, n, rate);
    kv_f8 y[KV_SLICE];
    int moved = 0;
    for (int i = 0; i < m; i++)
        moved |= offset[i] != 0.0f;
    /* Up to four oscillators (the common three) read half the table pairs. */
    int half = n <= WIDE / 2;
    if (moved && half)
        slice_rows(&s, inc, span, offset, m, 1, 1, y);
    else if (moved)
        slice_rows(&s, inc, span, offset, m, 1, 0, y);
    else if (half)
        slice_rows(&s, inc, span, offset, m, 0, 1, y);
    else
        slice_rows(&s, inc, span, offset, m, 0, 0, y);

    for (int j = 0; j < n; j++) {
        t->uni_phase[j] = s.phase[j];
        t->uni_vib_phase[j] = s.vib[j];
    }

    /* Eight samples at a time: turned so that each lane is a sample, the
     * oscillators add in order. */
    int rows = (m + WIDE - 1) / WIDE * WIDE;
    memset(y + m, 0, sizeof(kv_f8) * (size_t)(rows - m));
    float gain = sqrtf((float)n);
    for (int i = 0; i < rows; i += WIDE) {
        kv_f8 col[WIDE];
        transpose8(y + i, col);
        kv_f8 sum = (kv_f8){ 0 } + col[0];
        for (int j = 1; j < n; j++)
            sum += col[j];
        kv_f8 scaled = sum / gain * 0.85f;
        memcpy(out + i, &scaled, sizeof(float) * (size_t)(m - i < WIDE ? m - i : WIDE));
    }
}

void unison_portable(kv_tone *t, const kv_wave *w, int n, const float *inc, const kv_span *span,
                     const float *offset, int m, float rate, float *out)
{
    unison_lanes(t, w, n, inc, span, offset, m, rate, out);
}

/* The choice is made per call rather than by a load-time resolver: such a
 * resolver runs before any sanitizer's runtime is ready. */
#if defined(__x86_64__) && defined(__GNUC__)
#define AVX2_BUILD 1
__attribute__((target("avx2")))
static void unison_avx2(kv_tone *t, const kv_wave *w, int n, const float *inc,
                        const kv_span *span, const float *offset, int m, float rate, float *out)
{
    unison_lanes(t, w, n, inc, span, offset, m, rate, out);
}
#endif

void unison_run(kv_tone *t, const kv_wave *w, int n, const float *inc, const kv_span *span,
                const float *offset, int m, float rate, float *out)
{
#ifdef AVX2_BUILD
    if (__builtin_cpu_supports("avx2")) {
        unison_avx2(t, w, n, inc, span, offset, m, rate, out);
        return;
    }
#endif
    unison_portable(t, w, n, inc, span, offset, m, rate, out);
}
