/* Band-limited wavetables, built once per process. */
#include "engine_state.h"

void kv_waves_build(void)
{
}

float table_read(int shape, float level, float pos)
{
    (void)shape; (void)level; (void)pos;
    return 0.0f;
}
