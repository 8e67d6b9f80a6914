/* Note events and the voice allocator: poly allocation with stealing, the
 * solo stack on voice 0, the sustain pedal, and the start and key-off of a
 * voice's tones with their key and velocity windows and delay modes. */
#include "voices.h"
#include "memo.h"
#include "param_read.h"
#include "rng.h"

#include <math.h>
#include <stddef.h>

enum { PRIORITY_LAST, PRIORITY_LOUDEST };
enum { VELO_ALL, VELO_LOW, VELO_HIGH };
enum { PORTA_NORMAL, PORTA_LEGATO };
enum { PORTA_TIME, PORTA_RATE };

/* Fades of a voice that gives way, seconds: a steal, and solo mode's
 * leftover voices. */
static const float STEAL_FADE = 0.003f;
static const float SOLO_FADE = 0.004f;

/* Tone t's generator key: k_A, then each next one 0x7A143595 less. */
static const uint32_t TONE_KEY_A = 0x85EBCA6Bu;
static const uint32_t TONE_KEY_STEP = 0x7A143595u;

static int solo(const kv_engine *e)
{
    return e->params[KV_P_SOLO_SW] > 0.5f;
}

/* The played note after OCTAVE, or -1 when it leaves 0..127. */
static int shifted_note(const kv_engine *e, int note)
{
    int n = note + 12 * (step_index(e->params[KV_P_OCTAVE], 3, 1) - 1);
    return n >= 0 && n <= 127 ? n : -1;
}

static float level_sum(const kv_voice *v)
{
    float sum = 0.0f;
    for (int t = 0; t < KV_NTONES; t++)
        if (v->tones[t].active)
            sum += v->tones[t].level;
    return sum;
}

/* The lowest of the voices that pass, by level sum or by age; the first on
 * equal keys. */
static kv_voice *lowest(kv_engine *e, int released_only, int by_age)
{
    kv_voice *best = NULL;
    float best_level = 0.0f;
    for (int i = 0; i < KV_NVOICES; i++) {
        kv_voice *v = &e->voices[i];
        if (v->fade > 0.0f || (released_only && (v->gate || v->sustained)))
            continue;
        float level = level_sum(v);
        if (best == NULL || (by_age ? v->age < best->age : level < best_level)) {
            best = v;
            best_level = level;
        }
    }
    return best;
}

kv_voice *choose_voice(kv_engine *e)
{
    for (int i = 0; i < KV_NVOICES; i++)
        if (!e->voices[i].active)
            return &e->voices[i];
    kv_voice *v = lowest(e, 1, 0);   /* released voices go first, quietest first */
    if (v == NULL) {
        int priority = step_index(e->params[KV_P_VOICE_PRIORITY], 2, PRIORITY_LAST);
        v = lowest(e, 0, priority == PRIORITY_LAST);
    }
    return v != NULL ? v : &e->voices[0];
}

static void glide_start(kv_engine *e, kv_voice *v, int note, int legato)
{
    const float *p = e->params;
    int porta = p[KV_P_PORTA_SW] > 0.5f;
    int legato_only = step_index(p[KV_P_PORTA_MODE], 2, PORTA_NORMAL) == PORTA_LEGATO;
    if (!porta || e->last_note < 0.0f || (legato_only && !legato))
        v->glide_pitch = (float)note;
    else if (!(solo(e) && v->active))   /* solo: glide on from where it is */
        v->glide_pitch = e->last_note;

    float time = p[KV_P_PORTA_TIME];
    float seconds = 6.0f * time * time * time + 0.003f;
    if (step_index(p[KV_P_PORTA_TYPE], 2, PORTA_TIME) == PORTA_RATE) {
        v->glide_rate = 12.0f / seconds;   /* an octave in that time */
    } else {
        float distance = fabsf((float)note - v->glide_pitch);
        v->glide_rate = distance > 0.01f ? distance / seconds : 1e6f;
    }
}

/* The tone's level from its velocity window, or -1 when the velocity lies
 * outside it. */
