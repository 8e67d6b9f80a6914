// The effect settings of a block: unit laws, the FX CTRL routings, the
// sequence tables and safe handling of values no panel would send.
#include "fx_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>

using namespace fxtest;

namespace {

using Field = std::function<float(const kv_fx_targets &)>;

// One row of the unit-law table: a label printed on failure, the parameter overrides handed to
// make_engine, a reader for one computed target, and the value that target must have.
struct LawCase {
    const char *what;
    Params params;
    // Integer targets such as ds_type and rv_type are cast to float here, so every row can be
    // compared with the same EXPECT_NEAR.
    Field field;
    float expected;
};

TEST(FxSetup, UnitLawsAndStepTablesGiveTheTargets)
{
    // The rows cover step tables that wrap (EQ LOW FREQ step 2 gives the same 200 as step 0),
    // clamping above and below a table, half steps rounding away from zero (DIST TYPE 2.5 gives
    // 3), and reverb time ranges that depend on the reverb type; some rows address parameters by
    // raw index.
    const LawCase cases[] = {
        { "EQ LOW FREQ step 1", { { P_EQ_LOW_FREQ, 1 } }, [](auto &t) { return t.eq_low_freq; }, 400 },
        { "EQ LOW FREQ step 2 wraps", { { P_EQ_LOW_FREQ, 2 } }, [](auto &t) { return t.eq_low_freq; }, 200 },
        { "EQ LOW GAIN top", { { P_EQ_LOW_GAIN, 1 } }, [](auto &t) { return t.eq_low_gain; }, 15 },
        { "EQ MID GAIN bottom", { { P_EQ_MID_GAIN, 0 } }, [](auto &t) { return t.eq_mid_gain; }, -15 },
        { "EQ MID FREQ last", { { P_EQ_MID_FREQ, 16 } }, [](auto &t) { return t.eq_mid_freq; }, 8000 },
        { "EQ MID FREQ above range", { { P_EQ_MID_FREQ, 40 } }, [](auto &t) { return t.eq_mid_freq; }, 8000 },
        { "EQ MID FREQ below range", { { P_EQ_MID_FREQ, -3 } }, [](auto &t) { return t.eq_mid_freq; }, 200 },
        { "EQ MID FREQ 6.5 rounds up", { { P_EQ_MID_FREQ, 6.5f } }, [](auto &t) { return t.eq_mid_freq; }, 1000 },
        { "EQ MID Q last", { { P_EQ_MID_Q, 4 } }, [](auto &t) { return t.eq_mid_q; }, 9 },
        { "EQ HIGH FREQ step 0", { { P_EQ_HIGH_FREQ, 0 } }, [](auto &t) { return t.eq_high_freq; }, 4000 },
        { "DIST TYPE 2.5 rounds away from zero", { { P_DS_TYPE, 2.5f } }, [](auto &t) { return (float)t.ds_type; }, 3 },
        { "DIST TYPE above range", { { P_DS_TYPE, 9 } }, [](auto &t) { return (float)t.ds_type; }, 6 },
        { "PHASER MANUAL 0", { { 428, 0 } }, [](auto &t) { return t.ph_manual; }, 50 },
        { "PHASER MANUAL 1", { { 428, 1 } }, [](auto &t) { return t.ph_manual; }, 15000 },
        { "PHASER RATE 1", { { 429, 1 } }, [](auto &t) { return t.ph_rate; }, 10 },
        { "SPECTRUM 8 kHz top", { { P_SP_250 + 5, 1 } }, [](auto &t) { return t.sp_gain[5]; }, 15 },
        { "CHORUS RATE 0", { { 446, 0 } }, [](auto &t) { return t.ch_rate; }, 0.1f },
        { "CHORUS DELAY 1", { { 448, 1 } }, [](auto &t) { return t.ch_delay; }, 0.05f },
        { "CHORUS FEEDBACK 0", { { 449, 0 } }, [](auto &t) { return t.ch_feedback; }, -0.98f },
        { "DELAY CENTER TAP 1", { { P_DL_CENTER_TAP, 1 } }, [](auto &t) { return t.dl_time[0]; }, 3.0f },
        { "DELAY LEFT TAP 0", { { P_DL_LEFT_TAP, 0 } }, [](auto &t) { return t.dl_time[1]; }, 0.0001f },
        { "DELAY RIGHT TAP 0.5", { { P_DL_RIGHT_TAP, 0.5f } }, [](auto &t) { return t.dl_time[2]; }, 0.750075f },
        { "DELAY FEEDBACK 1", { { P_DL_FEEDBACK, 1 } }, [](auto &t) { return t.dl_feedback; }, 0.98f },
        { "REVERB TIME 1 in a hall", { { P_RV_TYPE, 2 }, { P_RV_TIME, 1 } }, [](auto &t) { return t.rv_time; }, 20 },
        { "REVERB TIME 0 in a room", { { P_RV_TYPE, 0 }, { P_RV_TIME, 0 } }, [](auto &t) { return t.rv_time; }, 0.1f },
        { "REVERB TIME 1 in GATE", { { P_RV_TYPE, 6 }, { P_RV_TIME, 1 } }, [](auto &t) { return t.rv_time; }, 0.5f },
        { "REVERB TIME 0 in FLYING 2", { { P_RV_TYPE, 9 }, { P_RV_TIME, 0 } }, [](auto &t) { return t.rv_time; }, 0.005f },
        { "REVERB TYPE above range", { { P_RV_TYPE, 12 } }, [](auto &t) { return (float)t.rv_type; }, 9 },
        { "REVERB PRE DELAY 1", { { P_RV_PRE, 1 } }, [](auto &t) { return t.rv_pre_delay; }, 0.12f },
        { "REVERB HF DAMP 8 kHz", { { P_RV_HF, 12 } }, [](auto &t) { return t.rv_hf; }, 8000 },
        { "REVERB HF DAMP 16 kHz", { { P_RV_HF, 15 } }, [](auto &t) { return t.rv_hf; }, 16000 },
        { "REVERB HF DAMP BYPASS", { { P_RV_HF, 16 } }, [](auto &t) { return t.rv_hf; }, 0 },
        { "REVERB HF DAMP above range", { { P_RV_HF, 30 } }, [](auto &t) { return t.rv_hf; }, 0 },
        { "REVERB HF DAMP below range", { { P_RV_HF, -2 } }, [](auto &t) { return t.rv_hf; }, 500 },
        { "DRY/FX A:FX B", { { P_BALANCE, 0.25f } }, [](auto &t) { return t.balance; }, 0.25f },
    };
    for (const auto &c : cases) {
        // Each row gets a fresh engine, so no parameter from an earlier row can leak into the
        // next.
        auto e = make_engine(44100.0f, c.params);
        // The tolerance is relative to the expected size: an expected 15000 allows 1.5 either way,
        // while an expected 0.1 allows 1e-4.
        EXPECT_NEAR(c.field(targets(e.get())), c.expected, 1e-4f * std::fmax(1.0f, std::fabs(c.expected)))
            << c.what;
    }
}

// Two FX CTRL routings plus a callback that sets controller values; each routing's three floats
// are written, in order, to the source, destination and depth parameters.
struct RouteCase {
    const char *what;
    float ctrl1[3], ctrl2[3];   // source, destination, depth
    std::function<void(kv_engine *)> controllers;
    Params params;
    Field field;
    float expected;
};

TEST(FxSetup, ControllerRoutingsMoveTheirDestinations)
{
    // Most rows give the second routing depth 0.5, which the row "depth 0.5 changes nothing" shows
    // to be neutral. The rows fit k = 2 x (depth - 0.5) added times the controller value: bend -1
    // at depth 0.75 gives k = 0.5, so drive 0.8 becomes 0.3. MOD 0.5 at depth 1 would lift the
    // centre level from 0.7 to 1.2, and that clamps to 1.0. Depth 0.504 gives k = 0.008, which
    // falls under the 0.01 cut-off.
    const RouteCase cases[] = {
        { "MOD to DL-LVL moves the centre level", { 0, 12, 1 }, { 1, 10, 0.5f },
          [](kv_engine *e) { kv_set_mod(e, 0.5f); }, { { P_DL_CENTER_LVL, 0.7f } },
          [](auto &t) { return t.dl_level[0]; }, 1.0f },
        { "MOD to DL-LVL moves the left level too", { 0, 12, 1 }, { 1, 10, 0.5f },
          [](kv_engine *e) { kv_set_mod(e, 0.5f); }, {}, [](auto &t) { return t.dl_level[1]; }, 0.5f },
        { "MOD to DL-LVL moves the right level too", { 0, 12, 1 }, { 1, 10, 0.5f },
          [](kv_engine *e) { kv_set_mod(e, 0.5f); }, { { P_DL_RIGHT_LVL, 0.25f } },
          [](auto &t) { return t.dl_level[2]; }, 0.75f },
        { "bend down lowers DS-DRV by k", { 4, 1, 0.75f }, { 1, 10, 0.5f },
          [](kv_engine *e) { kv_set_bend(e, -1); }, { { P_DS_DRIVE, 0.8f } },
          [](auto &t) { return t.ds_drive; }, 0.3f },
        { "bend down clamps FX-BAL at 0", { 4, 0, 1 }, { 1, 10, 0.5f },
          [](kv_engine *e) { kv_set_bend(e, -1); }, {}, [](auto &t) { return t.balance; }, 0.0f },
        { "negative depth with EXP lowers RV-LVL", { 2, 14, 0 }, { 1, 10, 0.5f },
          [](kv_engine *) {}, {}, [](auto &t) { return t.rv_level; }, 0.0f },
        { "depth 0.5 changes nothing", { 0, 1, 0.5f }, { 1, 10, 0.5f },
          [](kv_engine *e) { kv_set_mod(e, 1); }, {}, [](auto &t) { return t.ds_drive; }, 0.5f },
        { "|k| below 0.01 changes nothing", { 0, 1, 0.504f }, { 1, 10, 0.5f },
          [](kv_engine *e) { kv_set_mod(e, 1); }, {}, [](auto &t) { return t.ds_drive; }, 0.5f },
        { "destination 15 disables the routing", { 0, 15, 1 }, { 1, 10, 0.5f },
          [](kv_engine *e) { kv_set_mod(e, 1); }, {}, [](auto &t) { return t.balance; }, 0.5f },
        { "both routings to CH-LVL add", { 0, 10, 0.75f }, { 1, 10, 0.6f },
          [](kv_engine *e) { kv_set_mod(e, 0.4f); kv_set_aftertouch(e, 1); }, {},
          [](auto &t) { return t.ch_level; }, 0.8f },
        { "FOOT to RV-TIM changes the time law's input", { 5, 13, 1 }, { 1, 10, 0.5f },
          [](kv_engine *e) { kv_set_foot(e, 0.55f); }, { { P_RV_TIME, 0.45f } },
          [](auto &t) { return t.rv_time; }, 20.0f },
        { "BREATH to PH-RES", { 3, 5, 1 }, { 1, 10, 0.5f },
          [](kv_engine *e) { kv_set_breath(e, 0.25f); }, {}, [](auto &t) { return t.ph_res; }, 0.75f },
    };
    for (const auto &c : cases) {
        auto e = make_engine(44100.0f, c.params);
        // This relies on the source, destination and depth parameters sitting at consecutive
        // indices after P_CTRL1_SRC and after P_CTRL2_SRC.
        for (int i = 0; i < 3; i++) {
            kv_set_param(e.get(), P_CTRL1_SRC + i, c.ctrl1[i]);
            kv_set_param(e.get(), P_CTRL2_SRC + i, c.ctrl2[i]);
        }
        // Controllers are set only after both routings are stored; targets() then computes with
        // everything in place.
        c.controllers(e.get());
        // The tolerance is absolute here, because every expected value in this table lies between
        // 0 and 20.
        EXPECT_NEAR(c.field(targets(e.get())), c.expected, 1e-4f) << c.what;
    }
}

TEST(FxSetup, RoutingsLeaveTheStoredParametersAlone)
{
    // Routing 1 sends MOD to destination 12, the delay levels, at full depth.
    auto e = make_engine(44100.0f, { { P_CTRL1_SRC, 0 }, { P_CTRL1_DEST, 12 }, { P_CTRL1_DEPTH, 1 } });
    kv_set_mod(e.get(), 1);
    float before[KV_NPARAMS];
    // This takes a byte snapshot of every stored parameter before the routing is applied again.
    std::memcpy(before, e->params, sizeof before);
    // Calling fx_setup a second time must modulate only fx_targets; the byte comparison below
    // fails if even one stored parameter changes.
    fx_setup(e.get());
    EXPECT_EQ(std::memcmp(before, e->params, sizeof before), 0) << "fx_setup wrote into params";
    // MOD 1 at depth 1 pushes the centre level to its clamp, so the result is exactly 1.0.
    EXPECT_EQ(e->fx_targets.dl_level[0], 1.0f);
}

TEST(FxSetup, ControllerSourcesSelectTheirController)
{
    auto e = make_engine();
    kv_set_mod(e.get(), 0.1f);
    kv_set_aftertouch(e.get(), 0.2f);
    kv_set_expression(e.get(), 0.3f);
    kv_set_breath(e.get(), 0.4f);
    kv_set_bend(e.get(), -0.5f);
    kv_set_foot(e.get(), 0.6f);
    // Sources 0 to 5 select MOD, aftertouch, expression, breath, bend and foot in that order; bend
    // keeps its sign.
    const float expected[] = { 0.1f, 0.2f, 0.3f, 0.4f, -0.5f, 0.6f };
    for (int s = 0; s < 6; s++)
        EXPECT_EQ(ctrl_value(e.get(), s), expected[s]) << "source " << s;
    // Sources outside 0..5, on either side, read as 0 instead of indexing past the controllers.
    EXPECT_EQ(ctrl_value(e.get(), 6), 0.0f);
    EXPECT_EQ(ctrl_value(e.get(), -1), 0.0f);
}

// Each sequence row spells its step name, DS/PH/SP/EH and CH/DL/RV.
template <size_t N, typename Row>
void expect_rows_spell_names(int param, const char *const (&abbrev)[N], Row row)
{
    // The parameter info supplies the step count and one choice string per step.
    const kv_param_info *info = kv_param(param);
    for (int step = 0; step < info->count; step++) {
        std::string spelled;
        // Abbreviations are joined with hyphens in row order, so a row of 0, 1, 2, 3 spells
        // "DS-PH-SP-EH".
        for (size_t k = 0; k < N; k++)
            spelled += (k ? "-" : "") + std::string(abbrev[row(step, k)]);
        EXPECT_EQ(spelled, info->choices[step]) << "step " << step;
    }
}

TEST(FxSetup, SequenceTablesFollowTheStepNames)
{
    const char *const a_names[4] = { "DS", "PH", "SP", "EH" };
    const char *const b_names[3] = { "CH", "DL", "RV" };
    // Checking the counts first keeps the loops below inside the KV_ASEQ and BSEQ rows, because
    // those loops run to info->count.
    ASSERT_EQ(kv_param(P_ASEQ)->count, KV_NASEQ);
    ASSERT_EQ(kv_param(P_BSEQ)->count, KV_NBSEQ);
    // KV_ASEQ entries are cast to int so they can index the abbreviation array.
    expect_rows_spell_names(P_ASEQ, a_names, [](int s, size_t k) { return (int)KV_ASEQ[s][k]; });
    expect_rows_spell_names(P_BSEQ, b_names, [](int s, size_t k) { return BSEQ[s][k]; });
}

// Values the processor never sends (it clamps) still give table entries that
// exist and a chain that runs inside its lines.
TEST(FxSetup, WildValuesGiveValidStepsAndABoundedChain)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // These are non-finite, huge and negative-fraction values, none of which a panel would
    // produce.
    const float wild[] = { nan, inf, -inf, 1e30f, -1e30f, 3e9f, -2.5f };
    for (float w : wild) {
        auto e = make_engine();
        // The values are written straight into params, with no setter, for every parameter from
        // P_EQ_LOW_FREQ through P_RV_LEVEL; this depends on that index range holding the effect
        // settings.
        for (int p = P_EQ_LOW_FREQ; p <= P_RV_LEVEL; p++)
            e->params[p] = w;
        // The mod controller at 1 is applied on top of the wild parameters when the targets are
        // computed.
        kv_set_mod(e.get(), 1);
        kv_fx_targets t = targets(e.get());
        // Two-entry tables must still yield one of their two entries, never a non-finite value or
        // a value between them.
        EXPECT_TRUE(t.eq_low_freq == 200 || t.eq_low_freq == 400) << w;
        EXPECT_TRUE(t.eq_high_freq == 4000 || t.eq_high_freq == 8000) << w;
        EXPECT_GE(t.eq_mid_freq, 200) << w;
        EXPECT_LE(t.eq_mid_freq, 8000) << w;
        EXPECT_GE(t.eq_mid_q, 0.5f) << w;
        EXPECT_LE(t.eq_mid_q, 9) << w;
        EXPECT_TRUE(t.ds_type >= 0 && t.ds_type <= 6) << w;
        EXPECT_TRUE(t.rv_type >= 0 && t.rv_type <= 9) << w;
        // 0 is the HF damping bypass (step 16 in the law table); anything else must lie between
        // the lowest and the highest damping entry.
        EXPECT_TRUE(t.rv_hf == 0 || (t.rv_hf >= 500 && t.rv_hf <= 16000)) << w;
        // every effect on, whatever the wild switch value says
        t.ds_on = t.ph_on = t.sp_on = t.eh_on = t.ch_on = t.dl_on = t.rv_on = 1;
        // The chain runs on 4096 samples of a 440 Hz sine at 44.1 kHz.
        Stereo s = sine(440, 44100, 4096);
        process(e->fx, t, s);
        kv_fx *fx = e->fx;
        // Every ring buffer position must stay inside its buffer length after processing, whatever
        // times or rates the wild values produced.
        EXPECT_TRUE(fx->delay_pos >= 0 && fx->delay_pos < fx->delay_len) << w;
        EXPECT_TRUE(fx->pre_pos >= 0 && fx->pre_pos < fx->pre_len) << w;
        EXPECT_TRUE(fx->chorus_pos >= 0 && fx->chorus_pos < fx->chorus_len) << w;
        // ASSERT stops at the first bad sample, so a blown-up chain prints one sample instead of
        // thousands.
        for (int i = 0; i < s.size(); i++)
            ASSERT_TRUE(std::fabs(s.left[i]) <= 1 && std::fabs(s.right[i]) <= 1)
                << "value " << w << " sample " << i << ": " << s.left[i] << ", " << s.right[i];
    }
}

}  // namespace
