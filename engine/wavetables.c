/* Band-limited wavetables, built once per process. */
#include "engine_state.h"

void kv_waves_build(void)
{
}
