/* CONTROL 1 and CONTROL 2: four slots each route the chosen controller to
 * pitch, filter, level or the LFOs of a tone. */
#include "voices.h"
#include "param_read.h"

#include <math.h>

enum {
    DEST_OFF, DEST_PITCH, DEST_CUTOFF, DEST_RES, DEST_LEVEL,
    DEST_P_LFO1, DEST_P_LFO2, DEST_F_LFO1, DEST_F_LFO2,
    DEST_A_LFO1, DEST_A_LFO2, DEST_LFO1_R, DEST_LFO2_R, DESTS
};

/* The sources are the FX CTRL sources: MOD, AFTER, EXP, BREATH, P.BEND, FOOT. */
enum { SRC_MOD = 0, SRC_AFTER = 1, SOURCES = 6 };

static void route(kv_mods *m, int dest, float a, float c)
{
    float b = a * c;
    switch (dest) {
    case DEST_PITCH: m->pitch += 12.0f * a * fabsf(a) * c; break;   /* finer near the centre */
    case DEST_CUTOFF: m->cut += 50.0f * b; break;                    /* +-5 octaves */
    case DEST_RES: m->res += b; break;
    case DEST_LEVEL: m->level *= 1.0f + b; break;
    case DEST_P_LFO1: m->p_lfo[0] += b; break;
    case DEST_P_LFO2: m->p_lfo[1] += b; break;
    case DEST_F_LFO1: m->f_lfo[0] += b; break;
    case DEST_F_LFO2: m->f_lfo[1] += b; break;
    case DEST_A_LFO1: m->a_lfo[0] += b; break;
    case DEST_A_LFO2: m->a_lfo[1] += b; break;
    case DEST_LFO1_R: m->rate_mul[0] *= exp2f(3.0f * b); break;   /* up to 8x */
    case DEST_LFO2_R: m->rate_mul[1] *= exp2f(3.0f * b); break;
    default: break;
    }
}

void routes_sum(const kv_engine *e, int tone, kv_mods *m)
{
    *m = (kv_mods){ .level = 1.0f, .rate_mul = { 1.0f, 1.0f } };
    for (int ctrl = 0; ctrl < 2; ctrl++) {
        int src_param = ctrl ? KV_P_CTRL_SRC2 : KV_P_CTRL_SRC1;
        int source = step_index(e->params[src_param], SOURCES, ctrl ? SRC_AFTER : SRC_MOD);
        float c = ctrl_value(e, source);
        int first = ctrl ? KV_TP_CTRL2_DEST1 : KV_TP_CTRL1_DEST1;
        for (int slot = 0; slot < 4; slot++) {
            int dest = choice_index(tone_param(e, tone, first + 2 * slot), DESTS, DEST_OFF);
            float a = 2.0f * (tone_param(e, tone, first + 2 * slot + 1) - 0.5f);
            route(m, dest, a, c);
        }
    }
}
