/* Velocity curves, velocity sensitivity and the three envelopes of a tone:
 * times and levels from the parameters, and the segment runner. */
#include "voices.h"
#include "memo.h"
#include "param_read.h"

#include <math.h>

/* Parameter rows of one envelope. The pitch envelope has three times and
 * its levels L1, LS, L3 (bipolar); its L0 is the start level (row `start`). */
typedef struct env_rows {
    int time_velo, time_kf;
    int t[4];           /* -1: no such time */
    int l[4];           /* -1: fixed at 0 */
    int bipolar;
} env_rows;

static const env_rows ENV_ROWS[3] = {
    /* pitch: times {T1, T2, 0, T3}, levels {L1, LS, LS, L3} */
    { 14, 15, { 16, 17, -1, 18 }, { 20, 21, 21, 22 }, 1 },
    /* TVF: T1..T4, L1, L2, LS, L4 */
    { 29, 30, { 31, 32, 33, 34 }, { 35, 36, 37, 38 }, 0 },
    /* TVA: T1..T4, L1, L2, LS, release to 0 */
    { 44, 45, { 49, 50, 51, 52 }, { 53, 54, 55, -1 }, 0 },
};

enum { PENV_L0 = 19 };

/* Release time floor of the amplifier, seconds: no click even at T4 = 0. */
static const float TVA_MIN_RELEASE = 0.002f;

float vcurve(int curve, float v)
{
    switch (curve) {
    case 0: return powf(v, 2.6f);
    case 1: return powf(v, 1.8f);
    case 2: return powf(v, 1.3f);
    case 3: return v;
    case 4: return powf(v, 0.7f);
    case 5: return v * v * (3.0f - 2.0f * v);
    default: return powf(v, 0.45f);
    }
}

float tone_vcurve(const kv_engine *e, int tone, float velocity)
{
    return vcurve(step_index(tone_param(e, tone, KV_TP_VELO_CURVE), 7, 2), velocity);
}

float tone_vcurve_kept(const kv_engine *e, kv_tone *t, int tone, float velocity)
{
    int curve = step_index(tone_param(e, tone, KV_TP_VELO_CURVE), 7, 2);
    kv_memo *m = &t->memo[MEMO_VCURVE];
    if (!(memo_holds(m, velocity) && m->value[1] == (float)curve))
        memo_keep(m, velocity, vcurve(curve, velocity), (float)curve);
    return m->value[0];
}

/* Seconds for a time parameter: 30 p^3.6 + 1.5 ms, 0 at p = 0. */
static float time_of(float p)
{
    return p > 0.0f ? 30.0f * powf(p, 3.6f) + 0.0015f : 0.0f;
}

void env_levels(const kv_engine *e, int tone, int which, float levels[4])
{
    const env_rows *r = &ENV_ROWS[which];
    for (int s = 0; s < 4; s++) {
        float level = r->l[s] < 0 ? 0.0f : tone_param(e, tone, r->l[s]);
        levels[s] = r->bipolar ? 2.0f * (level - 0.5f) : level;
    }
}

void env_times(kv_engine *e, int tone, int which, float times[4], float levels[4],
               float note, float vc)
{
    const env_rows *r = &ENV_ROWS[which];
    kv_memo *m = e->env_memos[tone][which];
    float u = 2.0f * (tone_param(e, tone, r->time_velo) - 0.5f);
    float velo = memo_call(&m[ENV_MEMO_VELO], exp2f, -4.0f * (vc - 0.5f) * u);
    float kf = (float)(step_index(tone_param(e, tone, r->time_kf), 21, 10) - 10) / 10.0f;
    float key = memo_call(&m[ENV_MEMO_KEY], exp2f, -kf * (note - 60.0f) / 12.0f);
    for (int s = 0; s < 4; s++) {
        float time = r->t[s] < 0 ? 0.0f : memo_call(&m[s], time_of, tone_param(e, tone, r->t[s]));
        times[s] = time * (s == 0 ? velo : key);
    }
    if (which == ENV_TVA)
        times[3] += TVA_MIN_RELEASE;
    env_levels(e, tone, which, levels);
}

/* The start level of the pitch envelope, -1..1. */
float penv_start(const kv_engine *e, int tone)
{
    return 2.0f * (tone_param(e, tone, PENV_L0) - 0.5f);
}

/* Phase step per sample of a segment; a segment without time ends within
 * one sample. */
static float segment_inc(float time, float rate)
{
    return time > 0.0f ? 1.0f / (time * rate) : 2.0f;
}

int env_segment_ends(const kv_env *env, int n)
{
    return env->stage < ENV_SUSTAIN && env->phase + (float)n * env->inc >= 1.0f;
}

float env_run(kv_env *env, const float times[4], const float levels[4], int n, float rate)
{
    if (env->stage == ENV_SUSTAIN) {
        env->value = levels[2];   /* a sustain change is heard at once */
        return env->value;
    }
    if (env->stage >= ENV_ENDED)
        return env->value;
    env->phase += (float)n * env->inc;
    while (env->phase >= 1.0f) {
        float left_over = (env->phase - 1.0f) / env->inc;   /* samples */
        int next = env->stage + 1;
        env->value = env->to;
        if (next == ENV_SUSTAIN || next == ENV_ENDED) {
            env->stage = next;
            env->phase = 0.0f;
            return env->value;
        }
        env->from = env->to;
        env->to = levels[next];
        env->inc = segment_inc(times[next], rate);
        env->phase = left_over * env->inc;
        env->stage = next;
    }
    env->value = env->from + (env->to - env->from) * env->phase;
    return env->value;
}

void env_start(kv_env *env, float value, const float times[4], const float levels[4], float rate)
{
    env->stage = 0;
    env->value = env->from = value;
    env->to = levels[0];
    env->phase = 0.0f;
    env->inc = segment_inc(times[0], rate);
}

void env_release(kv_env *env, const float times[4], const float levels[4], float rate)
{
    if (env->stage >= ENV_RELEASE)
        return;
    env->stage = ENV_RELEASE;
    env->from = env->value;
    env->to = levels[3];
    env->phase = 0.0f;
    env->inc = segment_inc(times[3], rate);
}