static float velocity_window(const kv_engine *e, int tone, float velocity)
{
    float point = 127.0f * tone_param(e, tone, KV_TP_VELO_POINT);
    float d;
    switch (step_index(tone_param(e, tone, KV_TP_VELO_RANGE), 3, VELO_ALL)) {
    case VELO_LOW: d = 127.0f * velocity - point; break;
    case VELO_HIGH: d = point - 127.0f * velocity; break;
    default: return 1.0f;
    }
    if (d < 0.0f)
        return 1.0f;
    float fade = 127.0f * tone_param(e, tone, KV_TP_VELO_FADE);
    if (fade <= 0.5f || d >= fade)
        return -1.0f;
    return 1.0f - d / fade;
}

static int in_key_range(const kv_engine *e, int tone, int note)
{
    int lo = (int)floorf(127.0f * tone_param(e, tone, KV_TP_KEY_LOW) + 0.5f);
    int hi = (int)floorf(127.0f * tone_param(e, tone, KV_TP_KEY_HIGH) + 0.5f);
    return note >= (lo < hi ? lo : hi) && note <= (lo < hi ? hi : lo);
}

/* A tone that starts from silence: its generator and filter begin afresh,
 * with random unison phases and vibrato and a new walk. */
static void generator_reset(kv_tone *t, uint32_t seed)
{
    t->rng = seed;
    t->phase = 0.0f;
    t->op_phase[0] = 0.33f;
    t->op_phase[1] = 0.71f;
    t->inc_prev = -1.0f;
    t->table_level = -1.0f;
    t->cut = 0.0f;
    t->amp_prev = t->amp = 0.0f;
    t->svf_band = t->svf_low = t->pre_band = t->pre_low = 0.0f;
    for (int i = 0; i < 7; i++)
        t->pink[i] = 0.0f;
    t->noise_prev = t->noise_state = t->noise_band = t->noise_low = 0.0f;
    t->wind_phase = t->walk_phase = t->last_out = 0.0f;
    for (int j = 0; j < KV_UNISON; j++) {
        t->uni_phase[j] = rng_unit(&t->rng);
        t->uni_vib_phase[j] = rng_unit(&t->rng);
        t->uni_vib_rate[j] = 3.8f + 2.4f * rng_unit(&t->rng);   /* Hz */
        t->uni_spread[j] = rng_draw(&t->rng);
    }
    t->walk_from = rng_draw(&t->rng);
    t->walk_to = rng_draw(&t->rng);
}

static float pan_position(kv_engine *e, kv_voice *v, int tone)
{
    int mode = step_index(tone_param(e, tone, KV_TP_PAN_MODE), 4, 0);
    if (mode == 0)
        return 0.0f;   /* the live PAN parameter is used */
    if (mode == 1)
        return rng_draw(&v->seed);
    /* ALT-L starts left, ALT-R right; every note flips the tone's toggle. */
    int left_first = mode == 2;
    float side = (e->alt_pan[tone] == 0) == left_first ? -1.0f : 1.0f;
    e->alt_pan[tone] ^= 1;
    float width = fabsf(2.0f * (tone_param(e, tone, KV_TP_PAN) - 0.5f));
    return width > 0.02f ? side * width : side;
}

/* Tone delay: the key-off modes wait silently for the key to come up; the
 * others fire now or after their delay. */
static void tone_delay(kv_engine *e, kv_voice *v, int tone, int sounding)
{
    kv_tone *t = &v->tones[tone];
    int mode = step_index(tone_param(e, tone, KV_TP_DELAY_MODE), 5, DELAY_NORMAL);
    float delay = 5.0f * tone_param(e, tone, KV_TP_DELAY_TIME);   /* seconds */
    if (mode == DELAY_KOFF_N || mode == DELAY_KOFF_D) {
        t->delay_state = 2;
        t->aenv.stage = ENV_ENDED;
        t->aenv.value = 0.0f;
        t->delay_left = delay * e->internal_rate;
    } else if (sounding || !(delay > 0.0005f)) {
        t->delay_state = 0;
        t->delay_left = 0.0f;
        tone_fire(e, v, tone, sounding);
    } else {
        t->delay_state = 1;
        t->delay_left = delay * e->internal_rate;
    }
}

