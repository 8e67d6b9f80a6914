/* Modal partials: tuned percussion as banks of decaying sines, set up per
 * stroke from the partial sets below. */
#include "generators.h"

#include <math.h>
#include "lanes.h"

/* ratio, amplitude, decay (s) */
static const kv_partial PT_MARIMBA[] = { {1, 1, 0.9f}, {3.93f, 0.35f, 0.18f}, {9.2f, 0.12f, 0.05f}, {16, 0.05f, 0.02f} };
/* Partials need not be in ratio order: modal_fire brightens each one by its own ratio (here 4 and
   2, both above 1.5), not by its place in the table. */
static const kv_partial PT_VIBE[] = { {1, 1, 3.5f}, {4, 0.42f, 1}, {10, 0.12f, 0.25f}, {2, 0.04f, 0.6f} };
static const kv_partial PT_XYLO[] = { {1, 1, 0.35f}, {3, 0.5f, 0.12f}, {6, 0.22f, 0.05f}, {9.6f, 0.1f, 0.02f} };
static const kv_partial PT_GLOCK[] = { {1, 1, 2.8f}, {2.71f, 0.45f, 1.2f}, {5.15f, 0.25f, 0.5f}, {8.43f, 0.12f, 0.2f} };
static const kv_partial PT_CELESTA[] = { {1, 1, 1.6f}, {2, 0.18f, 0.6f}, {3.98f, 0.12f, 0.3f}, {7.1f, 0.06f, 0.1f} };
/* Eight partials; modal_fire keeps only the first KV_PARTIALS of them, so if that is below eight
   the last ones never sound. */
static const kv_partial PT_BELL[] = { {0.5f, 0.55f, 9}, {1, 1, 5}, {1.19f, 0.6f, 3.6f}, {1.5f, 0.45f, 3},
                                      {2, 0.4f, 2.2f}, {2.52f, 0.28f, 1.5f}, {2.67f, 0.22f, 1.2f},
                                      {3.37f, 0.15f, 0.7f} };
static const kv_partial PT_TUBULAR[] = { {1, 1, 6}, {2.76f, 0.6f, 3.5f}, {5.4f, 0.35f, 1.5f}, {8.93f, 0.2f, 0.6f},
                                         {13.3f, 0.1f, 0.25f} };
static const kv_partial PT_STEEL[] = { {1, 1, 1.3f}, {2, 0.55f, 0.9f}, {3, 0.25f, 0.4f}, {4.95f, 0.2f, 0.2f},
                                       {1.5f, 0.1f, 0.5f} };
static const kv_partial PT_KALIMBA[] = { {1, 1, 1.1f}, {5.9f, 0.3f, 0.08f}, {13, 0.12f, 0.03f} };
static const kv_partial PT_CAN[] = { {1, 1, 0.5f}, {1.47f, 0.8f, 0.35f}, {2.09f, 0.7f, 0.3f}, {2.56f, 0.5f, 0.25f},
                                     {3.39f, 0.4f, 0.18f}, {4.17f, 0.3f, 0.12f}, {5.24f, 0.25f, 0.08f} };
static const kv_partial PT_TINE[] = { {1, 1, 3.8f}, {2, 0.08f, 1.5f}, {7, 0.3f, 0.12f}, {14.3f, 0.35f, 0.04f} };
/* The last partial sits at 1.007 times the note, beside the first: at 261.6 Hz the pair is 1.83 Hz
   apart. */
static const kv_partial PT_GAMELAN[] = { {1, 1, 4.5f}, {1.52f, 0.5f, 3}, {2.77f, 0.4f, 1.8f}, {3.92f, 0.3f, 1},
                                         {5.48f, 0.15f, 0.5f}, {1.007f, 0.6f, 4.5f} };
static const kv_partial PT_CRYSTAL[] = { {1, 1, 4}, {3, 0.3f, 2}, {4.12f, 0.4f, 1.6f}, {7, 0.3f, 0.9f},
                                         {10.3f, 0.22f, 0.5f}, {13, 0.15f, 0.3f} };

/* The count comes from sizeof, so the argument must be the array itself; through a pointer it
   would be wrong. */
#define PSET(table) { table, (int)(sizeof(table) / sizeof((table)[0])) }

/* Indexed by the wave's sub; modal_fire plays entry 0 for any sub at or past KV_NPSETS. */
const kv_pset PSETS[KV_NPSETS] = {
    PSET(PT_MARIMBA), PSET(PT_VIBE), PSET(PT_XYLO), PSET(PT_GLOCK), PSET(PT_CELESTA),
    PSET(PT_BELL), PSET(PT_TUBULAR), PSET(PT_STEEL), PSET(PT_KALIMBA), PSET(PT_CAN),
    PSET(PT_TINE), PSET(PT_GAMELAN), PSET(PT_CRYSTAL),
};

