/* The amplifier of a tone (level, velocity, envelope curve, key bias,
 * tremolo, analog wobble, controller level) and its pan gains. */
#include "voices.h"
#include "clamp.h"
#include "memo.h"
#include "param_read.h"
#include "velo_sens.h"

#include <math.h>

/* PAN KEY FOLLOW in percent, by choice index. */
static const float PKF[15] = {
    -100, -70, -50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 70, 100
};

enum { BIAS_LOWER, BIAS_UPPER, BIAS_BOTH };
enum { PAN_FIXED, PAN_RANDOM, PAN_ALT_L, PAN_ALT_R };

/* The envelope as gain: 48 dB over the envelope's range, 1 at the top, and
 * a straight line to 0 over the bottom 4 % so that it reaches silence. */
static float env_gain(float env)
{
    if (env <= 0.0f)
        return 0.0f;
    float a = powf(10.0f, -2.4f * (1.0f - env));
    return env < 0.04f ? a * env / 0.04f : a;
}

static float db_gain(float db)
{
    return powf(10.0f, db / 20.0f);
}

void amp_terms(const kv_engine *e, int tone, kv_tone_terms *k)
{
    float level = tone_param(e, tone, KV_TP_TVA_LEVEL);
    k->level = level * level;
    k->tva_velo = tone_param(e, tone, KV_TP_TVA_VELO);
    k->bias_point = floorf(127.0f * tone_param(e, tone, KV_TP_BIAS_POINT) + 0.5f);
    k->bias_dir = step_index(tone_param(e, tone, KV_TP_BIAS_DIR), 3, BIAS_UPPER);
    k->bias_steps = step_index(tone_param(e, tone, KV_TP_BIAS_LEVEL), 21, 10) - 10;
    for (int j = 0; j < 2; j++)
        k->lfo_tva[j] = 2.0f * (tone_param(e, tone, (j ? KV_TP_LFO2_WAVEFORM : KV_TP_LFO1_WAVEFORM) + LFO_TVA) - 0.5f);
    k->wobble_depth = 0.13f * e->params[KV_P_ANALOG_FEEL];
    k->pan_mode = step_index(tone_param(e, tone, KV_TP_PAN_MODE), 4, PAN_FIXED);
    k->pan = 2.0f * (tone_param(e, tone, KV_TP_PAN) - 0.5f);
    k->pan_kf = PKF[step_index(tone_param(e, tone, KV_TP_PAN_KF), 15, 7)] / 100.0f;
    k->patch_pan = 2.0f * (e->params[KV_P_PATCH_PAN] - 0.5f);
}

/* Key bias as a gain: BIAS LEVEL steps of 1.5 dB per octave away from the
 * bias point on the chosen side, within -60 .. +12 dB. */
static float bias_gain(const kv_tone_terms *k, kv_tone *t, int note)
{
    float octaves = ((float)note - k->bias_point) / 12.0f;
    float kept;
    switch (k->bias_dir) {
    case BIAS_LOWER: kept = octaves < 0.0f ? -octaves : 0.0f; break;
    case BIAS_UPPER: kept = octaves > 0.0f ? octaves : 0.0f; break;
    default: kept = fabsf(octaves); break;
    }
    int steps = k->bias_steps;
    if (!(kept > 0.0f) || steps == 0)
        return 1.0f;
    float db = fmaxf(-60.0f, fminf(12.0f, 1.5f * (float)steps * kept));
    return memo_call(&t->memo[MEMO_BIAS], db_gain, db);
}

void tone_amp(kv_voice *v, int tone, const kv_tone_terms *k, const kv_mods *m)
{
    kv_tone *t = &v->tones[tone];
    if (!memo_holds(&t->memo[MEMO_AMP], t->aenv.value))
        memo_keep(&t->memo[MEMO_AMP], t->aenv.value, env_gain(t->aenv.value), 0.0f);
    float g = k->level * t->memo[MEMO_AMP].value[0] * velo_sens(k->tva_velo, m->vc)
            * fmaxf_inline(0.0f, m->level) * t->velo_level * t->level_scale * bias_gain(k, t, v->note);
    for (int j = 0; j < 2; j++)
        g *= fmaxf_inline(0.0f, 1.0f + 0.9f * (k->lfo_tva[j] + m->a_lfo[j]) * m->lfo[j]);
    float wobble = v->wobble_from + (v->wobble_to - v->wobble_from) * v->drift_phase;
    g *= 1.0f + k->wobble_depth * wobble;
    if (!(g == g))
        g = 0.0f;
    t->amp_prev = t->amp;
    t->amp = g;
    t->level = g;
}

void tone_pan(kv_voice *v, int tone, const kv_tone_terms *k)
{
    kv_tone *t = &v->tones[tone];
    float s = k->pan_mode == PAN_FIXED ? k->pan : t->pan_offset;
    /* At +100 % the position crosses fully over 32 semitones either side of E4. */
    s += k->pan_kf * ((float)v->note - 64.0f) / 32.0f;
    s += k->patch_pan;
    s = fmaxf_inline(-1.0f, fminf_inline(1.0f, s));
    /* Equal power, 1 on both sides at the centre. */
    if (!memo_holds(&t->memo[MEMO_PAN], s)) {
        float angle = (s + 1.0f) * (float)KV_PI / 4.0f;
        memo_keep(&t->memo[MEMO_PAN], s, 1.4142f * cosf(angle), 1.4142f * sinf(angle));
    }
    t->pan_left = t->memo[MEMO_PAN].value[0];
    t->pan_right = t->memo[MEMO_PAN].value[1];
}
