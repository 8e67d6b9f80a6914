/* One-time initialisation of the process-wide tables. Hosts create plug-in
 * instances on several threads at once, so every build runs exactly once and
 * every caller returns only after it is complete (release/acquire). */
#ifndef KOVA_ONCE_H
#define KOVA_ONCE_H

#include <stdatomic.h>
#include <threads.h>

typedef atomic_int kv_once;   /* 0 not built, 1 building, 2 built */
#define KV_ONCE_INIT 0

static inline void kv_call_once(kv_once *flag, void (*build)(void))
{
    if (atomic_load_explicit(flag, memory_order_acquire) == 2)
        return;
    int expected = 0;
    if (atomic_compare_exchange_strong_explicit(flag, &expected, 1,
                                                memory_order_acq_rel, memory_order_acquire)) {
        build();
        atomic_store_explicit(flag, 2, memory_order_release);
        return;
    }
    while (atomic_load_explicit(flag, memory_order_acquire) != 2)
        thrd_yield();
}

#endif
