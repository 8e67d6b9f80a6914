/* The effects chain over one block: EQ, group A, group B, the DRY/FX A:FX B
 * balance, the fixed output filters and the soft clip. */
#include "fx_internal.h"
#include "biquad.h"
#include "clamp.h"

/* Linear up to 0.8, then bent towards 1, which it never passes. A NaN, which
 * only absurd settings can make, leaves as silence rather than reach the host. */
float soft_clip(float y)
{
    if (y > 0.8f)
        return 0.8f + 0.2f * tanhf(5.0f * (y - 0.8f));
    if (y < -0.8f)
        return -0.8f - 0.2f * tanhf(5.0f * (-y - 0.8f));
    return y == y ? y : 0.0f;
}

/* A slight low-mid lift and a gentle top roll-off, then the clip. */
void fx_output(kv_fx *fx, float *left, float *right)
{
    *left = bq_run(&fx->out_peak, *left, 0);
    *right = bq_run(&fx->out_peak, *right, 1);
    *left = soft_clip(bq_run(&fx->out_shelf, *left, 0));
    *right = soft_clip(bq_run(&fx->out_shelf, *right, 1));
}

void fx_process(kv_fx *fx, const kv_fx_targets *t, float *left, float *right, int n)
{
    fx_block blk;
    blk.eq_on = eq_prepare(fx, t);
    groupa_prepare(fx, t);
    blk.a_order = KV_ASEQ[clampi(t->a_seq, 0, KV_NASEQ - 1)];
    groupb_prepare(fx, t, &blk);

    for (int i = 0; i < n; i++) {
        float l = left[i], r = right[i];
        if (blk.eq_on)
            eq_run(fx, &l, &r);
        for (int s = 0; s < 4; s++)
            fx_slot(fx, t, blk.a_order[s], &l, &r);
        float bl = l, br = r;
        if (blk.b_ready)
            for (int s = 0; s < 3; s++)
                fx_slot_b(fx, t, &blk, blk.b_order[s], &bl, &br);
        l = l * blk.dry + (bl - l) * blk.wet;
        r = r * blk.dry + (br - r) * blk.wet;
        fx_output(fx, &l, &r);
        left[i] = l;
        right[i] = r;
    }
}