/* A stroke: harder strokes brighten the upper partials (those above 1.5 times
 * the note), lower notes ring longer (decay times scale with (261.6 / f)^0.55). */
void modal_fire(kv_tone *t, const kv_wave *w, float f_fire, float velocity, float rate)
{
    const kv_pset *set = &PSETS[w->sub < KV_NPSETS ? w->sub : 0];
    /* Velocity 1 gives 1.2 and brightens; velocity 0 gives 0.45 and dulls. */
    float hardness = 0.75f * velocity + 0.45f;
    float f = fmaxf(f_fire, 30.0f);
    /* The 30 Hz floor bounds the scale: 65.4 Hz rings 4^0.55, about 2.14 times longer than 261.6
       Hz. */
    float length = w->p1 * powf(261.6f / f, 0.55f);
    int n = set->count < KV_PARTIALS ? set->count : KV_PARTIALS;
    for (int i = 0; i < n; i++) {
        const kv_partial *p = &set->partials[i];
        /* The 3 ms floor keeps the decay factor below from collapsing to 0 for a zero or tiny
           decay. */
        float seconds = fmaxf(0.003f, p->decay * length);
        t->part_phase[i] = 0.25f * (float)i;
        t->part_ratio[i] = p->ratio;
        /* Ratio 3.93, amp 0.35: exponent 1.98, so hardness 0.45 gives 0.072 and hardness 1.2 gives
           0.50. */
        t->part_amp[i] = p->amp * (p->ratio > 1.5f ? powf(hardness, 0.25f * p->ratio + 1.0f) : 1.0f);
        t->part_level[i] = 1.0f;
        /* The per-sample factor: level falls to 1/e after seconds × rate samples (0.9 s at 48 kHz:
           43200). */
        t->part_decay[i] = expf(-1.0f / (seconds * rate));
    }
    /* modal_run reads only these n partials; older entries past n are ignored. */
    t->part_count = n;
}

/* Partials at or above 0.24 cycles per sample are skipped: they would alias.
 * The partials run side by side in lanes (a skipped one keeps its phase and
 * level and adds nothing); the sum per sample adds them in partial order. */
void modal_run(kv_tone *t, const float *inc, const float *offset, int m, float *out)
{
    enum { GROUPS = (KV_PARTIALS + KV_LANES - 1) / KV_LANES };
    int n = t->part_count < KV_PARTIALS ? t->part_count : KV_PARTIALS;
    /* Lanes past n are loaded as zeros: zero amp and level, so they add nothing. */
    int groups = (n + KV_LANES - 1) / KV_LANES;
    kv_f4 ratio[GROUPS], amp[GROUPS], decay[GROUPS], phase[GROUPS], level[GROUPS];
    for (int g = 0; g < groups; g++) {
        for (int l = 0; l < KV_LANES; l++) {
            int k = g * KV_LANES + l;
            int on = k < n;
            ratio[g][l] = on ? t->part_ratio[k] : 0.0f;
            amp[g][l] = on ? t->part_amp[k] : 0.0f;
            decay[g][l] = on ? t->part_decay[k] : 0.0f;
            phase[g][l] = on ? t->part_phase[k] : 0.0f;
            level[g][l] = on ? t->part_level[k] : 0.0f;
        }
    }
    for (int i = 0; i < m; i++) {
        float sum = 0.0f;
        for (int g = 0; g < groups; g++) {
            kv_f4 s = inc[i] * ratio[g];
            /* A skipped lane keeps its phase and level untouched until the step falls back below
               0.24. */
            kv_i4 live = s < 0.24f;
            /* phase in 0..1 plus a step below 0.24: one subtraction wraps */
            kv_f4 p = phase[g] + s;
            /* phase < 1 and step < 0.24 give p < 1.24, so one subtraction returns it to 0..1. */
            p -= ones_where(p >= 1.0f);
            phase[g] = select4(live, p, phase[g]);
            level[g] = select4(live, level[g] * decay[g], level[g]);
            /* offset shifts only the sine read, not the stored phase. */
            kv_f4 y = select4(live, sin_turns4(phase[g] + offset[i]) * amp[g] * level[g], (kv_f4){ 0 });
            /* Lanes are added one by one so the sum keeps partial order, sample after sample. */
            for (int l = 0; l < KV_LANES; l++)
                sum += y[l];
        }
        out[i] = 0.8f * sum;
    }
    /* Only the n real partials go back to the tone; padded lanes are dropped. */
    for (int k = 0; k < n; k++) {
        t->part_phase[k] = phase[k / KV_LANES][k % KV_LANES];
        t->part_level[k] = level[k / KV_LANES][k % KV_LANES];
    }
}
