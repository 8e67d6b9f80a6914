/* Voice rendering at the internal rate: a control update of every tone at
 * most every 32 samples, and per sample the four generators, the tone pairs
 * A&B and C&D combined by their structure, filtered, scaled and panned. */
#include "voices.h"
#include "rng.h"

#include <math.h>
#include <string.h>

enum { TYPE_1, TYPE_2, TYPE_3, TYPE_4, TYPE_5, TYPE_6, TYPES };

/* FXM COLOR "1" to "8": the ratio of the square that moves the phase. */
static const float FXM_RATIO[8] = { 1, 2, 3, 4, 1.5f, 2.5f, 5.5f, 7.9f };

/* Ring modulation gain: two full-scale tones multiply to about the level
 * of one. */
static const float RING = 1.6f;

static float lerp(float from, float to, float x)
{
    return from + (to - from) * x;
}

static void release_envelopes(kv_tone *t, const float times[3][4], const float levels[3][4], float rate)
{
    env_release(&t->penv, times[ENV_PITCH], levels[ENV_PITCH], rate);
    env_release(&t->fenv, times[ENV_TVF], levels[ENV_TVF], rate);
    env_release(&t->aenv, times[ENV_TVA], levels[ENV_TVA], rate);
}

void tone_shared(const kv_engine *e, int tone, kv_tone_shared *s)
{
    routes_sum(e, tone, &s->routes);
    for (int j = 0; j < 2; j++)
        s->lfo_hz[j] = lfo_rate(e, tone, j);
    s->wave = tone_wave(e, tone);
    for (int which = ENV_PITCH; which <= ENV_TVA; which++)
        env_levels(e, tone, which, s->env_levels[which]);
}

void tone_control(kv_engine *e, kv_voice *v, int tone, int m, const kv_tone_shared *shared)
{
    kv_tone *t = &v->tones[tone];
    float rate = e->internal_rate;
    float dt = (float)m / rate;

    if (t->delay_state != 0) {
        t->amp_prev = t->amp = t->level = 0.0f;
        if (t->delay_state == 2)
            return;
        t->delay_left -= (float)m;
        if (t->delay_left > 0.0f)
            return;
        t->delay_state = 0;
        tone_fire(e, v, tone, 0);
    }

    kv_mods mods = shared->routes;
    mods.lfo[0] = lfo_step(e, t, tone, 0, m, mods.rate_mul[0] * shared->lfo_hz[0]);
    mods.lfo[1] = lfo_step(e, t, tone, 1, m, mods.rate_mul[1] * shared->lfo_hz[1]);
    mods.vc = tone_vcurve_kept(e, t, tone, v->velocity);

    float times[3][4], levels[3][4];
    kv_env *envs[3] = { &t->penv, &t->fenv, &t->aenv };
    /* The times are read only where a segment starts: a time changed in the
     * middle of a segment does not change that segment. */
    for (int which = ENV_PITCH; which <= ENV_TVA; which++) {
        if (t->release_pending || env_segment_ends(envs[which], m))
            env_times(e, tone, which, times[which], levels[which], v->glide_pitch, mods.vc);
        else
            memcpy(levels[which], shared->env_levels[which], sizeof levels[which]);
        env_run(envs[which], times[which], levels[which], m, rate);
    }
    if (t->release_pending && t->aenv.stage == ENV_SUSTAIN) {
        /* Started at or after key-off: attack and decay played, now release. */
        t->release_pending = 0;
        release_envelopes(t, times, levels, rate);
    }
    if (t->aenv.stage == ENV_ENDED) {
        t->active = 0;
        return;
    }

    const kv_wave *w = shared->wave;
    wave_decay(t, w, dt);
    float f = tone_pitch(e, v, tone, &mods);
    tone_cutoff(e, v, tone, &mods);
    tone_amp(e, v, tone, &mods);
    tone_pan(e, v, tone);
    wave_control(t, w, f, dt, rate);
}

