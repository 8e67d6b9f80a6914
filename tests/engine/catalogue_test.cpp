// The parameter catalogue: counts, names, kinds, steps and defaults.
#include "kova_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The per-tone figures sum to 34+30+27+6 = 97 rows, so four tones fill indices 0 to 387. The
// common figures add 30+15+24+10 = 79 more, bringing the total to 467 parameters.
TEST(Catalogue, KindsAreCountedPerBlock)
{
    // The kind values are used directly as indices here, so every kind must be one of the four
    // values 0 to 3.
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

// These are the first and last entries of each block, with 97 rows per tone. A ends at 96, B
// starts at 97, D spans 291 to 387, and the common block runs from 388 to 466. Entry names carry
// the tone letter and kv_param_name drops it; common names have no letter to drop.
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
        // ASSERT stops at a missing entry before its name is read through a null pointer.
        ASSERT_NE(kv_param(c.index), nullptr) << c.index;
        EXPECT_STREQ(kv_param(c.index)->name, c.entry) << "entry " << c.index;
        EXPECT_STREQ(kv_param_name(c.index), c.base) << "base name " << c.index;
    }
}

// The public names of the parameters: each stands for the catalogue entry of
// that name, and together they name every row of a tone and every common
// parameter once.
struct PublicName { int number; const char *name; };

