/* Asking and filling the memos of costly control-rate functions (kv_memo):
 * whether the last input still holds, and keeping a new input with its
 * results. Engine code only. */
#ifndef KOVA_MEMO_H
#define KOVA_MEMO_H

#include "engine_state.h"

#include <math.h>

#ifdef __cplusplus
extern "C" {
#endif

static inline int memo_holds(const kv_memo *m, float at)
{
    return m->at == at;
}

static inline void memo_keep(kv_memo *m, float at, float a, float b)
{
    *m = (kv_memo){ at, { a, b } };
}

/* count memos in a row that remember nothing. */
static inline void memo_forget(kv_memo *m, int count)
{
    for (int k = 0; k < count; k++)
        memo_keep(&m[k], NAN, 0.0f, 0.0f);
}

/* f(x) from the memo, computed only when x moved. */
static inline float memo_call(kv_memo *m, float (*f)(float), float x)
{
    if (!memo_holds(m, x))
        memo_keep(m, x, f(x), 0.0f);
    return m->value[0];
}

#ifdef __cplusplus
}
#endif

#endif