/* Settings read once per render call: parameters hold still through it. */
typedef struct voice_setup {
    int order[KV_NTONES];    /* generation order: the sync master first */
    int master;              /* -1 without oscillator sync */
    int slave[KV_NTONES];
    int structure[2];
    int mode[KV_NTONES];
    const kv_wave *wave[KV_NTONES];
    float fxm_depth[KV_NTONES], fxm_ratio[KV_NTONES];
} voice_setup;

static void read_setup(const kv_engine *e, voice_setup *s)
{
    const float *p = e->params;
    int solo = p[CP_SOLO_SW] > 0.5f;
    int choice = step_index(p[CP_SYNC_MASTER], 5, 0);   /* OFF, TONE A..D */
    s->master = solo && choice > 0 ? choice - 1 : -1;
    for (int c = 0; c < KV_NTONES; c++)
        s->order[c] = c;
    if (s->master > 0) {
        s->order[0] = s->master;
        s->order[s->master] = 0;
    }
    s->structure[0] = step_index(p[CP_STRUCTURE_AB], TYPES, TYPE_1);
    s->structure[1] = step_index(p[CP_STRUCTURE_CD], TYPES, TYPE_1);
    for (int c = 0; c < KV_NTONES; c++) {
        float depth = tone_param(e, c, TP_FXM_DEPTH);
        s->slave[c] = s->master >= 0 && c != s->master && switch_on(tone_param(e, c, TP_SYNC_SLAVE));
        s->mode[c] = tone_filter_mode(e, c);
        s->wave[c] = tone_wave(e, c);
        s->fxm_depth[c] = 0.45f * depth * depth;
        s->fxm_ratio[c] = FXM_RATIO[step_index(tone_param(e, c, TP_FXM_COLOR), 8, 0)];
    }
}

/* The sync master's steps over a slice, for its slaves. */
typedef struct sync_state {
    int wrapped[KV_SLICE];
    float inc[KV_SLICE], phase[KV_SLICE];
} sync_state;

/* A slice of tone c's generator into out[]; 0 when the tone does not sound
 * (returns 0 then). Without FXM or sync the generator runs through the whole
 * slice at once; with them every sample depends on the one before (FXM on
 * the tone's last output, sync on the master's wrap) and it runs sample by
 * sample. */
static int generate(kv_engine *e, kv_tone *t, const voice_setup *s, int c, int m, sync_state *sync,
                    float *out)
{
    if (!(t->active && t->delay_state == 0)) {
        if (c == s->master)
            for (int i = 0; i < m; i++)
                sync->wrapped[i] = 0;
        return 0;
    }
    const kv_wave *w = s->wave[c];
    float rate = e->internal_rate;
    float inc[KV_SLICE], level[KV_SLICE], phase[KV_SLICE];
    int wrapped[KV_SLICE];
    for (int i = 0; i < m; i++) {
        float x = (float)i / (float)m;
        inc[i] = lerp(t->inc_prev, t->inc, x);
        level[i] = lerp(t->table_prev, t->table_level, x);
    }
    if (s->fxm_depth[c] > 0.0f || s->slave[c]) {
        for (int i = 0; i < m; i++) {
            if (s->slave[c] && sync->wrapped[i])
                t->phase = sync->inc[i] > 0.0f ? inc[i] * (sync->phase[i] / sync->inc[i]) : 0.0f;
            float offset = 0.0f;
            if (s->fxm_depth[c] > 0.0f) {
                float r = s->fxm_ratio[c] * t->phase;
                float square = r - floorf(r) < 0.5f ? 1.0f : -1.0f;
                offset = s->fxm_depth[c] * (0.6f * t->last_out + 0.4f * square);
            }
            wave_run(t, w, &inc[i], &level[i], &offset, 1, rate, &out[i], &wrapped[i], &phase[i]);
            t->last_out = out[i];
        }
    } else {
        wave_run(t, w, inc, level, NULL, m, rate, out, wrapped, phase);
        t->last_out = out[m - 1];
    }
    if (c == s->master) {
        for (int i = 0; i < m; i++) {
            sync->wrapped[i] = wrapped[i];
            sync->inc[i] = inc[i];
            sync->phase[i] = phase[i];
        }
    }
    return 1;
}

