/* Band-limited wavetables: 42 single-cycle shapes, each in 11 levels of 2048
 * samples, computed once per process from additive recipes and read with a
 * blend of the two levels around a tone's pitch. */
#include "wavetables.h"
#include "wavetable_read.h"
#include "lanes.h"
#include "fft.h"
#include "once.h"

#include <math.h>
#include <string.h>
#include <stdint.h>
#include <stdlib.h>

/* Harmonics of every level stop below this, in Hz. */
#define KV_TOP_HZ 19000.0

/* Shape s, level j starts at float (s * 11 + j) * KV_TABLE_STRIDE. NULL until
 * built (or for good when the allocation failed: reads then come from
 * SILENCE). */
static float *tables;
static const float SILENCE[2 * KV_TABLE_STRIDE];
static kv_once tables_once = KV_ONCE_INIT;

/* 1 where each level is normalised to its own peak (the formant shapes, whose
 * timbre is fixed in Hz); 0 where all levels share level 0's gain. */
static const uint8_t FORMANT[KV_SHAPES] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   0, 0, 1, 0, 0, 0, 0, 1, 1, 1,
    1, 0, 0, 0, 1, 1, 1, 1, 1, 1,   1, 1, 1, 1, 1, 1, 1, 0, 0, 0,
    1, 1
};

typedef struct kv_formant { double centre, width, amp; } kv_formant;

static const kv_formant AAH[] = { {750, 110, 1}, {1200, 140, 0.7}, {2600, 220, 0.35}, {3400, 300, 0.12} };
static const kv_formant OOH[] = { {330, 80, 1}, {800, 110, 0.5}, {2400, 250, 0.12} };
static const kv_formant MMH[] = { {250, 90, 1}, {1900, 300, 0.05} };
static const kv_formant VOX_BELL[] = { {600, 120, 1}, {1050, 150, 0.6}, {2500, 250, 0.3} };

/* Fixed harmonic levels, from harmonic 1 up; 0 above the list. */
static const double ORGAN_1[] = { 1, 0.8, 0.6, 0.5, 0.3, 0.3, 0, 0.4 };
static const double ORGAN_2[] = { 1, 0.3, 0.9, 0.2, 0, 0.25 };
static const double BELL_WAVE[] = { 1, 0.6, 0, 0.5, 0.2, 0.35, 0, 0, 0.25, 0, 0.2, 0, 0, 0.15,
                                    0, 0, 0, 0, 0.1 };
static const double METAL_WAVE[] = { 0.4, 0, 0, 0, 0.7, 0, 0.6, 0, 0, 0, 0.8, 0, 0.5, 0, 0, 0,
                                     0.6, 0, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 0, 0.4, 0, 0.3, 0,
                                     0, 0, 0, 0, 0.3 };
static const double GLASS_WAVE[] = { 1, 0, 0.2, 0.5, 0, 0, 0.35, 0, 0, 0.3, 0, 0, 0.25, 0, 0,
                                     0, 0.2 };
static const double FLUTE[] = { 1, 0.38, 0.14, 0.06 };
static const double BOWED_GLASS[] = { 1, 0.12, 0.35, 0, 0.2, 0, 0, 0.1 };

#define COUNT(a) ((int)(sizeof(a) / sizeof((a)[0])))

static double listed(const double *levels, int count, int n)
{
    return n <= count ? levels[n - 1] : 0.0;
}

/* A bell-shaped peak: exp(-((u - centre) / width)^2). */
static double peak(double u, double centre, double width)
{
    double d = (u - centre) / width;
    return exp(-d * d);
}

/* The formant amplitude of harmonic n at x Hz. */
static double vowel(const kv_formant *set, int count, double x, double n, double power)
{
    double sum = 0.0;
    for (int i = 0; i < count; i++)
        sum += set[i].amp * peak(x, set[i].centre, set[i].width);
    return sum / pow(n, power) + 0.08 / n;
}

