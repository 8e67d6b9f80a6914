/* Voice rendering at the internal rate: a control update of every tone at
 * most every 32 samples, and per sample the four generators, the tone pairs
 * A&B and C&D combined by their structure, filtered, scaled and panned. The
 * filters and gains of the tones that sound on their own run sixteen at a
 * time across voices (tone_lanes.c). */
#include "voices.h"
#include "param_read.h"
#include "rng.h"
#include "noise_lanes.h"
#include "table_lanes.h"
#include "tone_lanes.h"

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

void tone_terms(const kv_engine *e, int tone, kv_tone_terms *k)
{
    pitch_terms(e, tone, k);
    filter_terms(e, tone, k);
    amp_terms(e, tone, k);
    lfo_terms(e, tone, k);
}

void tone_shared(const kv_engine *e, int tone, kv_tone_shared *s)
{
    tone_terms(e, tone, &s->terms);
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
    const kv_tone_terms *k = &shared->terms;
    mods.lfo[0] = lfo_step(e, t, k, 0, m, mods.rate_mul[0] * shared->lfo_hz[0]);
    mods.lfo[1] = lfo_step(e, t, k, 1, m, mods.rate_mul[1] * shared->lfo_hz[1]);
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
    float f = tone_pitch(e, v, tone, k, &mods);
    tone_cutoff(e, v, tone, k, &mods);
    tone_amp(v, tone, k, &mods);
    tone_pan(v, tone, k);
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
    int solo = p[KV_P_SOLO_SW] > 0.5f;
    int choice = step_index(p[KV_P_SYNC_MASTER], 5, 0);   /* OFF, TONE A..D */
    s->master = solo && choice > 0 ? choice - 1 : -1;
    for (int c = 0; c < KV_NTONES; c++)
        s->order[c] = c;
    if (s->master > 0) {
        s->order[0] = s->master;
        s->order[s->master] = 0;
    }
    s->structure[0] = step_index(p[KV_P_STRUCTURE_AB], TYPES, TYPE_1);
    s->structure[1] = step_index(p[KV_P_STRUCTURE_CD], TYPES, TYPE_1);
    for (int c = 0; c < KV_NTONES; c++) {
        float depth = tone_param(e, c, KV_TP_FXM_DEPTH);
        s->slave[c] = s->master >= 0 && c != s->master && switch_on(tone_param(e, c, KV_TP_SYNC_SLAVE));
        s->mode[c] = tone_filter_mode(e, c);
        s->wave[c] = tone_wave(e, c);
        s->fxm_depth[c] = 0.45f * depth * depth;
        s->fxm_ratio[c] = FXM_RATIO[step_index(tone_param(e, c, KV_TP_FXM_COLOR), 8, 0)];
    }
}

/* The sync master's steps over a slice, for its slaves. */
typedef struct sync_state {
    int wrapped[KV_SLICE];
    float inc[KV_SLICE], phase[KV_SLICE];
} sync_state;

/* A tone's phase steps and table levels through a slice, moving linearly
 * from the last control update's. */
static void tone_steps(const kv_tone *t, int m, float *inc, float *level)
{
    for (int i = 0; i < m; i++) {
        float x = (float)i / (float)m;
        inc[i] = lerp(t->inc_prev, t->inc, x);
        level[i] = lerp(t->table_prev, t->table_level, x);
    }
}

/* Whether tone c's generator can run through a slice at once, apart from
 * its voice's other tones: neither moved by FXM nor tied to a sync master
 * or slave. */
static int runs_free(const voice_setup *s, int c)
{
    return !(s->fxm_depth[c] > 0.0f) && !s->slave[c] && c != s->master;
}

/* What generate left in a tone's slice. */
enum { SILENT, GENERATED, TABLE_LATER };

/* A tone whose generator is a single table oscillator, neither moved by
 * FXM nor tied to a sync master or slave, its phase in range: its slice is
 * read side by side with other such tones' (table_lanes.c). */
static int reads_table_alone(const kv_tone *t, const kv_wave *w, const voice_setup *s, int c)
{
    return w->family == KV_FAM_TABLE && w->unison <= 1 && runs_free(s, c) && t->phase >= 0.0f
           && t->phase < 1.0f;
}

/* A slice of tone c's generator into out[]: SILENT when the tone does not
 * sound, TABLE_LATER when its table is left to be read with other tones',
 * else GENERATED. Without FXM or sync the generator runs through the whole
 * slice at once, and its transients are left in *noise for the caller to
 * add with other tones'; with them every sample depends on the one before
 * (FXM on the tone's last output, sync on the master's wrap) and it runs
 * sample by sample, transients included. */
