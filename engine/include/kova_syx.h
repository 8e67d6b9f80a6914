/* JD-990 patch import: the scan of System Exclusive data for the patch
 * memory slots the importer knows, and the conversion of one slot's 486
 * bytes into the 467 parameter values of this engine.
 *
 * Plain functions over caller memory; kv_syx_parse allocates its working
 * storage per call (it runs on the message thread, never while rendering). */
#ifndef KOVA_SYX_H
#define KOVA_SYX_H

#include <stddef.h>
#include <stdint.h>

#include "kova_engine.h"

#ifdef __cplusplus
extern "C" {
#endif

enum {
    KV_SYX_NSLOTS = 136,       /* TEMP, PART 1..7, I-11..I-88, C-11..C-88     */
    KV_SYX_SLOT_BYTES = 486,   /* 118 common bytes and four tone blocks of 92 */
    KV_SYX_COMMON_BYTES = 118,
    KV_SYX_TONE_BYTES = 92,
    KV_SYX_MIN_RECEIVED = 437, /* a slot with fewer distinct bytes is no patch */
    KV_SYX_NWAVES = 195        /* the JD-990's internal waves                 */
};

/* For each JD-990 wave number the name of the KV_WAVES entry that stands in
 * for it. */
extern const char *const WAVE_TO[KV_SYX_NWAVES];

/* One patch memory slot: its 486 bytes sit at the packed addresses
 * address .. address + 485 (a1 * 2^21 + a2 * 2^14 + a3 * 2^7 + a4). */
typedef struct kv_syx_slot {
    uint32_t address;
    char label[8];             /* "TEMP", "PART 1", "I-11", "C-88" */
} kv_syx_slot;

/* One imported patch. */
typedef struct kv_syx_patch {
    char name[17];             /* printable ASCII, no trailing blanks */
    char slot[8];              /* the label of the slot it came from  */
    float values[KV_NPARAMS];  /* in the engine's range               */
} kv_syx_patch;

/* The 136 slots in the order records come out of kv_syx_parse. */
void kv_syx_slots(kv_syx_slot table[KV_SYX_NSLOTS]);

/* Scans size bytes for JD-990 DT1 messages, collects their data into the
 * slots and converts every slot that received at least 437 distinct bytes,
 * in slot order, into at most max records. Returns the number filled; 0
 * also when the working storage cannot be allocated. */
int kv_syx_parse(const unsigned char *data, size_t size, kv_syx_patch *out, int max);

/* All 467 values from one slot's bytes (bytes that never arrived are 0).
 * Any byte values are accepted; every result lies in 0 .. kv_param_max. */
void kv_syx_convert(const unsigned char slot[KV_SYX_SLOT_BYTES], float values[KV_NPARAMS]);

/* The tone part: parameters tone * 97 + 1 .. tone * 97 + 91 from one tone
 * block. Tones outside 0..3 write nothing. */
void kv_syx_tone(const unsigned char block[KV_SYX_TONE_BYTES], int tone, float values[KV_NPARAMS]);

/* The delay time step d (0..255) in seconds; d is clamped to that range. */
float dl_tap(int d);

#ifdef __cplusplus
}
#endif

#endif
