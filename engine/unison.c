/* Unison: up to seven table oscillators of one tone, side by side in eight
 * vector lanes. Each lane computes exactly what the scalar form would, and
 * the lanes are summed per sample in oscillator order, so the result does
 * not depend on the instruction set. On x86-64 the kernel is also built for
 * AVX2 (without FMA, which would round differently), taken where the
 * processor has it. */
#include "generators.h"

#include <string.h>
#include "lanes.h"
#include "wide_lanes.h"
#include "phase.h"
#include "sine.h"
#include "wavetable_read.h"

/* The helpers below pass eight-lane vectors by value; they are all static
 * and inlined, so no calling convention is at stake. */
#pragma GCC diagnostic ignored "-Wpsabi"

enum { WIDE = KV_WIDE };
_Static_assert((int)KV_UNISON_ROW == (int)WIDE, "a row of unison oscillators is a vector");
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

/* The parts' oscillators side by side, the first part's from lane 0; lanes
 * no oscillator uses run at rest. */
LANE_HELPER lanes lanes_start(const kv_unison_part *parts, const int count, float rate)
{
    lanes s;
    kv_f8 first = { 0 };
    for (int k = 0; k < WIDE; k++) {
        s.detune[k] = 1.0f;
        s.phase[k] = s.vib[k] = s.vib_step[k] = 0.0f;
        int second = count == 2 && k >= parts[0].n;
        const kv_unison_part *part = &parts[second];
        const kv_tone *t = part->t;
        int n = part->n, j = second ? k - parts[0].n : k;
        if (j >= n)
            continue;
        float half = (float)((n - 1) / 2 + 1);
        float r = j == 0 ? 0.0f : (float)((j + 1) / 2) / half * (j % 2 ? 1.0f : -1.0f);
        r += 0.15f * t->uni_spread[j];
        /* 0.000578 per cent: the slope of 2^(c / 1200) at 0 */
        s.detune[k] = 1.0f + r * part->w->detune * 0.000578f;
        s.phase[k] = t->uni_phase[j];
        s.vib_step[k] = t->uni_vib_rate[j] / rate;
        s.vib[k] = t->uni_vib_phase[j];
        first[k] = wrap_unit(t->uni_vib_phase[j] + s.vib_step[k]);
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
 * twice, and the common case without cross-modulation skips the test. With
 * two parts (never moved) the second part's lanes take its own steps, table
 * and blend; each lane's arithmetic is the same as alone. */
LANE_HELPER void slice_rows(lanes *s, const kv_unison_part *parts, const int count,
                            const float *offset, int m, const int moved, const int low_half,
                            kv_f8 *y)
{
    const float *inc_a = parts[0].inc, *inc_b = parts[count - 1].inc;
    const kv_span *span_a = parts[0].span, *span_b = parts[count - 1].span;
    /* The lanes of the second part, as a mask and as 1 (else 0). A
     * per-lane factor is taken as both parts' products and a choice: the
     * same value as one product, and no float broadcast in the loop. */
    const kv_i8 in_b = (kv_i8){ 0, 1, 2, 3, 4, 5, 6, 7 } >= (count == 2 ? parts[0].n : WIDE);
    const kv_i8 one_b = -in_b, one_a = 1 - one_b;
    for (int i = 0; i < m; i++) {
        /* A step stays below 0.52 of a cycle: one subtraction wraps. The
         * wrapped value is chosen rather than a 1 or 0 subtracted, so that
         * the next sample waits on three operations instead of five. */
        kv_f8 speed = s->detune + 0.0022f * s->vs;
        kv_f8 step = inc_a[i] * speed;
        if (count == 2)
            step = select8(in_b, inc_b[i] * speed, step);
        kv_f8 p = s->phase + step;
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
        const float *t = span_a->low[i];
        if (count == 2) {
            /* Every level of every shape lies in one block of tables: all
             * lanes read from the lower of the two tables, each part's
             * moved on by the distance to its own. */
            const float *tb = span_b->low[i], *base = t < tb ? t : tb;
            whole += (int)(t - base) * one_a + (int)(tb - base) * one_b;
            t = base;
        }
        unsigned at[WIDE];
        memcpy(at, &whole, sizeof at);
        kv_f8 c0, c1, c2, c3;
        pairs8(t, at, &c0, &c1, low_half);
        pairs8(t + KV_TABLE_STRIDE, at, &c2, &c3, low_half);
        kv_f8 lo = c0 + (c1 - c0) * frac, hi = c2 + (c3 - c2) * frac;
        kv_f8 rise = hi - lo, blended = rise * span_a->blend[i];
        if (count == 2)
            blended = select8(in_b, rise * span_b->blend[i], blended);
        y[i] = lo + blended;
    }
}

/* The slice's rows for count parts (1, or 2 without offset), each variant
 * of the loop built with its choices as constants. */
LANE_HELPER void rows_of(lanes *s, const kv_unison_part *parts, const int count,
                         const float *offset, int m, kv_f8 *y)
{
    int moved = 0, used = 0;
    for (int i = 0; count == 1 && i < m; i++)
        moved |= offset[i] != 0.0f;
    for (int p = 0; p < count; p++)
        used += parts[p].n;
    /* Up to four oscillators (the common three) read half the table pairs. */
    int half = used <= WIDE / 2;
    if (count == 2 && half)
        slice_rows(s, parts, 2, NULL, m, 0, 1, y);
    else if (count == 2)
        slice_rows(s, parts, 2, NULL, m, 0, 0, y);
    else if (moved && half)
        slice_rows(s, parts, 1, offset, m, 1, 1, y);
    else if (moved)
        slice_rows(s, parts, 1, offset, m, 1, 0, y);
    else if (half)
        slice_rows(s, parts, 1, offset, m, 0, 1, y);
    else
        slice_rows(s, parts, 1, offset, m, 0, 0, y);
}

LANE_HELPER void unison_lanes(const kv_unison_part *parts, const int count, const float *offset,
                              int m, float rate)
{
    lanes s = lanes_start(parts, count, rate);
    kv_f8 y[KV_SLICE];
    rows_of(&s, parts, count, offset, m, y);

    for (int p = 0, from = 0; p < count; from += parts[p].n, p++)
        for (int j = 0; j < parts[p].n; j++) {
            parts[p].t->uni_phase[j] = s.phase[from + j];
            parts[p].t->uni_vib_phase[j] = s.vib[from + j];
        }

    /* Eight samples at a time: turned so that each lane is a sample, each
     * part's oscillators add in order. */
    int rows = (m + WIDE - 1) / WIDE * WIDE;
    memset(y + m, 0, sizeof(kv_f8) * (size_t)(rows - m));
    float gain[2];
    for (int p = 0; p < count; p++)
        gain[p] = sqrtf((float)parts[p].n);
    for (int i = 0; i < rows; i += WIDE) {
        kv_f8 col[WIDE];
        transpose8(y + i, col);
        for (int p = 0, from = 0; p < count; from += parts[p].n, p++) {
            kv_f8 sum = (kv_f8){ 0 } + col[from];
            for (int j = 1; j < parts[p].n; j++)
                sum += col[from + j];
            kv_f8 scaled = sum / gain[p] * 0.85f;
            memcpy(parts[p].out + i, &scaled, sizeof(float) * (size_t)(m - i < WIDE ? m - i : WIDE));
        }
    }
}

/* One part, or two packed; the kernel for each instruction set. */
LANE_HELPER void unison_parts(const kv_unison_part *parts, int count, const float *offset, int m,
                              float rate)
{
    if (count == 2)
        unison_lanes(parts, 2, NULL, m, rate);
    else
        unison_lanes(parts, 1, offset, m, rate);
}

static void parts_portable(const kv_unison_part *parts, int count, const float *offset, int m,
                           float rate)
{
    unison_parts(parts, count, offset, m, rate);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define AVX2_BUILD 1
__attribute__((target("avx2")))
static void parts_avx2(const kv_unison_part *parts, int count, const float *offset, int m,
                       float rate)
{
    unison_parts(parts, count, offset, m, rate);
}
#endif

static void parts_run(const kv_unison_part *parts, int count, const float *offset, int m,
                      float rate)
{
#ifdef AVX2_BUILD
    if (wide_lanes()) {
        parts_avx2(parts, count, offset, m, rate);
        return;
    }
#endif
    parts_portable(parts, count, offset, m, rate);
}

void unison_run(kv_tone *t, const kv_wave *w, int n, const float *inc, const kv_span *span,
                const float *offset, int m, float rate, float *out)
{
    kv_unison_part part = { t, w, n, inc, span, out };
    parts_run(&part, 1, offset, m, rate);
}

void unison_portable(kv_tone *t, const kv_wave *w, int n, const float *inc, const kv_span *span,
                     const float *offset, int m, float rate, float *out)
{
    kv_unison_part part = { t, w, n, inc, span, out };
    parts_portable(&part, 1, offset, m, rate);
}

void unison_pair_run(const kv_unison_part pair[2], int m, float rate)
{
    parts_run(pair, 2, NULL, m, rate);
}

void unison_pair_portable(const kv_unison_part pair[2], int m, float rate)
{
    parts_portable(pair, 2, NULL, m, rate);
}
