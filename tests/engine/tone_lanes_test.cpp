// The tones' filters and gains side by side: a tone comes out the same to
// the bit in any lane, beside any other tones and with either build of the
// kernel; a bad state or a huge input stays in its own lane.
#include "tone_lanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// The damping tone_cutoff gives at a resonance of 0..1.
float damping(float resonance)
{
    return (1.0f - 0.975f * std::pow(resonance, 0.8f)) * KV_BUTTERWORTH_DAMPING;
}

struct LaneCase {
    const char *what;
    int mode;
    float resonance;
    float cut_prev, cut;
    float input;      // amplitude of the input's square wave
    float bad_state;  // put into svf_low when not 0
};

// Every mode at resonance 0, 0.5 and 1, a moving cutoff, a state that is not
// a number or infinite, and an input far above the soft limit.
const LaneCase kCases[] = {
    { "low-pass", KV_LPF, 0.0f, 0.05f, 0.08f, 0.5f, 0 },
    { "low-pass half resonance", KV_LPF, 0.5f, 0.2f, 0.1f, 0.5f, 0 },
    { "low-pass full resonance", KV_LPF, 1.0f, 0.3f, 0.3f, 0.9f, 0 },
    { "band-pass", KV_BPF, 0.0f, 0.1f, 0.1f, 0.5f, 0 },
    { "band-pass half resonance", KV_BPF, 0.5f, 0.02f, 0.6f, 0.5f, 0 },
    { "band-pass full resonance", KV_BPF, 1.0f, 0.4f, 0.4f, 0.9f, 0 },
    { "high-pass", KV_HPF, 0.0f, 0.01f, 0.01f, 0.5f, 0 },
    { "high-pass half resonance", KV_HPF, 0.5f, 0.7f, 0.2f, 0.5f, 0 },
    { "high-pass full resonance", KV_HPF, 1.0f, 0.1f, 0.1f, 0.9f, 0 },
    { "low-pass from NaN", KV_LPF, 0.5f, 0.1f, 0.1f, 0.5f, NAN },
    { "band-pass from infinity", KV_BPF, 0.5f, 0.1f, 0.1f, 0.5f, kInf },
    { "high-pass from -infinity", KV_HPF, 0.5f, 0.1f, 0.1f, 0.5f, -kInf },
    { "low-pass at a huge input", KV_LPF, 1.0f, 0.2f, 0.2f, 1e6f, 0 },
    { "high-pass at a huge input", KV_HPF, 0.0f, 0.2f, 0.2f, 1e6f, 0 },
};
constexpr int kCaseCount = sizeof kCases / sizeof kCases[0];

// A tone per case, in a state some samples into a note, and its input slice.
struct Lane {
    kv_tone tone{};
    float io[KV_SLICE]{};
};

void start(Lane &lane, const LaneCase &c)
{
    kv_tone &t = lane.tone;
    t.cut_prev = c.cut_prev;
    t.cut = c.cut;
    t.damping = damping(c.resonance);
    t.amp_prev = 0.3f;
    t.amp = 0.7f;
    t.svf_band = 0.25f;
    t.svf_low = c.bad_state != 0 ? c.bad_state : -0.125f;
    t.pre_band = 0.0625f;
    t.pre_low = 0.5f;
    for (int i = 0; i < KV_SLICE; i++)
        lane.io[i] = (i / 3) % 2 ? c.input : -c.input;
}

using Kernel = kv_lane_fn *;

// Runs the given cases in one set; their lanes come back filtered.
std::vector<Lane> run(Kernel kernel, const std::vector<int> &cases, int m, int scaled)
{
    std::vector<Lane> lanes(cases.size());
    kv_lane_batch set{};
    set.count = (int)cases.size();
    set.scaled = scaled;
    for (size_t j = 0; j < cases.size(); j++) {
        start(lanes[j], kCases[cases[j]]);
        set.tone[j] = &lanes[j].tone;
        set.io[j] = lanes[j].io;
        set.mode[j] = kCases[cases[j]].mode;
    }
    kernel(&set, m);
    return lanes;
}

bool same_bits(const Lane &a, const Lane &b)
{
    const kv_tone &s = a.tone, &t = b.tone;
    return std::memcmp(a.io, b.io, sizeof a.io) == 0
        && std::memcmp(&s.svf_band, &t.svf_band, sizeof(float)) == 0
        && std::memcmp(&s.svf_low, &t.svf_low, sizeof(float)) == 0
        && std::memcmp(&s.pre_band, &t.pre_band, sizeof(float)) == 0
        && std::memcmp(&s.pre_low, &t.pre_low, sizeof(float)) == 0;
}

// Sets of eight mixed cases (each case in several lanes), and smaller sets.
std::vector<std::vector<int>> sets()
{
    std::vector<std::vector<int>> all;
    for (int first = 0; first < kCaseCount; first += 3) {
        std::vector<int> set;
        for (int j = 0; j < KV_TONE_LANES; j++)
            set.push_back((first + 5 * j) % kCaseCount);
        all.push_back(set);
    }
    all.push_back({ 0, 4, 8 });
    all.push_back({ 12 });
    return all;
}

TEST(ToneLanes, EachToneComesOutAsIfFilteredAlone)
{
    for (int m : { (int)KV_SLICE, 13, 1 })
        for (int scaled : { 0, 1 })
            for (const auto &set : sets()) {
                auto together = run(tone_lanes.run, set, m, scaled);
                for (size_t j = 0; j < set.size(); j++) {
                    auto alone = run(tone_lanes.run, { set[j] }, m, scaled);
                    EXPECT_TRUE(same_bits(together[j], alone[0]))
                        << kCases[set[j]].what << " in lane " << j << ", " << m << " samples";
                }
            }
}

TEST(ToneLanes, WiderInstructionsGiveTheSameBits)
{
    if (!__builtin_cpu_supports("avx2"))
        GTEST_SKIP() << "no AVX2 on this processor";
    for (int m : { (int)KV_SLICE, 13, 1 })
        for (int scaled : { 0, 1 })
            for (const auto &set : sets()) {
                auto wide = run(tone_lanes.run, set, m, scaled);
                auto portable = run(tone_lanes.portable, set, m, scaled);
                for (size_t j = 0; j < set.size(); j++)
                    EXPECT_TRUE(same_bits(wide[j], portable[j]))
                        << kCases[set[j]].what << " in lane " << j << ", " << m << " samples";
            }
}

TEST(ToneLanes, ABadStateOrAHugeInputStaysBounded)
{
    std::vector<int> all;
    for (int c = 0; c < KV_TONE_LANES; c++)
        all.push_back(kCaseCount - 1 - c);   // the bad states and huge inputs first
    auto lanes = run(tone_lanes.run, all, KV_SLICE, 0);
    for (size_t j = 0; j < all.size(); j++) {
        const kv_tone &t = lanes[j].tone;
        std::string what = kCases[all[j]].what;
        EXPECT_TRUE(std::isfinite(t.svf_band + t.svf_low + t.pre_band + t.pre_low)) << what;
        EXPECT_LE(std::fabs(t.svf_band), 6.0f) << what;
        for (float y : lanes[j].io) {
            ASSERT_TRUE(std::isfinite(y)) << what;
            ASSERT_LE(std::fabs(y), 1.6f) << what;
        }
    }
}

}  // namespace