/* The amplifier gain of sample i of m, moving linearly from the last
 * control update's. */
static float amp_at(const kv_tone *t, int i, int m)
{
    return lerp(t->amp_prev, t->amp, (float)i / (float)m);
}

/* One filtered tone scaled and panned into the sums. */
static void mix_tone(const kv_tone *t, const float *y, int m, float *left, float *right)
{
    for (int i = 0; i < m; i++) {
        float v = y[i] * amp_at(t, i, m);
        left[i] += v * t->pan_left;
        right[i] += v * t->pan_right;
    }
}

/* Adds one tone pair (primary p, secondary s) into the left and right sums. */
static void mix_pair(kv_tone *tp, kv_tone *ts, float *p, float *s, const int valid[2], int type,
                     const int mode[2], int m, float *left, float *right)
{
    if (!valid[0] || !valid[1] || type == TYPE_1) {
        if (valid[0] && valid[1])
            tvf_run2(tp, mode[0], p, ts, mode[1], s, m);
        else if (valid[0])
            tvf_run(tp, mode[0], p, p, m);
        else if (valid[1])
            tvf_run(ts, mode[1], s, s, m);
        if (valid[0])
            mix_tone(tp, p, m, left, right);
        if (valid[1])
            mix_tone(ts, s, m, left, right);
        return;
    }
    float sig[KV_SLICE];
    switch (type) {
    case TYPE_2:   /* P added to S, both filters in series */
    case TYPE_3:   /* ring modulation, then both filters */
    case TYPE_4:   /* ring modulation plus S */
        for (int i = 0; i < m; i++) {
            float ap = amp_at(tp, i, m);
            sig[i] = type == TYPE_2 ? p[i] * ap + s[i]
                   : type == TYPE_3 ? RING * p[i] * ap * s[i]
                   : RING * p[i] * ap * s[i] + s[i];
        }
        tvf_run(tp, mode[0], sig, sig, m);
        tvf_run(ts, mode[1], sig, sig, m);
        for (int i = 0; i < m; i++)
            sig[i] = type == TYPE_4 ? sig[i] * amp_at(ts, i, m) * 0.75f : sig[i] * amp_at(ts, i, m);
        break;
    case TYPE_5:   /* each filtered, then ring-modulated */
        tvf_run2(tp, mode[0], p, ts, mode[1], s, m);
        for (int i = 0; i < m; i++)
            sig[i] = RING * p[i] * amp_at(tp, i, m) * s[i] * amp_at(ts, i, m);
        break;
    default:       /* TYPE 6: ring modulation plus S, each filtered */
        tvf_run2(tp, mode[0], p, ts, mode[1], s, m);
        for (int i = 0; i < m; i++)
            sig[i] = (RING * p[i] * amp_at(tp, i, m) * s[i] + s[i]) * amp_at(ts, i, m);
        break;
    }
    for (int i = 0; i < m; i++) {
        left[i] += sig[i] * ts->pan_left;
        right[i] += sig[i] * ts->pan_right;
    }
}