// Each number is a row within one tone, 0 to KV_NTONE_PARAMS - 1, not a parameter index. The test
// adds each tone's block through kv_tone_param_number.
const PublicName TONE_ROWS[] = {
    { KV_TP_TONE_SW, "TONE SW" },
    { KV_TP_WAVEFORM, "WAVEFORM" },
    { KV_TP_FXM_COLOR, "FXM COLOR" },
    { KV_TP_FXM_DEPTH, "FXM DEPTH" },
    { KV_TP_SYNC_SLAVE, "SYNC SLAVE SW" },
    { KV_TP_DELAY_MODE, "TONE DELAY MODE" },
    { KV_TP_DELAY_TIME, "TONE DELAY TIME" },
    { KV_TP_COARSE, "PITCH COARSE" },
    { KV_TP_FINE, "PITCH FINE" },
    { KV_TP_PITCH_RANDOM, "PITCH RANDOM" },
    { KV_TP_PITCH_KF, "PITCH KEY FOLLOW" },
    { KV_TP_PENV_DEPTH, "PITCH ENV DEPTH" },
    { KV_TP_BENDER, "BENDER SWITCH" },
    { KV_TP_PENV_VELO, "P-ENV VELO SENS" },
    { KV_TP_PENV_TIME_VELO, "P-ENV TIME VELO" },
    { KV_TP_PENV_TIME_KF, "P-ENV TIME KF" },
    { KV_TP_PENV_T1, "P-ENV T1" },
    { KV_TP_PENV_T2, "P-ENV T2" },
    { KV_TP_PENV_T3, "P-ENV T3" },
    { KV_TP_PENV_L0, "P-ENV L0" },
    { KV_TP_PENV_L1, "P-ENV L1" },
    { KV_TP_PENV_LS, "P-ENV LS" },
    { KV_TP_PENV_L3, "P-ENV L3" },
    { KV_TP_FILTER_MODE, "FILTER MODE" },
    { KV_TP_CUTOFF, "CUTOFF FREQ" },
    { KV_TP_RESONANCE, "RESONANCE" },
    { KV_TP_CUTOFF_KF, "CUTOFF KEY FOLLOW" },
    { KV_TP_FENV_DEPTH, "TVF ENV DEPTH" },
    { KV_TP_FENV_VELO, "TVF VELO SENS" },
    { KV_TP_FENV_TIME_VELO, "TVF TIME VELO" },
    { KV_TP_FENV_TIME_KF, "TVF TIME KF" },
    { KV_TP_FENV_T1, "F-ENV T1" },
    { KV_TP_FENV_T2, "F-ENV T2" },
    { KV_TP_FENV_T3, "F-ENV T3" },
    { KV_TP_FENV_T4, "F-ENV T4" },
    { KV_TP_FENV_L1, "F-ENV L1" },
    { KV_TP_FENV_L2, "F-ENV L2" },
    { KV_TP_FENV_LS, "F-ENV LS" },
    { KV_TP_FENV_L4, "F-ENV L4" },
    { KV_TP_TVA_LEVEL, "TVA LEVEL" },
    { KV_TP_PAN, "PAN" },
    { KV_TP_PAN_MODE, "PAN MODE" },
    { KV_TP_PAN_KF, "PAN KEY FOLLOW" },
    { KV_TP_TVA_VELO, "TVA VELO SENS" },
    { KV_TP_AENV_TIME_VELO, "TVA TIME VELO" },
    { KV_TP_AENV_TIME_KF, "TVA TIME KF" },
    { KV_TP_BIAS_DIR, "BIAS DIRECTION" },
    { KV_TP_BIAS_POINT, "BIAS POINT" },
    { KV_TP_BIAS_LEVEL, "BIAS LEVEL" },
    { KV_TP_AENV_T1, "A-ENV T1" },
    { KV_TP_AENV_T2, "A-ENV T2" },
    { KV_TP_AENV_T3, "A-ENV T3" },
    { KV_TP_AENV_T4, "A-ENV T4" },
    { KV_TP_AENV_L1, "A-ENV L1" },
    { KV_TP_AENV_L2, "A-ENV L2" },
    { KV_TP_AENV_LS, "A-ENV LS" },
    { KV_TP_VELO_CURVE, "VELOCITY CURVE" },
    { KV_TP_HOLD_CTRL, "HOLD CONTROL SW" },
    { KV_TP_LFO1_WAVEFORM, "LFO1 WAVEFORM" },
    { KV_TP_LFO1_RATE, "LFO1 RATE" },
    { KV_TP_LFO1_DELAY, "LFO1 DELAY" },
    { KV_TP_LFO1_FADE, "LFO1 FADE" },
    { KV_TP_LFO1_OFFSET, "LFO1 OFFSET" },
    { KV_TP_LFO1_KEY_TRIG, "LFO1 KEY TRIG" },
    { KV_TP_LFO1_PITCH, "LFO1 PITCH DEPTH" },
    { KV_TP_LFO1_TVF, "LFO1 TVF DEPTH" },
    { KV_TP_LFO1_TVA, "LFO1 TVA DEPTH" },
    { KV_TP_LFO2_WAVEFORM, "LFO2 WAVEFORM" },
    { KV_TP_LFO2_RATE, "LFO2 RATE" },
    { KV_TP_LFO2_DELAY, "LFO2 DELAY" },
    { KV_TP_LFO2_FADE, "LFO2 FADE" },
    { KV_TP_LFO2_OFFSET, "LFO2 OFFSET" },
    { KV_TP_LFO2_KEY_TRIG, "LFO2 KEY TRIG" },
    { KV_TP_LFO2_PITCH, "LFO2 PITCH DEPTH" },
    { KV_TP_LFO2_TVF, "LFO2 TVF DEPTH" },
    { KV_TP_LFO2_TVA, "LFO2 TVA DEPTH" },
    { KV_TP_CTRL1_DEST1, "CTRL1 DEST 1" },
    { KV_TP_CTRL1_DEPTH1, "CTRL1 DEPTH 1" },
    { KV_TP_CTRL1_DEST2, "CTRL1 DEST 2" },
    { KV_TP_CTRL1_DEPTH2, "CTRL1 DEPTH 2" },
    { KV_TP_CTRL1_DEST3, "CTRL1 DEST 3" },
    { KV_TP_CTRL1_DEPTH3, "CTRL1 DEPTH 3" },
    { KV_TP_CTRL1_DEST4, "CTRL1 DEST 4" },
    { KV_TP_CTRL1_DEPTH4, "CTRL1 DEPTH 4" },
    { KV_TP_CTRL2_DEST1, "CTRL2 DEST 1" },
    { KV_TP_CTRL2_DEPTH1, "CTRL2 DEPTH 1" },
    { KV_TP_CTRL2_DEST2, "CTRL2 DEST 2" },
    { KV_TP_CTRL2_DEPTH2, "CTRL2 DEPTH 2" },
    { KV_TP_CTRL2_DEST3, "CTRL2 DEST 3" },
    { KV_TP_CTRL2_DEPTH3, "CTRL2 DEPTH 3" },
    { KV_TP_CTRL2_DEST4, "CTRL2 DEST 4" },
    { KV_TP_CTRL2_DEPTH4, "CTRL2 DEPTH 4" },
    { KV_TP_KEY_LOW, "KEY RANGE LOW" },
    { KV_TP_KEY_HIGH, "KEY RANGE HIGH" },
    { KV_TP_VELO_RANGE, "VELO RANGE" },
    { KV_TP_VELO_POINT, "VELO POINT" },
    { KV_TP_VELO_FADE, "VELO FADE" },
};

