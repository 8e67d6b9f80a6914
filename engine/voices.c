/* Note events and the voice allocator. */
#include "engine_state.h"

void kv_note_on(kv_engine *e, int note, float velocity)
{
    (void)e; (void)note; (void)velocity;
}

void kv_note_off(kv_engine *e, int note)
{
    (void)e; (void)note;
}

void kv_set_sustain(kv_engine *e, int down)
{
    e->sustain = down != 0;
}

void kv_all_off(kv_engine *e)
{
    for (int v = 0; v < KV_NVOICES; v++) {
        kv_voice *voice = &e->voices[v];
        voice->active = voice->gate = 0;
        voice->fade = 0.0f;
        voice->pending_note = -1;
    }
    e->mono_count = 0;
    e->sustain = 0;
    fx_clear(e->fx);
}
