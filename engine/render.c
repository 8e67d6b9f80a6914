/* Voice rendering at the internal rate. */
#include "engine_state.h"

#include <string.h>

void render_voices(kv_engine *e, float *left, float *right, int n)
{
    (void)e;
    memset(left, 0, (size_t)n * sizeof *left);
    memset(right, 0, (size_t)n * sizeof *right);
}