/* Shape 37's "random" harmonics: fixed hashes of n, 0..1. */
static double hash_unit(uint32_t h)
{
    return (double)(h >> 8) / 16777216.0;
}

/* Amplitude of harmonic n (at x Hz) of a shape; *phase gets its phase in
 * radians (left 0 by most shapes). */
static double recipe(int shape, int n, double x, double *phase)
{
    const double pi = KV_PI;
    int even = n % 2 == 0;
    double dn = n;
    switch (shape) {
    case 0: return 1.0 / dn;
    case 1: return even ? 0.0 : 1.0 / dn;
    case 2: *phase = pi / 2; return sin(dn * pi / 4) / dn;
    case 3: *phase = pi / 2; return sin(dn * pi / 8) / dn;
    case 4: return even ? 0.0 : (n % 4 == 1 ? 1.0 : -1.0) / (dn * dn);
    case 5: return n == 1 ? 1.0 : 0.0;
    case 6: return (1 + 0.45 * sin(0.73 * dn)) / dn + (n == 2 ? 0.25 : 0.0);
    case 7:
        *phase = even ? pi : 0.0;
        return (1 + 1.6 * peak(dn, 7, 2.5) + 0.8 * peak(dn, 15, 4)) / pow(dn, 0.75);
    case 8: return (1 + 1.2 * peak(dn, 4, 1.2)) * (even ? 0.35 : 1.0) / dn;
    case 9: return (peak(dn, 2.5, 1.2) + 0.4 + 0.5 * peak(dn, 9, 3)) * exp(-dn / 14);
    case 10: return (n & (n - 1)) == 0 ? 1.0 / sqrt(dn) : 0.04 / dn;
    case 11: return (n == 1 ? 1.0 : n % 3 == 0 ? 0.8 : 0.05) / pow(dn, 0.7);
    case 12: return fabs(sin(dn * pi / 7)) / pow(dn, 1.25) * (1 + 0.5 * peak(x, 3000, 1500));
    case 13: return (n == 2 ? 1.3 : 1.0) / pow(dn, 1.6);
    case 14: return listed(ORGAN_1, COUNT(ORGAN_1), n);
    case 15: return listed(ORGAN_2, COUNT(ORGAN_2), n);
    case 16: return (even ? 0.6 : 1.0) / pow(dn, 1.2) * (1 + 0.4 * peak(x, 1500, 700));
    case 17: {
        static const double low[] = { 1, 0.22, 0.1 };
        return 0.72 * peak(x, 2400, 900) / dn + (n <= 3 ? low[n - 1] : 0.02 / dn);
    }
    case 18: return fabs(sin(0.18 * dn * pi)) / dn * fmin(1.0, dn / 3) * (1 + peak(x, 2000, 1200));
    case 19:
        *phase = 0.4 * dn;
        return fabs(sin(dn * pi / 8.3) + 0.25) / pow(dn, 1.1) * (1 + 0.6 * peak(x, 900, 500))
               * exp(-x / 7000);
    case 20: return fabs(sin(0.11 * dn * pi)) / pow(dn, 0.75) * (1 + 0.7 * peak(x, 2500, 1300));
    case 21: return listed(BELL_WAVE, COUNT(BELL_WAVE), n);
    case 22: *phase = 1.3 * dn; return listed(METAL_WAVE, COUNT(METAL_WAVE), n);
    case 23: return listed(GLASS_WAVE, COUNT(GLASS_WAVE), n);
    case 24: *phase = 0.7 * dn * dn; return vowel(AAH, COUNT(AAH), x, dn, 0.35);
    case 25: *phase = 0.7 * dn * dn; return vowel(OOH, COUNT(OOH), x, dn, 0.3);
    case 26: *phase = 0.5 * dn * dn; return vowel(MMH, COUNT(MMH), x, dn, 0.8);
    case 27: return (1 + 1.3 * peak(x, 1300, 700) + 0.4 * peak(x, 3000, 900)) / pow(dn, 0.9);
    case 28: return (1 + 1.8 * peak(x, 1400, 600) + 0.8 * peak(x, 2800, 900)) / pow(dn, 0.7);
    case 29: return (1 + 1.2 * peak(x, 500, 250)) / pow(dn, 1.5);
    case 30:
        return (1 + 1.4 * peak(x, 650, 300) + 0.9 * peak(x, 1900, 600)) / pow(dn, 0.8)
               * (even ? 0.8 : 1.0);
    case 31: return n <= COUNT(FLUTE) ? FLUTE[n - 1] : 0.02 / dn;
    case 32: return (0.3 + 1.6 * peak(x, 1150, 400) + 0.7 * peak(x, 2900, 800)) / pow(dn, 0.6);
    case 33: return (even ? 0.07 : 1.0) / pow(dn, 0.9) * (1 + 0.6 * peak(x, 1500, 600));
    case 34:
        *phase = 0.9 * dn;
        return (1 + 0.6 * peak(x, 450, 200) + 0.5 * peak(x, 2500, 800)) / pow(dn, 1.05);
    case 35:
        *phase = 1.1 * dn;
        return (0.6 + 0.9 * peak(x, 500, 150) + 1.1 * peak(x, 2800, 700)
                + 0.5 * peak(x, 4500, 900)) / pow(dn, 0.9);
    case 36:
        *phase = 0.8 * dn;
        return (1 + peak(x, 250, 90) + 0.6 * peak(x, 1400, 500)) / dn;
    case 37: {
        uint32_t u = (uint32_t)n;
        double h1 = hash_unit(u * 93762557u - 287316438u);
        double h2 = hash_unit(228351873u - u * 401411623u);
        *phase = 2 * pi * h2;
        return (h1 + 0.2) / pow(dn, 0.6);
    }
    case 38: return n <= 40 ? (n % 3 == 0 ? 1.0 : 0.3) / pow(dn, 0.4) : 0.0;
    case 39: return peak(dn, 11, 1.5) + 0.15 / dn + 0.6 * peak(dn, 23, 2);
    case 40: return n <= COUNT(BOWED_GLASS) && BOWED_GLASS[n - 1] > 0 ? BOWED_GLASS[n - 1] : 0.01 / dn;
    case 41:
        *phase = 0.6 * dn * dn;
        return vowel(VOX_BELL, COUNT(VOX_BELL), x, dn, 0.4)
               + (n == 3 || n == 7 || n == 12 ? 0.35 : 0.0);
    default: return 0.0;
    }
}