// These are whole parameter indices, from KV_FIRST_COMMON up to KV_NPARAMS - 1, so they are passed
// to kv_param_name as they stand.
const PublicName COMMON_NUMBERS[] = {
    { KV_P_PATCH_LEVEL, "PATCH LEVEL" },
    { KV_P_PATCH_PAN, "PATCH PAN" },
    { KV_P_ANALOG_FEEL, "ANALOG FEEL" },
    { KV_P_VOICE_PRIORITY, "VOICE PRIORITY" },
    { KV_P_BEND_DOWN, "BEND RANGE DOWN" },
    { KV_P_BEND_UP, "BEND RANGE UP" },
    { KV_P_CTRL_SRC1, "TONE CTRL SRC1" },
    { KV_P_CTRL_SRC2, "TONE CTRL SRC2" },
    { KV_P_PORTA_SW, "PORTAMENTO SW" },
    { KV_P_PORTA_MODE, "PORTAMENTO MODE" },
    { KV_P_PORTA_TYPE, "PORTAMENTO TYPE" },
    { KV_P_PORTA_TIME, "PORTAMENTO TIME" },
    { KV_P_SOLO_SW, "SOLO SW" },
    { KV_P_SOLO_LEGATO, "SOLO LEGATO" },
    { KV_P_SYNC_MASTER, "SOLO SYNC MASTER" },
    { KV_P_STRUCTURE_AB, "STRUCTURE A&B" },
    { KV_P_STRUCTURE_CD, "STRUCTURE C&D" },
    { KV_P_OCTAVE, "OCTAVE" },
    { KV_P_EQ_LOW_FREQ, "EQ LOW FREQ" },
    { KV_P_EQ_LOW_GAIN, "EQ LOW GAIN" },
    { KV_P_EQ_MID_FREQ, "EQ MID FREQ" },
    { KV_P_EQ_MID_Q, "EQ MID Q" },
    { KV_P_EQ_MID_GAIN, "EQ MID GAIN" },
    { KV_P_EQ_HIGH_FREQ, "EQ HIGH FREQ" },
    { KV_P_EQ_HIGH_GAIN, "EQ HIGH GAIN" },
    { KV_P_FX_BALANCE, "DRY/FX A:FX B" },
    { KV_P_FX_CTRL1_SOURCE, "FX CTRL1 SOURCE" },
    { KV_P_FX_CTRL1_DEST, "FX CTRL1 DEST" },
    { KV_P_FX_CTRL1_DEPTH, "FX CTRL1 DEPTH" },
    { KV_P_FX_CTRL2_SOURCE, "FX CTRL2 SOURCE" },
    { KV_P_FX_CTRL2_DEST, "FX CTRL2 DEST" },
    { KV_P_FX_CTRL2_DEPTH, "FX CTRL2 DEPTH" },
    { KV_P_GROUP_A_SEQUENCE, "GROUP A SEQUENCE" },
    { KV_P_DIST_SW, "DISTORTION SW" },
    { KV_P_PHASER_SW, "PHASER SW" },
    { KV_P_SPECTRUM_SW, "SPECTRUM SW" },
    { KV_P_ENHANCER_SW, "ENHANCER SW" },
    { KV_P_DIST_TYPE, "DIST TYPE" },
    { KV_P_DIST_DRIVE, "DIST DRIVE" },
    { KV_P_DIST_LEVEL, "DIST LEVEL" },
    { KV_P_PHASER_MANUAL, "PHASER MANUAL" },
    { KV_P_PHASER_RATE, "PHASER RATE" },
    { KV_P_PHASER_DEPTH, "PHASER DEPTH" },
    { KV_P_PHASER_RESONANCE, "PHASER RESONANCE" },
    { KV_P_PHASER_MIX, "PHASER MIX" },
    { KV_P_SPECTRUM_250, "SPECTRUM 250 Hz" },
    { KV_P_SPECTRUM_500, "SPECTRUM 500 Hz" },
    { KV_P_SPECTRUM_1K, "SPECTRUM 1 kHz" },
    { KV_P_SPECTRUM_2K, "SPECTRUM 2 kHz" },
    { KV_P_SPECTRUM_4K, "SPECTRUM 4 kHz" },
    { KV_P_SPECTRUM_8K, "SPECTRUM 8 kHz" },
    { KV_P_SPECTRUM_WIDTH, "SPECTRUM WIDTH" },
    { KV_P_ENHANCER_SENS, "ENHANCER SENS" },
    { KV_P_ENHANCER_MIX, "ENHANCER MIX" },
    { KV_P_GROUP_B_SEQUENCE, "GROUP B SEQUENCE" },
    { KV_P_CHORUS_SW, "CHORUS SW" },
    { KV_P_DELAY_SW, "DELAY SW" },
    { KV_P_REVERB_SW, "REVERB SW" },
    { KV_P_CHORUS_RATE, "CHORUS RATE" },
    { KV_P_CHORUS_DEPTH, "CHORUS DEPTH" },
    { KV_P_CHORUS_DELAY, "CHORUS DELAY" },
    { KV_P_CHORUS_FEEDBACK, "CHORUS FEEDBACK" },
    { KV_P_CHORUS_LEVEL, "CHORUS LEVEL" },
    { KV_P_DELAY_CENTER_TAP, "DELAY CENTER TAP" },
    { KV_P_DELAY_CENTER_LVL, "DELAY CENTER LVL" },
    { KV_P_DELAY_LEFT_TAP, "DELAY LEFT TAP" },
    { KV_P_DELAY_LEFT_LVL, "DELAY LEFT LVL" },
    { KV_P_DELAY_RIGHT_TAP, "DELAY RIGHT TAP" },
    { KV_P_DELAY_RIGHT_LVL, "DELAY RIGHT LVL" },
    { KV_P_DELAY_FEEDBACK, "DELAY FEEDBACK" },
    { KV_P_REVERB_TYPE, "REVERB TYPE" },
    { KV_P_REVERB_PRE_DELAY, "REVERB PRE DELAY" },
    { KV_P_REVERB_EARLY_REF, "REVERB EARLY REF" },
    { KV_P_REVERB_HF_DAMP, "REVERB HF DAMP" },
    { KV_P_REVERB_TIME, "REVERB TIME" },
    { KV_P_REVERB_LEVEL, "REVERB LEVEL" },
    { KV_P_MASTER_TUNE, "MASTER TUNE" },
    { KV_P_VOLUME, "VOLUME" },
    { KV_P_EDIT_TONE, "EDIT TONE" },
};

