/* The engine block's life cycle, its values and meters, and the render loop:
 * voices at twice the host rate in chunks, decimated, scaled by PATCH LEVEL,
 * through the effects chain, scaled by VOLUME. */
#include "engine_state.h"
#include "memo.h"
#include "rng_stream.h"

#include <math.h>
#include <stdlib.h>

float engine_rate(float rate)
{
    return isfinite(rate) && rate > 8000.0f ? rate : 44100.0f;
}

/* A zeroed block whose pages are written here, on the creating thread: a
 * large calloc hands out untouched pages, and the first notes would take
 * their page faults on the audio thread. A write per 4 KB touches every
 * page (the writes are volatile, so they are not folded into the calloc). */
static void *touched_zeroed(size_t size)
{
    volatile unsigned char *block = calloc(1, size);
    for (size_t at = 0; block != NULL && at < size; at += 4096)
        block[at] = 0;
    return (void *)block;
}

static kv_fx *fx_create(float rate)
{
    kv_fx *fx = touched_zeroed(sizeof *fx);
    if (fx == NULL)
        return NULL;
    fx->sample_rate = rate;
    if (!alloc_all(fx)) {
        free(fx);
        return NULL;
    }
    fx_clear(fx);
    return fx;
}

kv_engine *kv_create(float rate)
{
    kv_waves_build();
    hb_init();
    rng_stream_init();
    kv_engine *e = touched_zeroed(sizeof *e);
    if (e == NULL)
        return NULL;
    e->host_rate = engine_rate(rate);
    e->internal_rate = 2.0f * e->host_rate;
    e->fx = fx_create(e->host_rate);
    e->slices = touched_zeroed(kv_voice_slices_size());
    if (e->fx == NULL || e->slices == NULL) {
        kv_destroy(e);
        return NULL;
    }
    for (int i = 0; i < KV_NPARAMS; i++)
        e->params[i] = kv_param(i)->def;
    memo_forget(&e->env_memos[0][0][0], KV_NTONES * 3 * KV_ENV_MEMOS);
    e->brightness = 0.5f;
    e->expression = 1.0f;
    e->last_note = -1.0f;
    for (int v = 0; v < KV_NVOICES; v++) {
        e->voices[v].note = -1;
        e->voices[v].seed = (uint32_t)(v + 1) * 0x9E3779B9u;
    }
    return e;
}

void kv_destroy(kv_engine *e)
{
    if (e == NULL)
        return;
    if (e->fx != NULL)
        free_lines(e->fx);
    free(e->fx);
    free(e->slices);
    free(e);
}

/* The new lines are had before the old ones go: when memory runs out the
 * engine keeps its old rate and lines. */
void kv_set_rate(kv_engine *e, float rate)
{
    float r = engine_rate(rate);
    kv_fx fresh = *e->fx;
    fresh.sample_rate = r;
    if (alloc_all(&fresh)) {
        free_lines(e->fx);
        *e->fx = fresh;
        e->host_rate = r;
        e->internal_rate = 2.0f * r;
    }
    kv_all_off(e);   /* also clears the effects and the decimator's history */
}

void kv_set_param(kv_engine *e, int index, float value)
{
    if (index >= 0 && index < KV_NPARAMS && isfinite(value))
        e->params[index] = value;
}

/* Controllers are stored as given; a non-finite value is not a value. */
static void set_controller(float *slot, float v)
{
    if (isfinite(v))
        *slot = v;
}

void kv_set_bend(kv_engine *e, float v) { set_controller(&e->bend, v); }
void kv_set_mod(kv_engine *e, float v) { set_controller(&e->mod, v); }
void kv_set_aftertouch(kv_engine *e, float v) { set_controller(&e->aftertouch, v); }
void kv_set_expression(kv_engine *e, float v) { set_controller(&e->expression, v); }
void kv_set_breath(kv_engine *e, float v) { set_controller(&e->breath, v); }
void kv_set_foot(kv_engine *e, float v) { set_controller(&e->foot, v); }
void kv_set_brightness(kv_engine *e, float v) { set_controller(&e->brightness, v); }

static void scale(float *left, float *right, int n, float gain)
{
    for (int i = 0; i < n; i++) {
        left[i] *= gain;
        right[i] *= gain;
    }
}

void kv_render(kv_engine *e, float *left, float *right, int n)
{
    for (int done = 0; done < n;) {
        int c = n - done < KV_CHUNK ? n - done : KV_CHUNK;
        render_voices(e, e->work_left, e->work_right, 2 * c);
        decimate(e, left + done, right + done, c);
        done += c;
    }
    float level = e->params[KV_P_PATCH_LEVEL];
    scale(left, right, n, 0.5f * level * level);   /* 0.32 x PL^2 x 1.5625 */
    fx_setup(e);
    fx_process(e->fx, &e->fx_targets, left, right, n);
    float volume = e->params[KV_P_VOLUME];
    scale(left, right, n, volume * volume * 1.8f);
}

float kv_tone_level(const kv_engine *e, int tone)
{
    float level = 0.0f;
    if (tone < 0 || tone >= KV_NTONES)
        return level;
    for (int v = 0; v < KV_NVOICES; v++) {
        const kv_voice *voice = &e->voices[v];
        const kv_tone *t = &voice->tones[tone];
        if (voice->active && t->active && t->level > level)
            level = t->level;
    }
    return level;
}

int kv_voice_count(const kv_engine *e)
{
    int count = 0;
    for (int v = 0; v < KV_NVOICES; v++)
        count += e->voices[v].active != 0;
    return count;
}