/* One level's cycle from its harmonics, mean removed; returns its peak |t|. */
static double build_level(float *out, int shape, int level, double *re, double *im)
{
    double fundamental = 40.0 * (double)(1 << level);
    double centre = 0.7071 * fundamental;   /* geometric middle of the level's range */
    int harmonics = (int)(KV_TOP_HZ / fundamental);
    if (harmonics < 1) harmonics = 1;
    if (harmonics > KV_TABLE / 2 - 1) harmonics = KV_TABLE / 2 - 1;

    for (int k = 0; k < KV_TABLE; k++)
        re[k] = im[k] = 0.0;
    for (int n = 1; n <= harmonics; n++) {
        double phase = 0.0;
        double amp = recipe(shape, n, n * centre, &phase);
        /* A sin(theta + phase) is the real part of A e^(i(phase - pi/2)) e^(i theta). */
        re[n] = amp * cos(phase - KV_PI / 2);
        im[n] = amp * sin(phase - KV_PI / 2);
    }
    fft_synthesize(re, im, KV_TABLE);

    double mean = 0.0;
    for (int m = 0; m < KV_TABLE; m++)
        mean += re[m];
    mean /= KV_TABLE;
    double top = 0.0;
    for (int m = 0; m < KV_TABLE; m++) {
        double v = re[m] - mean;
        out[m] = (float)v;
        top = fmax(top, fabs(v));
    }
    return top;
}

