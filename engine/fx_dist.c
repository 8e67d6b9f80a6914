/* Distortion: a pre-filter per type, the shape at twice the host rate with
 * an anti-alias low-pass, a tone low-pass and a level that keeps the loudness
 * roughly even over the drive range. */
#include "fx_internal.h"
#include "biquad.h"
#include "clamp.h"

/* Per DIST TYPE: MELLOW DRIVE, OVERDRIVE, CRY DRIVE, MELLOW DIST,
 * LIGHT DIST, FAT DIST, FUZZ DIST. */
static const float DS_GAIN[7] = { 18, 45, 40, 80, 60, 110, 260 };
static const float DS_TONE[7] = { 3200, 6000, 4800, 3000, 7500, 4200, 5200 };   /* Hz */
enum { DS_CRY = 2, DS_FAT = 5, DS_FUZZ = 6 };

void distortion_prepare(kv_fx *fx, int type)
{
    float r = fx->sample_rate;
    switch (type) {
    case DS_CRY:  bq_set(&fx->ds_pre, BQ_PEAK, 1100.0f, 1.2f, 10.0f, r); break;
    case DS_FAT:  bq_set(&fx->ds_pre, BQ_LOWSHELF, 160.0f, 0.707f, 6.0f, r); break;
    case DS_FUZZ: bq_set(&fx->ds_pre, BQ_HIGHPASS, 120.0f, 0.707f, 0.0f, r); break;
    default:      bq_set(&fx->ds_pre, BQ_HIGHPASS, 40.0f, 0.707f, 0.0f, r); break;
    }
    bq_set(&fx->ds_tone, BQ_LOWPASS, DS_TONE[type], 0.75f, 0.0f, r);
    bq_set(&fx->ds_aa, BQ_LOWPASS, 0.42f * r, 0.6f, 0.0f, 2.0f * r);
    fx->ds_type_set = type;
}

float ds_shape(int type, float x)
{
    switch (type) {
    case 0: return tanhf(x);
    case 1: return tanhf(x + 0.25f) - 0.2449f;
    case 2: return 0.9f * tanhf(1.3f * x);
    case 3: return x / (fabsf(x) + 1.0f);
    case 4: return x / sqrtf(x * x + 1.0f);
    case 5: return tanhf(0.1f * x * x + x);
    default: {   /* 0.95 above 1, -0.65 below -1 */
        float c = clampf(x, -1.0f, 1.0f);
        return 0.25f * fabsf(c) + 0.8f * c - 0.1f;
    }
    }
}

void distortion(kv_fx *fx, const kv_fx_targets *t, float *sample, int channel)
{
    int type = clampi(t->ds_type, 0, 6);   /* the filters were set for it */
    float u = bq_run(&fx->ds_pre, *sample, channel);
    float g = 1.0f + t->ds_drive * t->ds_drive * DS_GAIN[type];
    /* two samples at twice the rate: the midpoint, then the sample itself */
    float mid = ds_shape(type, (fx->ds_prev[channel] + u) * 0.5f * g);
    bq_run(&fx->ds_aa, mid, channel);
    float y = bq_run(&fx->ds_aa, ds_shape(type, u * g), channel);
    fx->ds_prev[channel] = u;
    y = bq_run(&fx->ds_tone, y, channel);
    *sample = y * t->ds_level * 0.7f / (0.6f + 0.4f * tanhf(0.05f * g));
}