TEST(Catalogue, PublicNamesStandForTheirEntries)
{
    // There is one flag per row, set when a public name claims it. A row named twice fails inside
    // this loop, and a row never named fails in the sweep at the end.
    bool toneRowNamed[KV_NTONE_PARAMS] = {};
    for (const auto &row : TONE_ROWS) {
        // The range check stops the test before the flag array is indexed with a number outside
        // it.
        ASSERT_TRUE(row.number >= 0 && row.number < KV_NTONE_PARAMS) << row.name;
        EXPECT_FALSE(toneRowNamed[row.number]) << "row " << row.number << " named twice";
        toneRowNamed[row.number] = true;
        // Each row must give the same base name in all KV_NTONES tones, so the tone letter never
        // leaks into kv_param_name.
        for (int tone = 0; tone < KV_NTONES; tone++)
            EXPECT_STREQ(kv_param_name(kv_tone_param_number(tone, row.number)), row.name)
                << "tone " << tone << " row " << row.number;
    }
    bool commonNamed[KV_NCOMMON_PARAMS] = {};
    for (const auto &common : COMMON_NUMBERS) {
        ASSERT_TRUE(common.number >= KV_FIRST_COMMON && common.number < KV_NPARAMS) << common.name;
        // The number is shifted by KV_FIRST_COMMON so the first common parameter uses flag 0. The
        // ASSERT above keeps the shifted index inside the array.
        EXPECT_FALSE(commonNamed[common.number - KV_FIRST_COMMON]) << common.number << " named twice";
        commonNamed[common.number - KV_FIRST_COMMON] = true;
        EXPECT_STREQ(kv_param_name(common.number), common.name) << "parameter " << common.number;
    }
    // Every row and every common parameter must have been claimed. A catalogue entry added without
    // a public name fails here.
    for (int row = 0; row < KV_NTONE_PARAMS; row++)
        EXPECT_TRUE(toneRowNamed[row]) << "tone row " << row << " has no public name";
    for (int c = 0; c < KV_NCOMMON_PARAMS; c++)
        EXPECT_TRUE(commonNamed[c]) << "parameter " << KV_FIRST_COMMON + c << " has no public name";
}

