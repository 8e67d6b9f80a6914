/* Many draws of one generator at once. The xorshift step is linear over the
 * bits of the state, so eight steps ahead is a fixed lookup per byte: eight
 * lanes run side by side, each eight draws ahead of itself, and give the
 * same states in the same order as one draw after another without waiting
 * on each. */
#include "rng_stream.h"

#include "once.h"
#include "rng.h"

enum { AHEAD = 8 };

static uint32_t JUMP[4][256];   /* AHEAD steps of the state, byte by byte */
static kv_once jump_once = KV_ONCE_INIT;

static void jump_build(void)
{
    uint32_t column[32];   /* where AHEAD steps take each single bit */
    for (int bit = 0; bit < 32; bit++) {
        uint32_t x = 1u << bit;
        for (int k = 0; k < AHEAD; k++)
            x = xorshift32(x);
        column[bit] = x;
    }
    for (int b = 0; b < 4; b++)
        for (int v = 0; v < 256; v++) {
            uint32_t sum = 0;
            for (int bit = 0; bit < 8; bit++)
                if (v >> bit & 1)
                    sum ^= column[8 * b + bit];
            JUMP[b][v] = sum;
        }
}

static uint32_t jump(uint32_t x)
{
    return JUMP[0][x & 255] ^ JUMP[1][x >> 8 & 255] ^ JUMP[2][x >> 16 & 255] ^ JUMP[3][x >> 24];
}

void rng_stream_init(void)
{
    kv_call_once(&jump_once, jump_build);
}

void rng_fill(uint32_t *state, float *out, int count)
{
    if (count <= 0)
        return;
    rng_stream_init();   /* built by kv_create already; this only checks */
    uint32_t lane[AHEAD];
    uint32_t x = *state;
    for (int k = 0; k < AHEAD && k < count; k++) {
        x = xorshift32(x);
        lane[k] = x;
        out[k] = rng_value(x);
    }
    for (int k = AHEAD; k < count; k += AHEAD)
        for (int l = 0; l < AHEAD && k + l < count; l++) {
            lane[l] = jump(lane[l]);
            out[k + l] = rng_value(lane[l]);
        }
    *state = lane[(count - 1) % AHEAD];
}
