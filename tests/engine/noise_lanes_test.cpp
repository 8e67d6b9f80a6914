// Breath and attack noise of many tones side by side: a tone's slice and
// state come out to the bit as when its generator adds its transients itself,
// whichever tones share the run and whichever build of the kernel runs.
#include "generator_rig.h"
#include "generators.h"
#include "noise_lanes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr float kRate = 96000.0f;

// The waves with a transient that sounds just after a fire.
std::vector<int> noisy_waves()
{
    std::vector<int> noisy;
    for (int w = 0; w < KV_NWAVE; w++) {
        rig::Tone probe(KV_WAVES[w], 220.0f, kRate);
        probe.step();   // one control update sets the bands
        kv_transients b = tone_transients(probe.t.get(), &KV_WAVES[w]);
        if (b.breath || b.attack)
            noisy.push_back(w);
    }
    return noisy;
}

// Tones of the given waves, a few notes apart, and copies of their states.
struct Tones {
    std::vector<std::unique_ptr<rig::Tone>> rig;
    std::vector<std::unique_ptr<kv_tone>> copy;

    explicit Tones(const std::vector<int> &waves)
    {
        for (size_t k = 0; k < waves.size(); k++) {
            float hz = rig::note_hz(48.0f + 5.0f * (float)k);
            rig.push_back(std::make_unique<rig::Tone>(KV_WAVES[waves[k]], hz, kRate));
            copy.push_back(std::make_unique<kv_tone>(*rig.back()->t));
        }
    }
};

// A slice of every tone: the rig's tones through wave_run, the copies through
// wave_run_bare and a shared run of kernel over their transients.
void slice(Tones &tones, int m, kv_lane_fn *kernel)
{
    size_t n = tones.rig.size();
    std::vector<std::vector<float>> whole(n, std::vector<float>(KV_SLICE)), bare = whole;
    std::vector<kv_transients> bands(n);
    kv_lane_batch set{};
    for (size_t k = 0; k < n; k++) {
        rig::Tone &r = *tones.rig[k];
        kv_tone *copy = tones.copy[k].get();
        float dt = (float)m / kRate, inc[KV_SLICE], level[KV_SLICE], phase[KV_SLICE];
        int wrapped[KV_SLICE];
        for (int i = 0; i < m; i++) {
            inc[i] = r.freq / kRate;
            level[i] = rig::table_level(r.freq, kRate);
        }
        for (kv_tone *t : { r.t.get(), copy }) {
            wave_decay(t, &r.wave, dt);
            wave_control(t, &r.wave, r.freq, dt, kRate);
        }
        wave_run(r.t.get(), &r.wave, inc, level, nullptr, m, kRate, whole[k].data(), wrapped, phase);
        wave_run_bare(copy, &r.wave, inc, level, nullptr, m, kRate, bare[k].data(), wrapped, phase);
        bands[k] = tone_transients(copy, &r.wave);
        if (bands[k].breath || bands[k].attack) {
            set.tone[set.count] = copy;
            set.bands[set.count] = &bands[k];
            set.io[set.count++] = bare[k].data();
        }
    }
    if (set.count > 0)
        kernel(&set, m);
    for (size_t k = 0; k < n; k++) {
        const char *name = tones.rig[k]->wave.name;
        ASSERT_EQ(std::memcmp(whole[k].data(), bare[k].data(), sizeof(float) * (size_t)m), 0) << name;
        ASSERT_EQ(std::memcmp(tones.rig[k]->t.get(), tones.copy[k].get(), sizeof(kv_tone)), 0) << name;
    }
}

// Sets of one vector and of two, and every noisy wave alone (a set with
// breath and attack, then breath alone once the attack has faded, or the
// attack alone); slices whole and short.
void check(kv_lane_fn *kernel)
{
    std::vector<int> noisy = noisy_waves();
    ASSERT_GE(noisy.size(), 3u);
    std::vector<std::vector<int>> sets = { { noisy.begin(), noisy.begin() + 3 }, {} };
    for (int k = 0; k < KV_TONE_LANES; k++)
        sets[1].push_back(noisy[(size_t)k % noisy.size()]);
    for (int w : noisy)
        sets.push_back({ w });
    for (const auto &waves : sets) {
        Tones tones(waves);
        for (int s = 0; s < 600; s++)
            slice(tones, s % 5 == 4 ? 7 : KV_SLICE, kernel);
    }
}

TEST(NoiseLanes, TonesSideBySideAddWhatTheirGeneratorWould)
{
    check(noise_lanes.run);
}

TEST(NoiseLanes, PortableKernelAddsTheSame)
{
    check(noise_lanes.portable);
}

}  // namespace
