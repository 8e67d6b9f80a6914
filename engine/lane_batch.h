/* Tones from any voices gathered for one of the vector kernels (filters and
 * gains, table reads, transients), which run them side by side, a lane
 * each. Engine code only. */
#ifndef KOVA_LANE_BATCH_H
#define KOVA_LANE_BATCH_H

#include "engine_state.h"
#include "transients.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The most tones one kernel call takes: two vectors of eight for the
 * filters and the transients (one vector runs while the other waits on its
 * last sample), one vector for the table reads. */
enum { KV_TONE_LANES = 16, KV_TABLE_LANES = 8 };

/* The tones of one call, with what each kernel needs of them; a kernel
 * reads only its own fields. */
typedef struct kv_lane_batch {
    kv_tone *tone[KV_TONE_LANES];
    float *io[KV_TONE_LANES];       /* a slice of the tone's signal: filtered or added to in
                                       place, or written by a table read */
    int mode[KV_TONE_LANES];        /* filters: KV_LPF, KV_BPF or KV_HPF */
    int shape[KV_TONE_LANES];       /* table reads: the table's shape */
    const kv_transients *bands[KV_TONE_LANES];   /* transients: at least one sounding */
    int count;                      /* tones in use, 1..the kernel's lanes */
    int scaled;                     /* filters: the output scaled by the amplifier gain too */
} kv_lane_batch;

/* m samples (m <= KV_SLICE) of every tone of a batch. */
typedef void kv_lane_fn(const kv_lane_batch *batch, int m);

/* A kernel's two builds, the same output to the bit: run takes wider
 * instructions where the processor has them, portable never does. */
typedef struct kv_lane_kernel {
    kv_lane_fn *run, *portable;
    int lanes;                      /* the most tones one call takes */
} kv_lane_kernel;

#ifdef __cplusplus
}
#endif

#endif
