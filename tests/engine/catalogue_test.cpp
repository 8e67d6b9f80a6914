// The parameter catalogue: counts, names, kinds, steps and defaults.
#include "kova_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(Catalogue, KindsAreCountedPerBlock)
{
    int kinds[4] = {};
    for (int i = 0; i < KV_NPARAMS; i++)
        kinds[kv_param(i)->kind]++;
    // Per tone: 34 unipolar, 30 bipolar, 27 choices, 6 switches; common: 30, 15, 24, 10.
    EXPECT_EQ(kinds[KV_UNIPOLAR], 4 * 34 + 30);
    EXPECT_EQ(kinds[KV_BIPOLAR], 4 * 30 + 15);
    EXPECT_EQ(kinds[KV_CHOICE], 4 * 27 + 24);
    EXPECT_EQ(kinds[KV_SWITCH], 4 * 6 + 10);
}

struct NameCase { int index; const char *entry; const char *base; };

TEST(Catalogue, NamesAtTheEdgesOfEveryBlock)
{
    const NameCase cases[] = {
        { 0, "A TONE SW", "TONE SW" },
        { 96, "A VELO FADE", "VELO FADE" },
        { 97, "B TONE SW", "TONE SW" },
        { 291, "D TONE SW", "TONE SW" },
        { 292, "D WAVEFORM", "WAVEFORM" },
        { 387, "D VELO FADE", "VELO FADE" },
        { 388, "PATCH LEVEL", "PATCH LEVEL" },
        { 464, "MASTER TUNE", "MASTER TUNE" },
        { 466, "EDIT TONE", "EDIT TONE" },
    };
    for (const auto &c : cases) {
        ASSERT_NE(kv_param(c.index), nullptr) << c.index;
        EXPECT_STREQ(kv_param(c.index)->name, c.entry) << "entry " << c.index;
        EXPECT_STREQ(kv_param_name(c.index), c.base) << "base name " << c.index;
    }
}

TEST(Catalogue, OutOfRangeQueries)
{
    for (int index : { -1, 467, -1000, 1 << 30 }) {
        EXPECT_EQ(kv_param(index), nullptr) << index;
        EXPECT_STREQ(kv_param_name(index), "?") << index;
        EXPECT_EQ(kv_param_max(index), 1.0f) << index;
    }
}

TEST(Catalogue, WaveformStepsAreTheWaveNames)
{
    for (int tone = 0; tone < KV_NTONES; tone++) {
        const kv_param_info *p = kv_param(tone * KV_NTONE_PARAMS + 1);
        ASSERT_EQ(p->kind, KV_CHOICE);
        ASSERT_EQ(p->count, KV_NWAVE);
        for (int w = 0; w < KV_NWAVE; w++)
            EXPECT_STREQ(p->choices[w], KV_WAVES[w].name) << "tone " << tone << " step " << w;
    }
    EXPECT_STREQ(KV_WAVES[0].name, "Syn Saw 1");
    EXPECT_STREQ(KV_WAVES[88].name, "Clap");
    EXPECT_EQ(kv_param_max(1), 88.0f);
}

struct MaxCase { int index; float max; };

TEST(Catalogue, LargestValuePerKind)
{
    const MaxCase cases[] = {
        { 0, 1 },      // TONE SW, a switch
        { 3, 1 },      // FXM DEPTH, unipolar
        { 7, 1 },      // PITCH COARSE, bipolar
        { 10, 16 },    // PITCH KEY FOLLOW, 17 steps
        { 11, 24 },    // PITCH ENV DEPTH
        { 97 + 58, 7 },// B LFO1 WAVEFORM
        { 420, 23 },   // GROUP A SEQUENCE
        { 442, 5 },    // GROUP B SEQUENCE
        { 458, 9 },    // REVERB TYPE
        { 466, 3 },    // EDIT TONE
    };
    for (const auto &c : cases)
        EXPECT_EQ(kv_param_max(c.index), c.max) << kv_param(c.index)->name;
    for (int i = 0; i < KV_NPARAMS; i++) {
        const kv_param_info *p = kv_param(i);
        if (p->kind == KV_SWITCH)
            EXPECT_EQ(p->count, 2) << p->name;
        if (p->kind == KV_CHOICE) {
            ASSERT_NE(p->choices, nullptr) << p->name;
            EXPECT_NE(p->choices[p->count - 1], nullptr) << p->name;
        } else {
            EXPECT_EQ(p->choices, nullptr) << p->name;
        }
        EXPECT_GE(p->def, 0.0f) << p->name;
        EXPECT_LE(p->def, kv_param_max(i)) << p->name;
    }
}

struct DefaultCase { int index; float def; const char *step; };

TEST(Catalogue, DefaultsOfEachKind)
{
    const DefaultCase cases[] = {
        { 0, 1, nullptr },               // TONE SW ON
        { 1, 0, "Syn Saw 1" },
        { 10, 12, "+100" },              // PITCH KEY FOLLOW
        { 11, 24, "+12" },               // PITCH ENV DEPTH
        { 24, 1, nullptr },              // CUTOFF FREQ
        { 43, 0.7f, nullptr },           // TVA VELO SENS
        { 47, 60.0f / 127.0f, nullptr }, // BIAS POINT
        { 46, 1, "UPPER" },
        { 56, 2, "3" },                  // VELOCITY CURVE
        { 72, 0, nullptr },              // LFO2 KEY TRIG OFF
        { 95, 64.0f / 127.0f, nullptr }, // VELO POINT
        { 388, 0.8f, nullptr },
        { 392, 1.0f / 24.0f, nullptr },
        { 393, 1.0f / 6.0f, nullptr },
        { 408, 7, "1 kHz" },
        { 418, 10, "CH-LVL" },
        { 439, 3, "4" },
        { 458, 2, "HALL 1" },
        { 461, 12, "8 kHz" },
        { 465, 0.75f, nullptr },
    };
    for (const auto &c : cases) {
        const kv_param_info *p = kv_param(c.index);
        EXPECT_NEAR(p->def, c.def, 1e-6f) << p->name;
        if (c.step != nullptr)
            EXPECT_STREQ(p->choices[(int)p->def], c.step) << p->name;
    }
}

TEST(Catalogue, SequenceStepsSpellTheirOrder)
{
    const kv_param_info *a = kv_param(420), *b = kv_param(442);
    EXPECT_STREQ(a->choices[0], "DS-PH-SP-EH");
    EXPECT_STREQ(a->choices[23], "EH-DS-SP-PH");
    EXPECT_STREQ(b->choices[0], "CH-DL-RV");
    EXPECT_STREQ(b->choices[5], "RV-DL-CH");
    EXPECT_STREQ(kv_param(461)->choices[16], "BYPASS");
}

}  // namespace
