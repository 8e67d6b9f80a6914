/* Single table oscillators of up to eight tones side by side.
 *
 * A tone's phase is a chain through the slice, one sample waiting on the
 * last; eight tones in a vector wait once for all. Each lane runs exactly
 * the operations of the tone's own run in their order: the step and level
 * moving linearly through the slice, the step held to 0..0.5, the phase
 * wrapped, the level held to 0..10 with a blend towards the level above
 * where it lies more than 0.001 above a whole level, and the linear
 * interpolation within each level's cycle.
 * On x86-64 the kernel is also built for AVX2 (without FMA, which would
 * round differently), taken where the processor has it. */
#include "table_lanes.h"

#include <string.h>
#include "lanes.h"
#include "wide_lanes.h"
#include "wavetables.h"

/* The helpers below pass eight-lane vectors by value; they are all static
 * and inlined, so no calling convention is at stake. */
#pragma GCC diagnostic ignored "-Wpsabi"

_Static_assert((int)KV_TABLE_LANES == (int)KV_WIDE, "a vector of tones");

LANE_HELPER kv_f8 join8(kv_f4 low, kv_f4 high)
{
    return __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7);
}

/* Each lane's neighbours at[j][0], at[j][1] as two vectors: the pairs are
 * loaded two to a quarter, then sorted within each half by one shuffle. */
LANE_HELPER void pairs_at(const float *const at[KV_WIDE], kv_f8 *first, kv_f8 *second)
{
    kv_f4 q[4];
    for (int k = 0; k < 4; k++) {
        float two[4];
        memcpy(two, at[2 * k], 2 * sizeof(float));
        memcpy(two + 2, at[2 * k + 1], 2 * sizeof(float));
        memcpy(&q[k], two, sizeof two);
    }
    kv_f8 even = join8(q[0], q[2]), odd = join8(q[1], q[3]);
    *first = __builtin_shufflevector(even, odd, 0, 2, 8, 10, 4, 6, 12, 14);
    *second = __builtin_shufflevector(even, odd, 1, 3, 9, 11, 5, 7, 13, 15);
}

/* The tones' moving step and level, phases and levels. Lanes without a
 * tone read silence at a standstill. */
typedef struct lanes {
    kv_f8 inc_from, inc_to, level_from, level_to, phase;
    const float *first[KV_WIDE];
    kv_i8 stride;
} lanes;

LANE_HELPER lanes lanes_load(const kv_lane_batch *batch)
{
    lanes l;
    for (int j = 0; j < KV_WIDE; j++) {
        const kv_tone *t = j < batch->count ? batch->tone[j] : NULL;
        kv_levels levels = table_levels(t ? batch->shape[j] : 0);
        l.inc_from[j] = t ? t->inc_prev : 0.0f;
        l.inc_to[j] = t ? t->inc : 0.0f;
        l.level_from[j] = t ? t->table_prev : 0.0f;
        l.level_to[j] = t ? t->table_level : 0.0f;
        l.phase[j] = t ? t->phase : 0.0f;
        l.first[j] = levels.first;
        l.stride[j] = levels.stride;
    }
    return l;
}

/* Where each lane reads at one sample: the level below its level, the
 * blend towards the level above and whether that is read. */
typedef struct span8 {
    const float *low[KV_WIDE];
    kv_f8 blend;
    kv_i8 upper;
    int any_upper;
} span8;

LANE_HELPER span8 span_at(const lanes *l, float x)
{
    kv_f8 zero = { 0 };
    kv_f8 level = l->level_from + (l->level_to - l->level_from) * x;
    level = select8(level > 0.0f, level, zero);
    level = select8(level < (float)(KV_LEVELS - 1), level, zero + (float)(KV_LEVELS - 1));
    kv_i8 whole = __builtin_convertvector(level, kv_i8);
    span8 s;
    s.blend = level - __builtin_convertvector(whole, kv_f8);
    s.upper = (s.blend > 0.001f) & (whole < KV_LEVELS - 1);
    s.any_upper = any_lane(s.upper);
    kv_i8 offset = whole * l->stride;
    for (int j = 0; j < KV_WIDE; j++)
        s.low[j] = l->first[j] + offset[j];
    return s;
}

/* Sample x = i / m of every lane, read through the span s. */
LANE_HELPER kv_f8 lanes_sample(lanes *l, const span8 *s, float x)
{
    kv_f8 zero = { 0 };
    kv_f8 inc = l->inc_from + (l->inc_to - l->inc_from) * x;
    inc = select8(inc > 0.0f, select8(inc < 0.5f, inc, zero + 0.5f), zero);
    /* From 0..1 a step of at most 0.5 wraps by one subtraction. */
    kv_f8 p = l->phase + inc;
    p = select8(p >= 1.0f, p - 1.0f, p);
    l->phase = p;

    kv_f8 u = p * (float)KV_TABLE;
    kv_i8 e = __builtin_convertvector(u, kv_i8);
    kv_f8 frac = u - __builtin_convertvector(e, kv_f8);
    const float *from[KV_WIDE];
    for (int j = 0; j < KV_WIDE; j++)
        from[j] = s->low[j] + e[j];
    kv_f8 a, b;
    pairs_at(from, &a, &b);
    kv_f8 y = a + (b - a) * frac;
    if (s->any_upper) {
        /* Level 10 and the silent cycle have a readable level above. */
        for (int j = 0; j < KV_WIDE; j++)
            from[j] += l->stride[j];
        pairs_at(from, &a, &b);
        kv_f8 above = a + (b - a) * frac;
        y = select8(s->upper, y + (above - y) * s->blend, y);
    }
    return y;
}

/* Where no lane's level moves (a held note), every sample's span is the
 * first's (from + 0 * x is from) and is found once. */
LANE_HELPER void lanes_run(const kv_lane_batch *batch, int m)
{
    lanes l = lanes_load(batch);
    int moving = !all_lanes(l.level_from == l.level_to);
    span8 held = span_at(&l, 0.0f);
    kv_f8 rows[KV_SLICE];
    for (int i = 0; i < m; i++) {
        float x = (float)i / (float)m;
        if (moving) {
            span8 s = span_at(&l, x);
            rows[i] = lanes_sample(&l, &s, x);
        } else {
            rows[i] = lanes_sample(&l, &held, x);
        }
    }
    for (int i = m; i < KV_SLICE; i++)   /* the last turn reads whole rows */
        rows[i] = (kv_f8){ 0 };
    rows_to_tones(batch->io, batch->count, m, rows);
    for (int j = 0; j < batch->count; j++)
        batch->tone[j]->phase = l.phase[j];
}

WIDE_LANES_KERNEL(table_lanes, KV_TABLE_LANES, lanes_run)