static int generate(kv_engine *e, kv_tone *t, const voice_setup *s, int c, int m, sync_state *sync,
                    float *out, kv_transients *noise)
{
    noise->breath = noise->attack = 0;
    if (!(t->active && t->delay_state == 0)) {
        if (c == s->master)
            for (int i = 0; i < m; i++)
                sync->wrapped[i] = 0;
        return SILENT;
    }
    const kv_wave *w = s->wave[c];
    if (reads_table_alone(t, w, s, c)) {
        *noise = tone_transients(t, w);
        return TABLE_LATER;
    }
    float rate = e->internal_rate;
    float inc[KV_SLICE], level[KV_SLICE], phase[KV_SLICE];
    int wrapped[KV_SLICE];
    tone_steps(t, m, inc, level);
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
        wave_run_bare(t, w, inc, level, NULL, m, rate, out, wrapped, phase);
        *noise = tone_transients(t, w);
        t->last_out = out[m - 1];
    }
    if (c == s->master) {
        for (int i = 0; i < m; i++) {
            sync->wrapped[i] = wrapped[i];
            sync->inc[i] = inc[i];
            sync->phase[i] = phase[i];
        }
    }
    return GENERATED;
}

/* The amplifier gain of sample i of m, moving linearly from the last
 * control update's. */
static float amp_at(const kv_tone *t, int i, int m)
{
    return lerp(t->amp_prev, t->amp, (float)i / (float)m);
}

/* One voice through a slice: its tones' generator outputs, which of them
 * are filtered and scaled side by side with other voices' tones (tone_lanes.c),
 * and its steal fade's gain per sample. */
typedef struct voice_slice {
    kv_voice *v;
    float out[KV_NTONES][KV_SLICE];
    int valid[KV_NTONES];
    int table_later[KV_NTONES];         /* the table still to read into out[] */
    kv_transients noise[KV_NTONES];     /* still to add to out[] */
    int in_lanes[KV_NTONES];
    float gain[KV_SLICE];
    int mixed;                          /* left and right hold the voice's sums */
    float left[KV_SLICE], right[KV_SLICE];
} voice_slice;

struct kv_voice_slices {
    voice_slice voice[KV_NVOICES];
};

size_t kv_voice_slices_size(void)
{
    return sizeof(struct kv_voice_slices);
}

/* Whether tone c sounds and may share a row of unison lanes with another
 * tone of its voice. */
static int may_pack(const kv_voice *v, const voice_setup *s, int c)
{
    const kv_tone *t = &v->tones[c];
    return t->active && t->delay_state == 0 && runs_free(s, c);
}

/* Tones whose unison oscillators fit side by side in one row of lanes, in
 * pairs: partner[c] is the other tone of c's pair, or -1. */
static void find_partners(const kv_voice *v, const voice_setup *s, int partner[KV_NTONES])
{
    for (int c = 0; c < KV_NTONES; c++)
        partner[c] = -1;
    for (int c = 0; c < KV_NTONES; c++)
        for (int d = c + 1; d < KV_NTONES && partner[c] < 0 && may_pack(v, s, c); d++)
            if (partner[d] < 0 && may_pack(v, s, d) && waves_pack(s->wave[c], s->wave[d])) {
                partner[c] = d;
                partner[d] = c;
            }
}

/* The generators of two tones whose oscillators share a row of lanes, run
 * at once. */
static void generate_pair(kv_engine *e, kv_voice *v, const voice_setup *s, const int pair[2], int m,
                          voice_slice *vs)
{
    float inc[2][KV_SLICE], level[2][KV_SLICE], phase[KV_SLICE];
    int wrapped[KV_SLICE];
    kv_wave_job jobs[2];
    for (int k = 0; k < 2; k++) {
        kv_tone *t = &v->tones[pair[k]];
        tone_steps(t, m, inc[k], level[k]);
        jobs[k] = (kv_wave_job){ t, s->wave[pair[k]], inc[k], level[k], vs->out[pair[k]], wrapped, phase };
    }
    wave_run_bare_pair(jobs, m, e->internal_rate);
    for (int k = 0; k < 2; k++) {
        int c = pair[k];
        vs->valid[c] = 1;
        vs->table_later[c] = 0;
        vs->noise[c] = tone_transients(&v->tones[c], s->wave[c]);
        v->tones[c].last_out = vs->out[c][m - 1];
    }
}

