// The biquad designs, the three-band EQ and group A in its sequences.
#include "biquad.h"
#include "fx_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace fxtest;

namespace {

// Compares the five coefficients exactly and ignores the filter state, so two designs count as
// equal only if they round to the same floats.
bool same_coefficients(const kv_bq &a, const kv_bq &b)
{
    return a.b0 == b.b0 && a.b1 == b.b1 && a.b2 == b.b2 && a.a1 == b.a1 && a.a2 == b.a2;
}

// A frequency outside [10 Hz, 0.45 × rate] must give exactly the coefficients of the clamped
// frequency. At 44100 Hz the top is 19845 Hz.
TEST(Biquad, DesignFrequencyIsKeptBetween10HzAnd045TimesTheRate)
{
    // Each case pairs an asked frequency with the one it should be clamped to. Zero, negative and
    // 3 Hz all land on 10 Hz.
    struct { int kind; float asked, used; } cases[] = {
        { BQ_LOWPASS, 30000, 0.45f * 44100 }, { BQ_HIGHSHELF, 1e9f, 0.45f * 44100 },
        { BQ_PEAK, 3, 10 }, { BQ_HIGHPASS, -50, 10 }, { BQ_BANDPASS, 0, 10 },
    };
    for (const auto &c : cases) {
        kv_bq asked{}, used{};
        bq_set(&asked, c.kind, c.asked, 0.7f, 6.0f, 44100);
        bq_set(&used, c.kind, c.used, 0.7f, 6.0f, 44100);
        EXPECT_TRUE(same_coefficients(asked, used)) << "kind " << c.kind << " at " << c.asked << " Hz";
    }
}

// bq_set must change only the coefficients. The nonzero state values set below must come through
// unchanged.
TEST(Biquad, SettingCoefficientsKeepsTheState)
{
    kv_bq bq{};
    bq.s1[1] = 0.25f;
    bq.s2[0] = -0.5f;
    bq_set(&bq, BQ_LOWSHELF, 200, 0.707f, 3, 48000);
    EXPECT_EQ(bq.s1[1], 0.25f);
    EXPECT_EQ(bq.s2[0], -0.5f);
}

// Gain of one stage for a steady sine, in dB.
double stage_gain_db(float freq, float rate, const std::function<void(float *, float *)> &stage)
{
    // Half a second of sine. Both amplitudes are fitted over the second half only, so the filter's
    // transient does not count.
    Stereo s = sine(freq, rate, (int)rate / 2);
    // The untouched copy is the reference, because the stage works on s in place.
    Stereo in = s;
    for (int i = 0; i < s.size(); i++)
        stage(&s.left[i], &s.right[i]);
    return db(amplitude(s.left, freq, rate, s.size() / 2) / amplitude(in.left, freq, rate, s.size() / 2));
}

struct BandCase {
    const char *what;
    Params params;
    float centre;      // Hz
    // The case labels fit a gain of 30 × (value − 0.5) dB. For example, 0.9 gives +12 dB, 0.2
    // gives -9 dB and 0 gives -15 dB.
    double expected;   // dB: a peak gives its gain there, a slope-1 shelf half of it
};

TEST(Eq, EachBandMatchesTheCookbookResponseAtItsCentre)
{
    const BandCase cases[] = {
        { "low shelf 200 Hz +12 dB", { { P_EQ_LOW_GAIN, 0.9f } }, 200, 6.0 },
        { "low shelf 400 Hz -15 dB", { { P_EQ_LOW_FREQ, 1 }, { P_EQ_LOW_GAIN, 0 } }, 400, -7.5 },
        { "peak 1 kHz Q 1 +15 dB", { { P_EQ_MID_GAIN, 1 } }, 1000, 15.0 },
        { "peak 315 Hz Q 9 -9 dB", { { P_EQ_MID_FREQ, 2 }, { P_EQ_MID_Q, 4 }, { P_EQ_MID_GAIN, 0.2f } }, 315, -9.0 },
        { "peak 6.3 kHz Q 0.5 +6 dB", { { P_EQ_MID_FREQ, 15 }, { P_EQ_MID_Q, 0 }, { P_EQ_MID_GAIN, 0.7f } }, 6300, 6.0 },
        { "high shelf 4 kHz +6 dB", { { P_EQ_HIGH_FREQ, 0 }, { P_EQ_HIGH_GAIN, 0.7f } }, 4000, 3.0 },
        { "high shelf 8 kHz -12 dB", { { P_EQ_HIGH_GAIN, 0.1f } }, 8000, -6.0 },
    };
    for (const auto &c : cases) {
        auto e = make_engine(48000, c.params);
        kv_fx_targets t = targets(e.get());
        // If eq_prepare returns false, the EQ would be skipped and the gain would read 0 dB, so
        // the case stops here instead of giving a misleading miss.
        ASSERT_TRUE(eq_prepare(e->fx, &t)) << c.what << ": the EQ stayed bypassed";
        double got = stage_gain_db(c.centre, 48000, [&](float *l, float *r) { eq_run(e->fx, l, r); });
        EXPECT_NEAR(got, c.expected, 0.1) << c.what;
    }
}

// All effects off and balance 0.5: the chain is the EQ and the output stage.
Stereo chain_output(const Params &params, const Stereo &in)
{
    // The switches are set after params, so they override anything the caller passes for chorus or
    // reverb.
    auto e = make_engine(44100, params);
    for (int p : { P_CH_SW, P_RV_SW })
        kv_set_param(e.get(), p, 0);
    Stereo s = in;
    process(e->fx, targets(e.get()), s);
    return s;
}

Stereo output_stage_only(const Stereo &in)
{
    // The reference: only fx_output on a default engine, sample by sample, with no EQ or effects.
    auto e = make_engine();
    Stereo s = in;
    for (int i = 0; i < s.size(); i++)
        fx_output(e->fx, &s.left[i], &s.right[i]);
    return s;
}

// A byte comparison, so 0.0 and -0.0 differ and a NaN equals an identical NaN. Both signals must
// be the same length.
bool bit_equal(const Stereo &a, const Stereo &b)
{
    return std::memcmp(a.left.data(), b.left.data(), a.left.size() * sizeof(float)) == 0
        && std::memcmp(a.right.data(), b.right.data(), a.right.size() * sizeof(float)) == 0;
}

TEST(Eq, FlatGainsAreABitExactBypassAndOneStepSwitchesItOn)
{
    Stereo in = sine(150, 44100, 4000);
    Stereo bare = output_stage_only(in);
    // By the 30 × (value − 0.5) dB rule, 0.5016 is 0.048 dB and 0.502 is 0.06 dB. The bypass must
    // hold for the first and break for the second.
    struct { const char *what; float gain; bool passes; } cases[] = {
        { "0 dB", 0.5f, true },
        { "+0.048 dB, inside the bypass", 0.5016f, true },
        { "+0.06 dB, one step of gain", 0.502f, false },
    };
    for (const auto &c : cases)
        for (int band : { P_EQ_LOW_GAIN, P_EQ_MID_GAIN, P_EQ_HIGH_GAIN })
            EXPECT_EQ(bit_equal(chain_output({ { band, c.gain } }, in), bare), c.passes)
                << c.what << " on parameter " << band;
}

TEST(GroupA, EverySequenceWithAllSwitchesOffLeavesTheSignalAlone)
{
    Stereo in = sine(440, 44100, 2000);
    Stereo bare = output_stage_only(in);
    // The switches keep their default values here, and every one of the KV_NASEQ orders must leave
    // the output bit-identical to the bare stage.
    for (int step = 0; step < KV_NASEQ; step++)
        EXPECT_TRUE(bit_equal(chain_output({ { P_ASEQ, (float)step } }, in), bare)) << "step " << step;
}

// Every group A effect on, group B off, balance 0.
const Params ALL_GROUP_A = {
    { P_DS_SW, 1 }, { P_PH_SW, 1 }, { P_SP_SW, 1 }, { P_EH_SW, 1 }, { P_DS_DRIVE, 0.8f },
    { P_SP_250 + 2, 0.9f }, { P_SP_250 + 4, 0.2f }, { P_CH_SW, 0 }, { P_RV_SW, 0 }, { P_BALANCE, 0 },
};

Stereo run_sequence(int a_seq, const Stereo &in)
{
    auto e = make_engine(44100, ALL_GROUP_A);
    kv_fx_targets t = targets(e.get());
    // The order is set directly on the copied targets, so any step number can be tried, including
    // ones out of range.
    t.a_seq = a_seq;
    Stereo s = in;
    process(e->fx, t, s);
    return s;
}

// The same effects called one by one in the order the table gives.
Stereo run_by_hand(int row, const Stereo &in)
{
    auto e = make_engine(44100, ALL_GROUP_A);
    kv_fx_targets t = targets(e.get());
    // A zero-length call to fx_process designs the filters. The hand-run chain then starts from
    // the same state as process does.
    fx_process(e->fx, &t, nullptr, nullptr, 0);   // designs the filters
    Stereo s = in;
    for (int i = 0; i < s.size(); i++) {
        // Each sample goes through the four slots of its KV_ASEQ row, then the output stage, so
        // the result is bit-equal only if process uses that order.
        for (int k = 0; k < 4; k++)
            fx_slot(e->fx, &t, KV_ASEQ[row][k], &s.left[i], &s.right[i]);
        fx_output(e->fx, &s.left[i], &s.right[i]);
    }
    return s;
}

TEST(GroupA, EachSequenceRunsTheEffectsInItsOrder)
{
    Stereo in = sine(330, 44100, 3000, 0.6f);
    for (int step = 0; step < KV_NASEQ; step++)
        EXPECT_TRUE(bit_equal(run_sequence(step, in), run_by_hand(step, in))) << "step " << step;
    // Out-of-range steps must be clamped into the table: 99 runs as the last row, 23, and -5 runs
    // as row 0.
    EXPECT_TRUE(bit_equal(run_sequence(99, in), run_by_hand(23, in))) << "step 99 runs as 23";
    EXPECT_TRUE(bit_equal(run_sequence(-5, in), run_by_hand(0, in))) << "step -5 runs as 0";
}

TEST(GroupA, DistortionFirstAndLastSoundDifferent)
{
    Stereo in = sine(330, 44100, 3000, 0.6f);
    Stereo first = run_sequence(0, in);   // DS-PH-SP-EH
    Stereo last = run_sequence(8, in);    // PH-SP-EH-DS
    double diff = 0;
    for (int i = 0; i < in.size(); i++)
        diff += std::fabs(first.left[i] - last.left[i]);
    // The mean absolute difference of the left channels over 3000 samples must exceed 0.01. This
    // shows that where the distortion sits in the order changes the sound.
    EXPECT_GT(diff / in.size(), 0.01) << "mean difference between the two orders";
}

TEST(Distortion, ShapesMeetTheirBounds)
{
    // Type 6 is lopsided: -0.1 at zero, and limits of 0.95 and -0.65 that are already reached at
    // ±1. Type 1 is offset by tanh(0.25) − 0.2449 at zero. The other types give exactly 0 at zero.
    struct { int type; float x, expected; } cases[] = {
        { 0, 0, 0 }, { 1, 0, std::tanh(0.25f) - 0.2449f }, { 2, 0, 0 }, { 3, 0, 0 },
        { 4, 0, 0 }, { 5, 0, 0 }, { 6, 0, -0.1f },
        { 6, 40, 0.95f }, { 6, -40, -0.65f }, { 6, 1, 0.95f }, { 6, -1, -0.65f },
        { 0, 40, 1 }, { 2, -40, -0.9f }, { 3, 1, 0.5f }, { 4, 1, 1 / std::sqrt(2.0f) },
    };
    for (const auto &c : cases)
        EXPECT_NEAR(ds_shape(c.type, c.x), c.expected, 1e-6f) << "type " << c.type << " at " << c.x;
}

// Silence in: only shapes that are not zero at zero give an output, a
// constant the low-passes let through.
TEST(Distortion, SilenceGivesTheShapesOffsetAtTheLevelGain)
{
    for (int type = 0; type < 7; type++) {
        auto e = make_engine(44100, { { P_DS_SW, 1 }, { P_DS_TYPE, (float)type }, { P_DS_DRIVE, 1 } });
        kv_fx_targets t = targets(e.get());
        fx_process(e->fx, &t, nullptr, nullptr, 0);
        float y = 0;
        // Feeding zeros for 20000 samples lets the low-passes settle on the constant the shape
        // gives for silence.
        for (int i = 0; i < 20000; i++) {
            y = 0;
            distortion(e->fx, &t, &y, 0);
        }
        // The expected value uses a gain of 261 for type 6 and 1 for the rest. Type 6 gives its
        // -0.1 offset through ds_level and the 0.7 / (0.6 + 0.4 tanh(0.05 g)) factor, type 1
        // settles near 2.7e-5, and all other types give zero.
        float g = 1 + 260.0f * (type == 6);
        float expected = type == 6 ? -0.1f * t.ds_level * 0.7f / (0.6f + 0.4f * std::tanh(0.05f * g))
                       : type == 1 ? 2.7e-5f : 0.0f;
        EXPECT_NEAR(y, expected, 2e-5f) << "type " << type;
        // For the shapes that are zero at zero, the result must be exactly 0.0, not merely close
        // to it.
        if (type != 1 && type != 6)
            EXPECT_EQ(y, 0.0f) << "type " << type;
    }
}

TEST(Phaser, EightAllPassesCancelWhereTheyTurnThePhaseByHalfACycle)
{
    // depth 0 holds the sweep at PHASER MANUAL; mix 1, no resonance
    auto e = make_engine(44100, { { 428, 0.5f }, { 430, 0 }, { 431, 0 }, { 432, 1 } });
    kv_fx_targets t = targets(e.get());
    // The centre frequency is read from the targets, so the notch is computed from whatever PHASER
    // MANUAL the default setting gives.
    float fc = t.ph_manual;
    // each stage turns by 22.5 degrees: tan(pi f / r) = tan(pi fc / r) tan(11.25 deg)
    float notch = 44100 / M_PI * std::atan(std::tan(M_PI * fc / 44100) * std::tan(M_PI / 16));
    auto stage = [&](float *l, float *r) { phaser(e->fx, &t, l, r); };
    EXPECT_LT(stage_gain_db(notch, 44100, stage), -30.0) << "at the notch, " << notch << " Hz";
    // The expected 2/1.5 (about 2.5 dB) corresponds to the dry signal plus an equal, in-phase wet
    // signal, scaled down by 1.5.
    EXPECT_NEAR(stage_gain_db(fc, 44100, stage), db(2 / 1.5), 0.05) << "at PHASER MANUAL, in phase";
}

TEST(Spectrum, ABandGivesItsGainAtItsCentre)
{
    // The third band is set to 0.9 and the width to 0, and the gain is measured at 1 kHz, where
    // the test expects that band's centre to be.
    auto e = make_engine(48000, { { P_SP_SW, 1 }, { P_SP_250 + 2, 0.9f }, { P_SP_WIDTH, 0 } });
    kv_fx_targets t = targets(e.get());
    fx_process(e->fx, &t, nullptr, nullptr, 0);
    // Slot 2 is taken here as the spectrum, as slot 3 is the enhancer below.
    double got = stage_gain_db(1000, 48000, [&](float *l, float *r) { fx_slot(e->fx, &t, 2, l, r); });
    EXPECT_NEAR(got, 12.0, 0.1);
}

TEST(Enhancer, AddsAboveTheHighPassAndLeavesTheLowsAlone)
{
    auto e = make_engine(44100, { { P_EH_SW, 1 }, { 440, 1 }, { 441, 1 } });
    kv_fx_targets t = targets(e.get());
    auto stage = [&](float *l, float *r) { fx_slot(e->fx, &t, 3, l, r); };
    // At 100 Hz the stage must stay within 0.1 dB of unity. At 8 kHz it must add more than 1 dB.
    EXPECT_NEAR(stage_gain_db(100, 44100, stage), 0.0, 0.1) << "at 100 Hz";
    EXPECT_GT(stage_gain_db(8000, 44100, stage), 1.0) << "at 8 kHz";
}

}  // namespace