void voice_begin(kv_engine *e, kv_voice *v, int note, int retrigger, int legato, float velocity)
{
    v->note = note;
    v->velocity = velocity;
    v->target_pitch = (float)note;
    glide_start(e, v, note, legato);
    if (!v->active) {
        for (int t = 0; t < KV_NTONES; t++)
            v->tones[t].active = 0;
        v->drift_phase = 0.0f;
        v->drift_from = rng_draw(&v->seed);
        v->drift_to = rng_draw(&v->seed);
        v->wobble_from = rng_draw(&v->seed);
        v->wobble_to = rng_draw(&v->seed);
    }
    v->sustained = 0;
    v->active = v->gate = 1;
    v->age = ++e->note_counter;
    if (retrigger)
        v->note_time = 0.0f;
    v->gain = 1.0f;
    v->fade = 0.0f;
    v->pending_note = -1;

    int any = 0;
    for (int tone = 0; tone < KV_NTONES; tone++) {
        kv_tone *t = &v->tones[tone];
        if (t->active && !retrigger) {
            any = 1;   /* legato: the tone runs on, only the pitch target moves */
            continue;
        }
        int sounding = t->active && t->delay_state == 0;
        float window = velocity_window(e, tone, velocity);
        if (!switch_on(tone_param(e, tone, KV_TP_TONE_SW)) || !in_key_range(e, tone, note) || window < 0.0f) {
            t->active = 0;
            continue;
        }
        t->active = 1;
        memo_forget(t->memo, KV_MEMOS);
        t->release_pending = 0;
        t->level_scale = 1.0f;
        t->velo_level = window;
        t->velocity = velocity;
        if (!sounding)
            generator_reset(t, v->seed ^ (TONE_KEY_A - (uint32_t)tone * TONE_KEY_STEP));
        float random = tone_param(e, tone, KV_TP_PITCH_RANDOM);
        t->pitch_random = rng_draw(&v->seed) * 600.0f * random * random;   /* cents */
        t->analog_random = rng_draw(&v->seed);
        t->pan_offset = pan_position(e, v, tone);
        tone_delay(e, v, tone, sounding);
        any = 1;
    }
    if (!any)
        v->active = 0;   /* outside every tone's ranges: nothing plays */
    e->last_note = (float)note;
}

void tone_release(kv_engine *e, kv_voice *v, int tone)
{
    kv_tone *t = &v->tones[tone];
    if (!t->active)
        return;
    int mode = step_index(tone_param(e, tone, KV_TP_DELAY_MODE), 5, DELAY_NORMAL);
    if (t->delay_state == 2) {
        t->release_pending = 1;
        int counting = t->delay_left > 0.5f;
        t->delay_state = counting ? 1 : 0;
        if (mode == DELAY_KOFF_D)
            t->level_scale = expf(-v->note_time / 1.2f);   /* the later, the quieter */
        if (!counting)
            tone_fire(e, v, tone, 0);
    } else if (t->delay_state == 0) {
        float vc = tone_vcurve(e, tone, v->velocity), times[4], levels[4];
        kv_env *envs[3] = { &t->penv, &t->fenv, &t->aenv };
        for (int which = ENV_PITCH; which <= ENV_TVA; which++) {
            env_times(e, tone, which, times, levels, (float)v->note, vc);
            env_release(envs[which], times, levels, e->internal_rate);
        }
    } else if (mode == DELAY_HOLD) {
        t->active = 0;   /* released before its delay ran out */
    } else {
        t->release_pending = 1;
        if (mode == DELAY_PLAYMATE) {
            t->delay_state = 0;
            tone_fire(e, v, tone, 0);
        }
    }
}

void voice_key_off(kv_engine *e, kv_voice *v)
{
    v->gate = 0;
    if (e->sustain)
        v->sustained = 1;
    for (int tone = 0; tone < KV_NTONES; tone++)
        if (!e->sustain || !switch_on(tone_param(e, tone, KV_TP_HOLD_CTRL)))
            tone_release(e, v, tone);
}

void steal_complete(kv_engine *e, kv_voice *v)
{
    v->active = 0;
    v->gain = 1.0f;
    v->fade = 0.0f;
    for (int t = 0; t < KV_NTONES; t++)
        v->tones[t].active = 0;
    if (v->pending_note >= 0)
        voice_begin(e, v, v->pending_note, 1, 1, v->pending_velocity);
}

static int any_key_held(const kv_engine *e)
{
    for (int i = 0; i < KV_NVOICES; i++)
        if (e->voices[i].active && e->voices[i].gate)
            return 1;
    return 0;
}