/* The generators of a voice's tones into its slice. A tone of a pair whose
 * structure couples it to its sounding partner is left to the pair's own
 * mixing; every other sounding tone goes into the lanes. */
static void voice_generate(kv_engine *e, kv_voice *v, const voice_setup *s, int m, voice_slice *vs)
{
    sync_state sync;
    vs->v = v;
    vs->mixed = 0;
    int packed_with[KV_NTONES];
    find_partners(v, s, packed_with);
    for (int k = 0; k < KV_NTONES; k++) {
        int c = s->order[k];
        if (packed_with[c] >= 0) {
            if (packed_with[c] > c)
                generate_pair(e, v, s, (int[2]){ c, packed_with[c] }, m, vs);
            continue;
        }
        int made = generate(e, &v->tones[c], s, c, m, &sync, vs->out[c], &vs->noise[c]);
        vs->valid[c] = made != SILENT;
        vs->table_later[c] = made == TABLE_LATER;
    }
    for (int c = 0; c < KV_NTONES; c++) {
        int partner = c ^ 1;
        vs->in_lanes[c] = vs->valid[c] && (s->structure[c / 2] == TYPE_1 || !vs->valid[partner]);
    }
    for (int i = 0; i < m; i++) {
        vs->gain[i] = v->gain;
        if (v->fade > 0.0f)
            v->gain = v->gain - v->fade > 0.0f ? v->gain - v->fade : 0.0f;
    }
}

/* The per-sample work that tones of all voices share through a vector
 * kernel, in the order it runs: table reads, transients, then filters and
 * gains. */
enum { TABLE_READS, TRANSIENTS, FILTERS, LANE_WORKS };

static const kv_lane_kernel *const LANE_KERNEL[LANE_WORKS] = {
    [TABLE_READS] = &table_lanes,
    [TRANSIENTS] = &noise_lanes,
    [FILTERS] = &tone_lanes,
};

/* The pass of a work's gathering in which tone c of the slice joins it, or
 * -1 when the tone has none of that work. Transients with an attack join
 * after those without, so that most batches have none (an attack sounds
 * only for a moment after its note starts). */
static int lane_pass(const voice_slice *vs, int c, int work)
{
    const kv_transients *b = &vs->noise[c];
    switch (work) {
    case TABLE_READS:
        return vs->table_later[c] ? 0 : -1;
    case TRANSIENTS:
        return b->breath || b->attack ? b->attack : -1;
    default:
        return vs->in_lanes[c] ? 0 : -1;
    }
}

/* Tone c of the slice as the next lane of the batch, with what every
 * kernel needs of it. */
static void lane_add(kv_lane_batch *batch, voice_slice *vs, const voice_setup *s, int c)
{
    int j = batch->count++;
    batch->tone[j] = &vs->v->tones[c];
    batch->io[j] = vs->out[c];
    batch->mode[j] = s->mode[c];
    batch->shape[j] = s->wave[c]->sub;
    batch->bands[j] = &vs->noise[c];
}

/* One work for the tones of the voices not yet mixed: gathered pass by
 * pass into a batch, which runs whenever it is full and once more at the
 * end. A further pass is made only while some tone waits for it. */
static void lanes_gather(voice_slice *slices, int count, const voice_setup *s, int m, int work)
{
    const kv_lane_kernel *kernel = LANE_KERNEL[work];
    kv_lane_batch batch = { .count = 0, .scaled = 1 };   /* filters with their gains */
    for (int pass = 0, waiting = 1; waiting; pass++) {
        waiting = 0;
        for (int k = 0; k < count; k++) {
            voice_slice *vs = &slices[k];
            for (int c = 0; c < KV_NTONES && !vs->mixed; c++) {
                int joins = lane_pass(vs, c, work);
                waiting |= joins > pass;
                if (joins != pass)
                    continue;
                lane_add(&batch, vs, s, c);
                if (batch.count == kernel->lanes) {
                    kernel->run(&batch, m);
                    batch.count = 0;
                }
            }
        }
    }
    if (batch.count > 0)
        kernel->run(&batch, m);
}

/* The per-sample work after the generators, for the voices not yet mixed.
 * A tone's last output, which FXM reads, is its slice's last sample once
 * its table is read and its transients added. */
