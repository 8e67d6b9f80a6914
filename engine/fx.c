/* The effects chain. */
#include "engine_state.h"

void fx_setup(kv_engine *e)
{
    (void)e;
}

void fx_process(kv_engine *e, float *left, float *right, int n)
{
    (void)e; (void)left; (void)right; (void)n;
}
