/* The transients of many tones in vector lanes: a lane per tone, its
 * generator stepped once or twice per sample (breath first), its bands
 * stepped and added in the order wave_run adds them. A lane's operations
 * are the scalar ones, so the output is the same to the bit. */
#include "noise_lanes.h"

#include "lanes.h"
#include "wide_lanes.h"

#pragma GCC diagnostic ignored "-Wpsabi"

typedef unsigned kv_u8 __attribute__((vector_size(32)));

enum { GROUPS = KV_TONE_LANES / KV_WIDE };

/* xorshift32 and rng_value, lane by lane. */
LANE_HELPER kv_u8 xorshift8(kv_u8 x)
{
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

LANE_HELPER kv_f8 draw_value(kv_u8 x)
{
    return __builtin_convertvector((kv_i8)(x >> 8), kv_f8) * (1.0f / 8388608.0f) - 1.0f;
}

/* band_run's coefficients, a lane per tone. */
typedef struct band8 {
    kv_f8 b1, b2, bx, s11, s12, s1x, s21, s22, s2x;
} band8;

LANE_HELPER void band_set(band8 *c, int j, const kv_band *one)
{
    c->b1[j] = one->b1;
    c->b2[j] = one->b2;
    c->bx[j] = one->bx;
    c->s11[j] = one->s11;
    c->s12[j] = one->s12;
    c->s1x[j] = one->s1x;
    c->s21[j] = one->s21;
    c->s22[j] = one->s22;
    c->s2x[j] = one->s2x;
}

LANE_HELPER kv_f8 band_run8(const band8 *c, kv_f8 x, kv_f8 *s1, kv_f8 *s2)
{
    kv_f8 a = *s1, z = *s2;
    *s1 = c->s11 * a + c->s12 * z + c->s1x * x;
    *s2 = c->s21 * a + c->s22 * z + c->s2x * x;
    return c->b1 * a + c->b2 * z + c->bx * x;
}

/* A vector of tones: which transients sound, their gains, bands and states,
 * and the generators. Lanes without a tone sound nothing. */
typedef struct noise_group {
    kv_i8 breath, attack, both;
    kv_f8 breath_gain, attack_gain;
    band8 breath_band, attack_band;
    kv_f8 breath_s1, breath_s2, attack_s1, attack_s2;
    kv_u8 rng;
} noise_group;

LANE_HELPER noise_group noise_load(const kv_lane_batch *batch, int first)
{
    noise_group l;
    memset(&l, 0, sizeof l);
    for (int j = 0; j < KV_WIDE && first + j < batch->count; j++) {
        const kv_tone *t = batch->tone[first + j];
        const kv_transients *b = batch->bands[first + j];
        l.breath[j] = b->breath ? -1 : 0;
        l.attack[j] = b->attack ? -1 : 0;
        l.breath_gain[j] = b->breath_gain;
        l.attack_gain[j] = b->attack_gain;
        band_set(&l.breath_band, j, &b->breath_band);
        band_set(&l.attack_band, j, &b->attack_band);
        l.breath_s1[j] = t->noise_band;
        l.breath_s2[j] = t->noise_low;
        l.attack_s1[j] = t->attack_band;
        l.attack_s2[j] = t->attack_low;
        l.rng[j] = t->rng;
    }
    l.both = l.breath & l.attack;
    return l;
}

LANE_HELPER void noise_store(const noise_group *l, const kv_lane_batch *batch, int first)
{
    for (int j = 0; j < KV_WIDE && first + j < batch->count; j++) {
        kv_tone *t = batch->tone[first + j];
        const kv_transients *b = batch->bands[first + j];
        t->rng = l->rng[j];
        if (b->breath) {
            t->noise_band = l->breath_s1[j];
            t->noise_low = l->breath_s2[j];
        }
        if (b->attack) {
            t->attack_band = l->attack_s1[j];
            t->attack_low = l->attack_s2[j];
        }
    }
}

/* One sample: the breath takes the first draw; the attack the second where
 * both sound, else the first. With breath or attack a constant 0, no lane
 * of the vector has that transient and its work falls away. */
LANE_HELPER kv_f8 noise_sample(noise_group *l, kv_f8 y, const int breath, const int attack)
{
    kv_u8 first = xorshift8(l->rng), last = first;
    if (breath && attack)
        last = (kv_u8)select8(l->both, (kv_f8)xorshift8(first), (kv_f8)first);
    l->rng = last;
    if (breath) {
        kv_f8 b = band_run8(&l->breath_band, draw_value(first), &l->breath_s1, &l->breath_s2);
        y = select8(l->breath, y + l->breath_gain * b, y);
    }
    if (attack) {
        kv_f8 a = band_run8(&l->attack_band, draw_value(last), &l->attack_s1, &l->attack_s2);
        y = select8(l->attack, y + l->attack_gain * a, y);
    }
    return y;
}

LANE_HELPER void noise_slice(const kv_lane_batch *batch, int m, const int groups, const int breath,
                             const int attack)
{
    noise_group l[GROUPS];
    kv_f8 rows[GROUPS][KV_SLICE];
    for (int k = 0; k < groups; k++) {
        l[k] = noise_load(batch, k * KV_WIDE);
        rows_from_tones(batch->io + k * KV_WIDE, batch->count - k * KV_WIDE, m, rows[k]);
    }
    for (int i = 0; i < m; i++)
        for (int k = 0; k < groups; k++)
            rows[k][i] = noise_sample(&l[k], rows[k][i], breath, attack);
    for (int k = 0; k < groups; k++) {
        rows_to_tones(batch->io + k * KV_WIDE, batch->count - k * KV_WIDE, m, rows[k]);
        noise_store(&l[k], batch, k * KV_WIDE);
    }
}

LANE_HELPER void noise_kinds(const kv_lane_batch *batch, int m, const int breath, const int attack)
{
    if (batch->count > KV_WIDE)
        noise_slice(batch, m, 2, breath, attack);
    else
        noise_slice(batch, m, 1, breath, attack);
}

/* Attacks sound only for a moment after a note starts: most runs have
 * none, and are built apart. */
LANE_HELPER void noise_run(const kv_lane_batch *batch, int m)
{
    int breath = 0, attack = 0;
    for (int j = 0; j < batch->count; j++) {
        breath |= batch->bands[j]->breath;
        attack |= batch->bands[j]->attack;
    }
    if (!attack)
        noise_kinds(batch, m, 1, 0);
    else if (!breath)
        noise_kinds(batch, m, 0, 1);
    else
        noise_kinds(batch, m, 1, 1);
}

WIDE_LANES_KERNEL(noise_lanes, KV_TONE_LANES, noise_run)