/* A slice of one voice with the call's settings s. */
static void voice_slice(kv_engine *e, const voice_setup *s, kv_voice *v, float *left, float *right, int m)
{
    float raw[KV_NTONES][KV_SLICE];
    int valid[KV_NTONES];
    sync_state sync;
    for (int k = 0; k < KV_NTONES; k++) {
        int c = s->order[k];
        valid[c] = generate(e, &v->tones[c], s, c, m, &sync, raw[c]);
    }
    float l[KV_SLICE], r[KV_SLICE];
    for (int i = 0; i < m; i++)
        l[i] = r[i] = 0.0f;
    for (int pair = 0; pair < 2; pair++) {
        int a = 2 * pair;
        mix_pair(&v->tones[a], &v->tones[a + 1], raw[a], raw[a + 1], &valid[a], s->structure[pair],
                 &s->mode[a], m, l, r);
    }
    for (int i = 0; i < m; i++) {
        float g = v->gain;
        if (v->fade > 0.0f)
            v->gain = v->gain - v->fade > 0.0f ? v->gain - v->fade : 0.0f;
        left[i] += l[i] * g;
        right[i] += r[i] * g;
    }
}

void voice_render(kv_engine *e, kv_voice *v, float *left, float *right, int m)
{
    voice_setup s;
    read_setup(e, &s);
    voice_slice(e, &s, v, left, right, m);
}

static int any_tone_active(const kv_voice *v)
{
    for (int t = 0; t < KV_NTONES; t++)
        if (v->tones[t].active)
            return 1;
    return 0;
}

/* Free-running LFO clocks per tone: the start phase of LFOs whose KEY TRIG
 * is off, so every voice of a tone starts them in step. */
static void advance_lfo_clocks(kv_engine *e, const kv_tone_shared *shared, float dt)
{
    for (int t = 0; t < KV_NTONES; t++) {
        for (int j = 0; j < 2; j++) {
            float p = e->lfo_phase[t][j] + shared[t].lfo_hz[j] * dt;
            p -= floorf(p);
            e->lfo_phase[t][j] = p >= 0.0f && p < 1.0f ? p : 0.0f;
        }
    }
}

/* Glide towards the target at glide_rate semitones per second, stopping on
 * it; the drift and wobble walks take new targets every 1 / 0.7 s. */
static void voice_motion(kv_voice *v, float dt)
{
    float step = v->glide_rate * dt;
    float gap = v->target_pitch - v->glide_pitch;
    if (gap > step)
        v->glide_pitch += step;
    else if (gap < -step)
        v->glide_pitch -= step;
    else
        v->glide_pitch = v->target_pitch;
    v->note_time += dt;
    v->drift_phase += 0.7f * dt;
    if (v->drift_phase >= 1.0f) {
        v->drift_from = v->drift_to;
        v->drift_phase -= 1.0f;
        v->drift_to = rng_draw(&v->seed);
        v->wobble_from = v->wobble_to;
        v->wobble_to = rng_draw(&v->seed);
    }
}

void render_voices(kv_engine *e, float *left, float *right, int n)
{
    memset(left, 0, (size_t)n * sizeof *left);
    memset(right, 0, (size_t)n * sizeof *right);
    kv_tone_shared shared[KV_NTONES];
    for (int t = 0; t < KV_NTONES; t++)
        tone_shared(e, t, &shared[t]);
    voice_setup setup;
    read_setup(e, &setup);
    for (int offset = 0; offset < n; offset += KV_SLICE) {
        int m = n - offset < KV_SLICE ? n - offset : KV_SLICE;
        float dt = (float)m / e->internal_rate;
        advance_lfo_clocks(e, shared, dt);
        for (int i = 0; i < KV_NVOICES; i++) {
            kv_voice *v = &e->voices[i];
            if (!v->active)
                continue;
            voice_motion(v, dt);
            for (int t = 0; t < KV_NTONES; t++)
                if (v->tones[t].active)
                    tone_control(e, v, t, m, &shared[t]);
            if (!any_tone_active(v)) {
                /* A stolen voice that fell silent on its own still hands
                 * over to its pending note. */
                if (v->fade > 0.0f && v->pending_note >= 0)
                    steal_complete(e, v);
                else
                    v->active = 0;
                continue;
            }
            voice_slice(e, &setup, v, left + offset, right + offset, m);
            if (v->fade > 0.0f && v->gain <= 0.0f)
                steal_complete(e, v);
        }
    }
}