static void solo_note_on(kv_engine *e, int n, float velocity)
{
    kv_voice *v0 = &e->voices[0];
    int held = e->mono_count > 0;
    if (e->mono_count < KV_SOLO_STACK)
        e->mono_stack[e->mono_count++] = n;
    for (int i = 1; i < KV_NVOICES; i++) {
        kv_voice *v = &e->voices[i];
        if (v->active) {
            v->pending_note = -1;
            v->fade = 1.0f / (e->internal_rate * SOLO_FADE);
        }
    }
    int legato_sw = e->params[KV_P_SOLO_LEGATO] > 0.5f;
    int retrigger = !(legato_sw && held && v0->active && v0->gate);
    voice_begin(e, v0, n, retrigger, held, velocity);
}

static void poly_note_on(kv_engine *e, int n, float velocity)
{
    int held = any_key_held(e);
    for (int i = 0; i < KV_NVOICES; i++) {
        kv_voice *v = &e->voices[i];
        if (v->active && v->note == n && !(v->fade > 0.0f)) {
            voice_begin(e, v, n, 1, held, velocity);
            return;
        }
    }
    kv_voice *v = choose_voice(e);
    if (v->active) {
        v->pending_note = n;
        v->pending_velocity = velocity;
        v->fade = 1.0f / (e->internal_rate * STEAL_FADE);
    } else {
        voice_begin(e, v, n, 1, held, velocity);
    }
}

void kv_note_on(kv_engine *e, int note, float velocity)
{
    if (!(velocity > 0.0f)) {
        kv_note_off(e, note);
        return;
    }
    int n = shifted_note(e, note);
    if (n < 0)
        return;
    if (velocity > 1.0f)
        velocity = 1.0f;
    if (solo(e))
        solo_note_on(e, n, velocity);
    else
        poly_note_on(e, n, velocity);
}

/* Removes the last stacked entry of the note; later entries move down. */
static void unstack(kv_engine *e, int n)
{
    for (int i = e->mono_count - 1; i >= 0; i--) {
        if (e->mono_stack[i] == n) {
            for (int j = i; j < e->mono_count - 1; j++)
                e->mono_stack[j] = e->mono_stack[j + 1];
            e->mono_count--;
            return;
        }
    }
}

void kv_note_off(kv_engine *e, int note)
{
    int n = shifted_note(e, note);
    if (n < 0)
        return;
    int is_solo = solo(e);
    /* The stack and the poly scan run in both modes, so that keys held
     * across a change of SOLO SW still come up. */
    unstack(e, n);
    for (int i = 0; i < KV_NVOICES; i++) {
        kv_voice *v = &e->voices[i];
        if (v->active && v->gate && v->note == n && !(is_solo && i == 0))
            voice_key_off(e, v);
        if (v->fade > 0.0f && v->pending_note == n)
            v->pending_note = -1;   /* the stolen voice just ends */
    }
    kv_voice *v0 = &e->voices[0];
    if (!is_solo || !v0->active || v0->note != n)
        return;
    if (e->mono_count > 0) {
        int retrigger = !(e->params[KV_P_SOLO_LEGATO] > 0.5f);
        voice_begin(e, v0, e->mono_stack[e->mono_count - 1], retrigger, 1, v0->velocity);
    } else {
        voice_key_off(e, v0);
    }
}

void kv_set_sustain(kv_engine *e, int down)
{
    e->sustain = down != 0;
    if (down)
        return;
    for (int i = 0; i < KV_NVOICES; i++) {
        kv_voice *v = &e->voices[i];
        if (!v->active || !v->sustained)
            continue;
        v->sustained = 0;
        for (int tone = 0; tone < KV_NTONES; tone++)
            if (switch_on(tone_param(e, tone, KV_TP_HOLD_CTRL)))
                tone_release(e, v, tone);
    }
}

void kv_all_off(kv_engine *e)
{
    for (int i = 0; i < KV_NVOICES; i++) {
        kv_voice *v = &e->voices[i];
        v->active = v->gate = 0;
        v->fade = 0.0f;
        v->pending_note = -1;
    }
    e->mono_count = 0;
    e->sustain = 0;
    /* The decimator still holds the cut voices' last samples: left in, they
     * would click through the freshly cleared effects and ring in the reverb. */
    hb_clear(e);
    fx_clear(e->fx);
}
