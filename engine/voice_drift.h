/* A voice's slow analog drift, which pitch and cutoff both follow, inline
 * for their control updates. Engine code only. */
#ifndef KOVA_VOICE_DRIFT_H
#define KOVA_VOICE_DRIFT_H

#include "engine_state.h"

#ifdef __cplusplus
extern "C" {
#endif

/* -1..1, moving from one random target to the next. */
static inline float voice_drift(const kv_voice *v)
{
    return v->drift_from + (v->drift_to - v->drift_from) * v->drift_phase;
}

#ifdef __cplusplus
}
#endif

#endif