/* Scales a level and sets its guard sample. */
static void scale(float *table, double gain)
{
    for (int m = 0; m < KV_TABLE; m++)
        table[m] = (float)(table[m] * gain);
    for (int m = KV_TABLE; m < KV_TABLE_STRIDE; m++)
        table[m] = table[0];
}

static void build_tables(void)
{
    float *block = malloc(sizeof(float) * (KV_SHAPES * KV_LEVELS + 1) * KV_TABLE_STRIDE);
    double *re = malloc(sizeof(double) * 2 * KV_TABLE);
    if (block == NULL || re == NULL) {
        free(block);
        free(re);
        return;   /* tables stay NULL: table_read answers silence */
    }
    double *im = re + KV_TABLE;
    for (int s = 0; s < KV_SHAPES; s++) {
        float *shape = block + (size_t)s * KV_LEVELS * KV_TABLE_STRIDE;
        double peaks[KV_LEVELS];
        for (int j = 0; j < KV_LEVELS; j++)
            peaks[j] = build_level(shape + j * KV_TABLE_STRIDE, s, j, re, im);
        for (int j = 0; j < KV_LEVELS; j++) {
            double p = FORMANT[s] ? peaks[j] : peaks[0];
            double target = FORMANT[s] ? 0.85 : 1.0;
            scale(shape + j * KV_TABLE_STRIDE, p > 0.0 ? target / p : 1.0);
        }
    }
    /* One level's worth of zeros after the last shape: a read of the level
     * above level 10 (weighted by a blend of 0) stays inside the block. */
    float *end = block + (size_t)KV_SHAPES * KV_LEVELS * KV_TABLE_STRIDE;
    for (int m = 0; m < KV_TABLE_STRIDE; m++)
        end[m] = 0.0f;
    free(re);
    tables = block;
}

void kv_waves_build(void)
{
    kv_call_once(&tables_once, build_tables);
}

kv_levels table_levels(int shape)
{
    if (shape < 0 || shape >= KV_SHAPES)
        shape = 0;
    if (tables == NULL)
        return (kv_levels){ SILENCE, 0 };   /* SILENCE has no levels */
    return (kv_levels){ tables + (size_t)shape * KV_LEVELS * KV_TABLE_STRIDE, KV_TABLE_STRIDE };
}

void table_span(int shape, const float *level, int m, kv_span *span)
{
    kv_levels levels = table_levels(shape);
    /* Four samples at a time in vector lanes: a level below 0 or not a
     * number reads level 0, above 10 level 10. */
    float at[KV_SLICE] = { 0 };
    for (int i = 0; i < m; i++)
        at[i] = level[i];
    int low[KV_SLICE];
    for (int i = 0; i < m; i += KV_LANES) {
        kv_f4 l;
        memcpy(&l, at + i, sizeof l);
        l = select4(l > 0.0f, l, (kv_f4){ 0 });
        l = select4(l < (float)(KV_LEVELS - 1), l, (kv_f4){ 0 } + (float)(KV_LEVELS - 1));
        kv_i4 d = __builtin_convertvector(l, kv_i4);
        kv_f4 blend = l - __builtin_convertvector(d, kv_f4);
        blend = select4((blend > 0.001f) & (d < KV_LEVELS - 1), blend, (kv_f4){ 0 });
        memcpy(low + i, &d, sizeof d);
        memcpy(span->blend + i, &blend, sizeof blend);
    }
    for (int i = 0; i < m; i++)
        span->low[i] = levels.first + (size_t)low[i] * (size_t)levels.stride;
}

float table_read(int shape, float level, float pos)
{
    kv_span span;
    table_span(shape, &level, 1, &span);
    return span_read(&span, 0, pos);
}
