/* Reading the band-limited wavetables: the table block's layout, the
 * per-slice span of a tone's level pair (table_span finds it once for all
 * its unison oscillators) and the reads through it. Engine code only. */
#ifndef KOVA_WAVETABLE_READ_H
#define KOVA_WAVETABLE_READ_H

#include "engine_state.h"

#include <math.h>

enum {
    KV_SHAPES = 42,
    KV_LEVELS = 11,
    KV_TABLE = 2048,          /* samples per cycle */
    /* Floats per level: the cycle, a guard copy of its first sample (so the
     * interpolation needs no wrap of its upper index), padding to 16 bytes. */
    KV_TABLE_STRIDE = KV_TABLE + 4
};

/* Per sample of a slice: the level below the tone's level and the blend
 * towards the level above (0 when that level is not read). */
typedef struct kv_span {
    const float *low[KV_SLICE];
    float blend[KV_SLICE];
} kv_span;

/* Linear interpolation within one level's cycle; pos is in 0..1, so the
 * index lies in 0..2047 and its neighbour at most on the guard. */
static inline float cycle_read(const float *t, float pos)
{
    float u = pos * (float)KV_TABLE;
    int e = (int)u;
    float a = t[e];
    return a + (t[e + 1] - a) * (u - (float)e);
}

/* Sample i of a span at a position anywhere (it wraps into the cycle; what
 * is not a number reads at 0). */
static inline float span_read(const kv_span *s, int i, float pos)
{
    if (!(pos >= 0.0f && pos < 1.0f)) {
        pos -= floorf(pos);
        if (!(pos >= 0.0f && pos < 1.0f))
            pos = 0.0f;
    }
    float y = cycle_read(s->low[i], pos);
    float blend = s->blend[i];
    if (blend > 0.0f)
        y += (cycle_read(s->low[i] + KV_TABLE_STRIDE, pos) - y) * blend;
    return y;
}

#endif
