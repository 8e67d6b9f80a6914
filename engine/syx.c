/* The JD-990 System Exclusive scan: finds every DT1 message addressed to a
 * JD-990 in a file of any cut, collects the data bytes into the patch memory
 * slots and converts every slot that arrived nearly complete. */
#include "kova_syx.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum {
    SYX_START = 0xF0,
    SYX_END = 0xF7,
    ROLAND = 0x41,
    JD990 = 0x57,
    DT1 = 0x12,
    HEADER = 9,               /* F0, maker, device, model, command, 4 address bytes */
    MIN_MESSAGE = 12,         /* header, one data byte, checksum, F7 */
    NAME_BYTES = 16
};

static uint32_t packed(int a1, int a2, int a3, int a4)
{
    return (uint32_t)a1 << 21 | (uint32_t)a2 << 14 | (uint32_t)a3 << 7 | (uint32_t)a4;
}

void kv_syx_slots(kv_syx_slot table[KV_SYX_NSLOTS])
{
    int s = 0;
    table[s].address = packed(3, 0, 0, 0);
    strcpy(table[s++].label, "TEMP");
    for (int p = 0; p < 7; p++) {
        table[s].address = packed(2, p, 0, 0);
        snprintf(table[s++].label, sizeof table[0].label, "PART %d", p + 1);
    }
    static const struct { int a1; char prefix; } BANKS[2] = { { 6, 'I' }, { 10, 'C' } };
    for (int b = 0; b < 2; b++) {
        for (int nn = 0; nn < 64; nn++) {
            table[s].address = packed(BANKS[b].a1, nn, 0, 0);
            snprintf(table[s++].label, sizeof table[0].label, "%c-%d%d",
                     BANKS[b].prefix, nn / 8 + 1, nn % 8 + 1);
        }
    }
}

/* Working storage of one scan. */
typedef struct collect {
    kv_syx_slot slots[KV_SYX_NSLOTS];
    unsigned char (*bytes)[KV_SYX_SLOT_BYTES];
    unsigned char (*seen)[KV_SYX_SLOT_BYTES];
    uint16_t *count;
} collect;

/* A DT1 for the JD-990 whose checksum holds. Every byte between F0 and F7
 * must be 7-bit: a status byte inside means the message is corrupt (and an
 * address byte with its top bit set would spill into the next field and
 * write into another slot). */
static int valid_dt1(const unsigned char *m, size_t n)
{
    if (n < MIN_MESSAGE || m[1] != ROLAND || m[3] != JD990 || m[4] != DT1)
        return 0;
    unsigned sum = 0;
    for (size_t k = 1; k < n - 1; k++) {
        if (m[k] & 0x80)
            return 0;
        if (k >= 5)
            sum += m[k];
    }
    return (sum & 0x7F) == 0;
}

/* Data byte i of the message belongs to packed address A + i. Slots never
 * overlap, so each message meets each slot in at most one run of bytes.
 * Addresses are computed in 64 bits: a long message cannot wrap around. */
static void store(collect *c, const unsigned char *m, size_t n)
{
    const uint64_t a = packed(m[5], m[6], m[7], m[8]);
    const uint64_t end = a + (n - HEADER - 2);      /* checksum and F7 follow the data */
    for (int s = 0; s < KV_SYX_NSLOTS; s++) {
        const uint64_t base = c->slots[s].address;
        const uint64_t lo = a > base ? a : base;
        const uint64_t hi = end < base + KV_SYX_SLOT_BYTES ? end : base + KV_SYX_SLOT_BYTES;
        for (uint64_t e = lo; e < hi; e++) {
            const size_t k = (size_t)(e - base);
            c->bytes[s][k] = m[HEADER + (size_t)(e - a)] & 0x7F;
            if (!c->seen[s][k]) {
                c->seen[s][k] = 1;
                c->count[s]++;
            }
        }
    }
}

/* Every F0 starts a message and the next F7 ends it; an F0 met before that
 * F7 drops the unfinished message and starts anew, so a cut-off message
 * cannot swallow the one after it. A message without an F7 ends the scan. */
static void scan(collect *c, const unsigned char *data, size_t size)
{
    size_t i = 0;
    while (i < size) {
        if (data[i] != SYX_START) {
            i++;
            continue;
        }
        size_t j = i + 1;
        while (j < size && data[j] != SYX_END && data[j] != SYX_START)
            j++;
        if (j == size)
            return;
        if (data[j] == SYX_START) {
            i = j;
            continue;
        }
        if (valid_dt1(data + i, j - i + 1))
            store(c, data + i, j - i + 1);
        i = j + 1;
    }
}

/* Bytes 0..15 with everything outside 32..126 as a blank and trailing
 * blanks cut; the slot's label when nothing remains. */
static void patch_name(const unsigned char *bytes, const char *label, char name[17])
{
    int len = 0;
    for (int k = 0; k < NAME_BYTES; k++) {
        name[k] = bytes[k] >= 32 && bytes[k] <= 126 ? (char)bytes[k] : ' ';
        if (name[k] != ' ')
            len = k + 1;
    }
    name[len] = '\0';
    if (len == 0)
        snprintf(name, 17, "%s", label);
}

int kv_syx_parse(const unsigned char *data, size_t size, kv_syx_patch *out, int max)
{
    collect c;
    kv_syx_slots(c.slots);
    c.bytes = calloc(KV_SYX_NSLOTS, sizeof *c.bytes);
    c.seen = calloc(KV_SYX_NSLOTS, sizeof *c.seen);
    c.count = calloc(KV_SYX_NSLOTS, sizeof *c.count);
    int filled = 0;
    if (c.bytes && c.seen && c.count) {
        if (data)
            scan(&c, data, size);
        for (int s = 0; s < KV_SYX_NSLOTS && filled < max; s++) {
            if (c.count[s] < KV_SYX_MIN_RECEIVED)
                continue;
            kv_syx_patch *p = &out[filled++];
            patch_name(c.bytes[s], c.slots[s].label, p->name);
            snprintf(p->slot, sizeof p->slot, "%s", c.slots[s].label);
            kv_syx_convert(c.bytes[s], p->values);
        }
    }
    free(c.bytes);
    free(c.seen);
    free(c.count);
    return filled;
}
