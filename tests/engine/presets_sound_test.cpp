// Every factory patch sounds: finite, audible audio on low, middle and high
// notes, short and long, and no patch far louder or quieter than the bank.
#include "kova_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Take { double rms, peak; bool finite; };

// One note held for `held` seconds, then released, rendered for `total`.
Take play(int preset, int note, double held, double total)
{
    const float rate = 44100;
    kv_engine *e = kv_create(rate);
    float v[KV_NPARAMS];
    kv_preset_values(preset, v);
    for (int i = 0; i < KV_NPARAMS; i++)
        kv_set_param(e, i, v[i]);
    const int block = 256, blocks = (int)(total * rate / block), release = (int)(held * rate / block);
    std::vector<float> left(block), right(block);
    double sum = 0, peak = 0;
    bool finite = true;
    kv_note_on(e, note, 0.8f);
    for (int b = 0; b < blocks; b++) {
        if (b == release)
            kv_note_off(e, note);
        kv_render(e, left.data(), right.data(), block);
        for (int i = 0; i < block; i++) {
            finite = finite && std::isfinite(left[i]) && std::isfinite(right[i]);
            sum += (double)left[i] * left[i] + (double)right[i] * right[i];
            peak = std::max(peak, (double)std::max(std::fabs(left[i]), std::fabs(right[i])));
        }
    }
    kv_destroy(e);
    return { std::sqrt(sum / (2.0 * blocks * block)), peak, finite };
}

double db(double x) { return 20 * std::log10(std::max(x, 1e-12)); }

TEST(FactoryBankSound, EveryPatchSoundsOnLowMiddleAndHighNotes)
{
    for (int p = 0; p < KV_NPRESETS; p++) {
        for (int note : { 36, 60, 84 }) {
            // A tap on a slow pad is quiet, but it is heard.
            Take tap = play(p, note, 0.2, 1.2);
            EXPECT_TRUE(tap.finite) << KV_PRESETS[p].name << " note " << note;
            EXPECT_GT(db(tap.peak), -60.0) << KV_PRESETS[p].name << " note " << note << " tapped is silent";
            Take held = play(p, note, 1.5, 2.0);
            EXPECT_TRUE(held.finite) << KV_PRESETS[p].name << " note " << note;
            EXPECT_GT(db(held.rms), -50.0) << KV_PRESETS[p].name << " note " << note << " held is silent";
        }
    }
}

TEST(FactoryBankSound, NoPatchIsFarFromTheBanksLevel)
{
    std::vector<double> level(KV_NPRESETS);
    for (int p = 0; p < KV_NPRESETS; p++)
        level[p] = db(play(p, 60, 1.0, 1.5).rms);
    std::vector<double> sorted = level;
    std::nth_element(sorted.begin(), sorted.begin() + KV_NPRESETS / 2, sorted.end());
    const double median = sorted[KV_NPRESETS / 2];
    for (int p = 0; p < KV_NPRESETS; p++)
        EXPECT_NEAR(level[p], median, 20.0)
            << KV_PRESETS[p].name << " is " << level[p] - median << " dB from the bank's median";
}

}  // namespace