static void lanes_work(voice_slice *slices, int count, const voice_setup *s, int m)
{
    lanes_gather(slices, count, s, m, TABLE_READS);
    lanes_gather(slices, count, s, m, TRANSIENTS);
    for (int k = 0; k < count; k++) {
        voice_slice *vs = &slices[k];
        for (int c = 0; c < KV_NTONES && !vs->mixed; c++)
            if (lane_pass(vs, c, TABLE_READS) >= 0 || lane_pass(vs, c, TRANSIENTS) >= 0)
                vs->v->tones[c].last_out = vs->out[c][m - 1];
    }
    lanes_gather(slices, count, s, m, FILTERS);
}

/* A filtered, scaled tone panned into the sums. */
static void pan_tone(const kv_tone *t, const float *y, int m, float *left, float *right)
{
    for (int i = 0; i < m; i++) {
        left[i] += y[i] * t->pan_left;
        right[i] += y[i] * t->pan_right;
    }
}

/* Adds a pair (primary p, secondary s) whose structure couples its sounding
 * tones into the left and right sums. */
static void mix_coupled(kv_tone *tp, kv_tone *ts, float *p, float *s, int type, const int mode[2],
                        int m, float *left, float *right)
{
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
        tvf_run(tp, mode[0], sig, m);
        tvf_run(ts, mode[1], sig, m);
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
    pan_tone(ts, sig, m, left, right);
}

/* The voice's sums, pair A&B then C&D, each tone in order; its lane tones
 * have run. */
static void voice_mix(voice_slice *vs, const voice_setup *s, int m)
{
    for (int i = 0; i < m; i++)
        vs->left[i] = vs->right[i] = 0.0f;
    for (int a = 0; a < KV_NTONES; a += 2) {
        kv_tone *tones = vs->v->tones;
        if (vs->valid[a] && vs->valid[a + 1] && !vs->in_lanes[a]) {
            mix_coupled(&tones[a], &tones[a + 1], vs->out[a], vs->out[a + 1], s->structure[a / 2],
                        &s->mode[a], m, vs->left, vs->right);
            continue;
        }
        for (int c = a; c < a + 2; c++)
            if (vs->valid[c])
                pan_tone(&tones[c], vs->out[c], m, vs->left, vs->right);
    }
    vs->mixed = 1;
}

/* A voice's sums, at its steal fade's gain, added to the slice's output. */
static void voice_add(const voice_slice *vs, int m, float *left, float *right)
{
    for (int i = 0; i < m; i++) {
        left[i] += vs->left[i] * vs->gain[i];
        right[i] += vs->right[i] * vs->gain[i];
    }
}

void voice_render(kv_engine *e, kv_voice *v, float *left, float *right, int m)
{
    voice_setup s;
    read_setup(e, &s);
    voice_slice vs;
    voice_generate(e, v, &s, m, &vs);
    lanes_work(&vs, 1, &s, m);
    voice_mix(&vs, &s, m);
    voice_add(&vs, m, left, right);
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

/* The control updates and generators run voice by voice, a finished steal
 * handing over to its next note in its turn as before; the filters and
 * amplifiers of all voices' tones then run side by side, and the voices'
 * sums are added in voice order. A voice whose steal fade ends in the slice
 * is mixed before its next note starts afresh. */
void render_voices(kv_engine *e, float *left, float *right, int n)
{
    memset(left, 0, (size_t)n * sizeof *left);
    memset(right, 0, (size_t)n * sizeof *right);
    kv_tone_shared shared[KV_NTONES];
    for (int t = 0; t < KV_NTONES; t++)
        tone_shared(e, t, &shared[t]);
    voice_setup s;
    read_setup(e, &s);
    voice_slice *slices = e->slices->voice;
    for (int offset = 0; offset < n; offset += KV_SLICE) {
        int m = n - offset < KV_SLICE ? n - offset : KV_SLICE;
        float dt = (float)m / e->internal_rate;
        advance_lfo_clocks(e, shared, dt);
        int count = 0;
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
            voice_slice *vs = &slices[count++];
            voice_generate(e, v, &s, m, vs);
            if (v->fade > 0.0f && v->gain <= 0.0f) {
                lanes_work(vs, 1, &s, m);
                voice_mix(vs, &s, m);
                steal_complete(e, v);
            }
        }
        lanes_work(slices, count, &s, m);
        for (int k = 0; k < count; k++) {
            if (!slices[k].mixed)
                voice_mix(&slices[k], &s, m);
            voice_add(&slices[k], m, left + offset, right + offset);
        }
    }
}
