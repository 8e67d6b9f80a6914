// Single table oscillators side by side: each tone comes out of the lanes to
// the bit as from its own run, beside any other tones, over several slices
// and with either build of the kernel.
#include "table_lanes.h"
#include "transients.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

struct TableCase {
    const char *what;
    int shape;
    float inc_prev, inc;
    float level_prev, level;
    float phase;
};

// Shapes across the catalogue; steps low, high, moving and out of range;
// levels on whole levels, just above one (no blend), between two, at the top
// and beyond either end or unset.
const TableCase kCases[] = {
    { "whole level", 0, 0.002f, 0.002f, 3.0f, 3.0f, 0.1f },
    { "between levels", 5, 0.01f, 0.01f, 4.5f, 4.5f, 0.7f },
    { "level moving across a whole", 12, 0.03f, 0.031f, 2.7f, 3.4f, 0.25f },
    { "blend below a thousandth", 17, 0.004f, 0.004f, 6.0005f, 6.0005f, 0.5f },
    { "top level", 41, 0.2f, 0.2f, 10.0f, 10.0f, 0.9f },
    { "level above the top", 30, 0.3f, 0.3f, 12.0f, 11.5f, 0.0f },
    { "level unset", 8, 0.05f, 0.05f, -1.0f, 2.5f, 0.3f },
    { "level not a number", 20, 0.05f, 0.05f, NAN, NAN, 0.6f },
    { "step unset", 3, -1.0f, 0.02f, 1.2f, 1.2f, 0.999f },
    { "step above half a cycle", 40, 0.45f, 0.9f, 9.9f, 9.2f, 0.99999994f },
    { "standstill", 1, 0.0f, 0.0f, 0.5f, 0.5f, 0.125f },
    { "steps landing on whole cycles", 2, 0.25f, 0.25f, 0.0f, 0.0f, 0.75f },
    { "step not a number", 25, NAN, NAN, 7.3f, 7.3f, 0.4f },
};
constexpr int kCaseCount = sizeof kCases / sizeof kCases[0];

kv_wave table_wave(int shape)
{
    kv_wave w{};
    w.family = KV_FAM_TABLE;
    w.sub = (uint8_t)shape;
    w.unison = 1;
    w.attack = 255;
    return w;
}

struct Lane {
    kv_tone tone{};
    int shape = 0;
    std::vector<float> out;
};

std::vector<Lane> start(const std::vector<int> &cases)
{
    std::vector<Lane> lanes(cases.size());
    for (size_t j = 0; j < cases.size(); j++) {
        const TableCase &c = kCases[cases[j]];
        kv_tone &t = lanes[j].tone;
        t.inc_prev = c.inc_prev;
        t.inc = c.inc;
        t.table_prev = c.level_prev;
        t.table_level = c.level;
        t.phase = c.phase;
        lanes[j].shape = c.shape;
    }
    return lanes;
}

using Kernel = kv_lane_fn *;

// Three slices of m samples of every tone, in sets of eight.
std::vector<Lane> together(Kernel kernel, const std::vector<int> &cases, int m)
{
    auto lanes = start(cases);
    for (int slice = 0; slice < 3; slice++)
        for (size_t first = 0; first < lanes.size(); first += KV_TABLE_LANES) {
            kv_lane_batch set{};
            for (size_t j = first; j < lanes.size() && set.count < KV_TABLE_LANES; j++, set.count++) {
                lanes[j].out.resize(lanes[j].out.size() + (size_t)m);
                set.tone[set.count] = &lanes[j].tone;
                set.shape[set.count] = lanes[j].shape;
                set.io[set.count] = lanes[j].out.data() + lanes[j].out.size() - m;
            }
            kernel(&set, m);
        }
    return lanes;
}

// The same slices from each tone's own run, its step and level moving
// linearly as the voices move them.
std::vector<Lane> alone(const std::vector<int> &cases, int m)
{
    auto lanes = start(cases);
    for (Lane &lane : lanes) {
        kv_wave w = table_wave(lane.shape);
        kv_tone &t = lane.tone;
        for (int slice = 0; slice < 3; slice++) {
            float inc[KV_SLICE], level[KV_SLICE], out[KV_SLICE], phase[KV_SLICE];
            int wrapped[KV_SLICE];
            for (int i = 0; i < m; i++) {
                float x = (float)i / (float)m;
                inc[i] = t.inc_prev + (t.inc - t.inc_prev) * x;
                level[i] = t.table_prev + (t.table_level - t.table_prev) * x;
            }
            wave_run_bare(&t, &w, inc, level, nullptr, m, 48000.0f, out, wrapped, phase);
            lane.out.insert(lane.out.end(), out, out + m);
        }
    }
    return lanes;
}

bool same_bits(const Lane &a, const Lane &b)
{
    return a.out.size() == b.out.size()
        && std::memcmp(a.out.data(), b.out.data(), a.out.size() * sizeof(float)) == 0
        && std::memcmp(&a.tone.phase, &b.tone.phase, sizeof(float)) == 0;
}

// 1, 3, 8 and 16 tones of mixed cases, each case in several lanes.
std::vector<std::vector<int>> sets()
{
    std::vector<std::vector<int>> all;
    for (int count : { 1, 3, 8, 16 })
        for (int first = 0; first < kCaseCount; first += count < 8 ? 1 : 5) {
            std::vector<int> set;
            for (int j = 0; j < count; j++)
                set.push_back((first + 7 * j) % kCaseCount);
            all.push_back(set);
        }
    return all;
}

class TableLanes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kv_waves_build(); }
};

TEST_F(TableLanes, EachToneComesOutAsFromItsOwnRun)
{
    for (int m : { (int)KV_SLICE, 13, 1 })
        for (const auto &set : sets()) {
            auto lanes = together(table_lanes.run, set, m);
            auto own = alone(set, m);
            for (size_t j = 0; j < set.size(); j++)
                EXPECT_TRUE(same_bits(lanes[j], own[j]))
                    << kCases[set[j]].what << " in lane " << j << " of " << set.size() << ", " << m
                    << " samples";
        }
}

TEST_F(TableLanes, WiderInstructionsGiveTheSameBits)
{
    if (!__builtin_cpu_supports("avx2"))
        GTEST_SKIP() << "no AVX2 on this processor";
    for (int m : { (int)KV_SLICE, 13, 1 })
        for (const auto &set : sets()) {
            auto wide = together(table_lanes.run, set, m);
            auto portable = together(table_lanes.portable, set, m);
            for (size_t j = 0; j < set.size(); j++)
                EXPECT_TRUE(same_bits(wide[j], portable[j]))
                    << kCases[set[j]].what << " in lane " << j << ", " << m << " samples";
        }
}

}  // namespace