// Indices below zero, the first past the end (467) and one far beyond must all get the fallbacks:
// no entry, the name "?", and a largest value of 1.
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
        // Row 1 of each tone is WAVEFORM, at tone * KV_NTONE_PARAMS + 1 (292 for tone D). Its
        // steps must be the wave names in the same order as KV_WAVES.
        const kv_param_info *p = kv_param(tone * KV_NTONE_PARAMS + 1);
        ASSERT_EQ(p->kind, KV_CHOICE);
        ASSERT_EQ(p->count, KV_NWAVE);
        for (int w = 0; w < KV_NWAVE; w++)
            EXPECT_STREQ(p->choices[w], KV_WAVES[w].name) << "tone " << tone << " step " << w;
    }
    EXPECT_STREQ(KV_WAVES[0].name, "Syn Saw 1");
    EXPECT_STREQ(KV_WAVES[88].name, "Clap");
    // A choice's largest value is its last step index (17 steps give 16 in the next test). So 88
    // here puts Clap, wave 88, at the last WAVEFORM step.
    EXPECT_EQ(kv_param_max(1), 88.0f);
}

struct MaxCase { int index; float max; };

// A switch or a continuous kind reaches 1 at most. A choice reaches its step count less one.
TEST(Catalogue, LargestValuePerKind)
{
    // Row 58 of tone B sits at 97 + 58 = 155, its LFO1 WAVEFORM, so a largest value of 7 means 8
    // steps. GROUP A SEQUENCE's 23 likewise means 24 steps.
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
    // This sweep covers every entry. Switches have exactly two steps, only choices carry a step
    // list, and each default lies between 0 and the largest value of its entry.
    for (int i = 0; i < KV_NPARAMS; i++) {
        const kv_param_info *p = kv_param(i);
        if (p->kind == KV_SWITCH)
            EXPECT_EQ(p->count, 2) << p->name;
        if (p->kind == KV_CHOICE) {
            ASSERT_NE(p->choices, nullptr) << p->name;
            // A non-null last step shows the list reaches all count entries.
            EXPECT_NE(p->choices[p->count - 1], nullptr) << p->name;
        } else {
            EXPECT_EQ(p->choices, nullptr) << p->name;
        }
        EXPECT_GE(p->def, 0.0f) << p->name;
        EXPECT_LE(p->def, kv_param_max(i)) << p->name;
    }
}

struct DefaultCase { int index; float def; const char *step; };

// Defaults are raw values. Continuous kinds use 0 to 1, e.g. BIAS POINT 60/127 ≈ 0.472, and
// choices use a step index, so step 12 of PITCH KEY FOLLOW reads +100.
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
        // The 1e-6 tolerance lets fractions such as 1/24 or 64/127 match through float rounding.
        EXPECT_NEAR(p->def, c.def, 1e-6f) << p->name;
        // Only choice cases name a step. The default is cast to an index, so a choice default must
        // be a whole step number.
        if (c.step != nullptr)
            EXPECT_STREQ(p->choices[(int)p->def], c.step) << p->name;
    }
}

// GROUP A SEQUENCE has 24 steps and GROUP B has 6, as many as the orders of four and of three
// effects. Each step spells its order as effect codes, first to last.
TEST(Catalogue, SequenceStepsSpellTheirOrder)
{
    const kv_param_info *a = kv_param(420), *b = kv_param(442);
    EXPECT_STREQ(a->choices[0], "DS-PH-SP-EH");
    EXPECT_STREQ(a->choices[23], "EH-DS-SP-PH");
    EXPECT_STREQ(b->choices[0], "CH-DL-RV");
    EXPECT_STREQ(b->choices[5], "RV-DL-CH");
    // Parameter 461 must have at least 17 steps, the one at index 16 being BYPASS.
    EXPECT_STREQ(kv_param(461)->choices[16], "BYPASS");
}

}  // namespace
