// Group B (chorus, delay, reverb), the balance, the output stage and the
// effect lines.
#include "fx_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

using namespace fxtest;

namespace {

// The expected length in samples of each line at one host rate: the chorus, delay and pre-delay
// lines, the eight combs and the four all-passes.
struct LineSizes { float rate; int chorus, delay, pre, comb[8], ap[4]; };

TEST(FxLines, SizesFollowTheHostRate)
{
    const LineSizes cases[] = {
        { 22050, 1772, 67260, 19853, { 1144, 1413, 1559, 1653, 2003, 2243, 2527, 2723 }, { 106, 80, 281, 206 } },
        { 44100, 3536, 134513, 39698, { 2225, 2763, 3054, 3243, 3942, 4422, 4990, 5383 }, { 211, 159, 562, 411 } },
        { 48000, 3848, 146408, 43208, { 2416, 3002, 3319, 3525, 4285, 4808, 5425, 5853 }, { 229, 173, 612, 447 } },
        { 96000, 7688, 292808, 86408, { 4768, 5940, 6574, 6986, 8506, 9552, 10787, 11643 }, { 458, 345, 1223, 894 } },
        { 192000, 15368, 585608, 172808, { 9472, 11817, 13084, 13908, 16949, 19040, 21511, 23222 }, { 916, 690, 2445, 1788 } },
    };
    // Starting at 8001 Hz makes even the first case a real rate change of an engine that already
    // has lines.
    auto e = make_engine(8001);
    for (const auto &c : cases) {
        kv_set_rate(e.get(), c.rate);   // the same engine through every rate
        const kv_fx *fx = e->fx;
        EXPECT_EQ(fx->chorus_len, c.chorus) << c.rate << " Hz";
        EXPECT_EQ(fx->delay_len, c.delay) << c.rate << " Hz";
        EXPECT_EQ(fx->pre_len, c.pre) << c.rate << " Hz";
        for (int i = 0; i < KV_COMBS; i++)
            EXPECT_EQ(fx->comb_len[i], c.comb[i]) << c.rate << " Hz, comb " << i;
        for (int j = 0; j < KV_ALLPASSES; j++)
            EXPECT_EQ(fx->ap_len[j], c.ap[j]) << c.rate << " Hz, all-pass " << j;
        // the longest settings fit: a 3 s tap, a 0.12 s pre-delay with the
        // longest reverse tap (0.48 s), a 50 ms chorus with 8 ms of sweep
        EXPECT_LE(3.0f * c.rate, fx->delay_len - 4) << c.rate << " Hz";
        // 0.6 s is the 0.12 s pre-delay plus the 0.48 s reverse tap. At 44100 Hz that is 26461
        // samples, within 39698 − 4.
        EXPECT_LE(0.6f * c.rate + 1, fx->pre_len - 4) << c.rate << " Hz";
        // 0.058 s is 50 ms of chorus plus 8 ms of sweep. At 48000 Hz that is 2786 samples, within
        // 3848 − 4.
        EXPECT_LE(0.058f * c.rate + 2, fx->chorus_len - 4) << c.rate << " Hz";
        for (float *line : { fx->chorus_buf[0], fx->chorus_buf[1], fx->delay_buf, fx->pre_buf })
            EXPECT_NE(line, nullptr) << c.rate << " Hz";
    }
}

TEST(FxLines, ReadsStayInsideTheLineWhateverTheDelay)
{
    float line[16];
    for (int i = 0; i < 16; i++)
        line[i] = (float)i;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Reading back from position 5 in a line of 16: a delay of 2 gives slot 3, 2.5 interpolates to
    // 2.5, and 7 wraps to slot 14. NaN and negative delays read position 5 itself. Huge delays
    // stop at 12 back (16 − 4), which wraps to slot 9.
    struct { float d; float expected; } cases[] = {
        { 2, 3 }, { 2.5f, 2.5f }, { 7, 14 },   // from position 5: wraps to 14
        { nan, 5 }, { -4, 5 }, { 1e30f, 9 }, { std::numeric_limits<float>::infinity(), 9 },   // at most 12 back
    };
    for (const auto &c : cases)
        EXPECT_EQ(line_read(line, 16, 5, c.d), c.expected) << "delay " << c.d;
    // From position 0, half a sample back lies halfway between slot 0 (value 0) and slot 15 (value
    // 15), giving 7.5.
    EXPECT_EQ(line_read(line, 16, 0, 0.5f), 7.5f) << "between the last and the first slot";
}

// The delay alone, taps from the parameters, both inputs equal.
struct DelayRig {
    Engine e;
    kv_fx_targets t;
    explicit DelayRig(const Params &p) : e(make_engine(44100, p)), t(targets(e.get())) {}
    // Feeds the same sample to both inputs and returns only the left output.
    float step(float x)
    {
        float l = x, r = x;
        delay(e->fx, &t, &l, &r);
        return l;
    }
};

TEST(Delay, AnImpulseReturnsAtTheCentreTapTime)
{
    for (float tap : { 0.0f, 0.1f, 0.365f, 0.77f, 1.0f }) {
        DelayRig rig({ { P_DL_CENTER_TAP, tap }, { P_DL_CENTER_LVL, 1 }, { P_DL_FEEDBACK, 0.5f } });
        // Tap values map to seconds as 2.9999 tap² + 0.0001. For example, 0.1 gives 0.030099 s,
        // which is 1327.4 samples, and 1.0 gives 3 s.
        double expected = 44100.0 * (2.9999 * tap * tap + 0.0001);   // samples
        double sum = 0, moment = 0;
        int n = (int)expected + 8;
        rig.step(1);
        for (int i = 1; i < n; i++) {
            // The returned echo is divided by 0.7071, so sum checks that the impulse comes back
            // with unit area. moment / sum is its centre of gravity, which measures a fractional
            // delay exactly.
            float y = rig.step(0) / 0.7071f;
            sum += y;
            moment += y * i;
        }
        EXPECT_NEAR(sum, 1.0, 1e-4) << "tap " << tap;
        EXPECT_NEAR(moment / sum, std::fmax(expected, 1.0), 0.02) << "tap " << tap;
    }
}

TEST(Delay, ANewTimeGlidesInsteadOfJumping)
{
    DelayRig rig({ { P_DL_CENTER_TAP, 0.2f }, { P_DL_CENTER_LVL, 1 }, { P_DL_FEEDBACK, 0.5f } });
    const float slope = 1e-5f;   // a slow ramp: a jump in the read shows as a step
    float prev = 0, worst = 0;
    for (int i = 0; i < 80000; i++) {
        // At sample 30000 the target moves from 0.12 s to 0.6 s. The first step must cover 0.0007
        // of the distance left, about 14.8 samples from 5292.
        if (i == 30000) {
            float before = rig.e->fx->delay_cur[0];
            rig.t.dl_time[0] = 0.6f;
            rig.step(slope * i);
            float moved = rig.e->fx->delay_cur[0] - before;
            EXPECT_NEAR(moved, (0.6f * 44100 - before) * 0.0007f, 0.01f) << "first glide step";
            continue;
        }
        float y = rig.step(slope * i);
        if (i > 30000)
            worst = std::fmax(worst, std::fabs(y - prev));
        prev = y;
    }
    // a jump of 0.48 s would step by 0.7071 x 0.48 x 44100 x slope = 0.15
    EXPECT_LT(worst, 2e-4f) << "largest step after the change";
    // Exact equality: by the end of the run the glide must land exactly on 26460 samples.
    EXPECT_EQ(rig.e->fx->delay_cur[0], 0.6f * 44100) << "settled on the new time";
}

TEST(Delay, ClearedTapsStartAtTheirTargets)
{
    DelayRig rig({ { P_DL_CENTER_TAP, 0.5f } });
    rig.step(0);
    // After fx_clear, the next step must put the tap straight on its target of 1.0 s, 44100
    // samples, instead of gliding to it.
    fx_clear(rig.e->fx);
    rig.t.dl_time[0] = 1.0f;
    rig.step(0);
    EXPECT_EQ(rig.e->fx->delay_cur[0], 44100.0f);
}

TEST(Delay, FeedbackEchoesDecay)
{
    for (float fb : { 0.75f, 1.0f, 0.0f }) {   // +0.49, +0.98, -0.98
        DelayRig rig({ { P_DL_CENTER_TAP, 0.1f }, { P_DL_CENTER_LVL, 1 }, { P_DL_FEEDBACK, fb } });
        // d is the echo spacing for tap 0.1, 1323 samples. Sample i falls in bin (i + d/2) / d, so
        // each bin holds the energy within half a spacing of k × d.
        int d = (int)(44100 * (2.9999f * 0.01f + 0.0001f));
        std::vector<double> echo(9, 0.0);   // echo k lies around k x d
        rig.step(1);
        for (int i = 1; i < 8 * d + d / 2; i++) {
            float y = rig.step(0);
            echo[(i + d / 2) / d] += (double)y * y;
        }
        // Even with negative feedback, whose echoes alternate in sign, the energy must fall from
        // each echo to the next.
        for (int k = 2; k < 8; k++)
            EXPECT_LT(echo[k], echo[k - 1]) << "feedback " << fb << ", echo " << k;
        EXPECT_GT(echo[2], 0.0) << "feedback " << fb;
    }
}

TEST(Delay, SilentTapsPassTheSignalButKeepWritingTheLine)
{
    DelayRig rig({ { P_DL_CENTER_LVL, 0 }, { P_DL_LEFT_LVL, 0 }, { P_DL_RIGHT_LVL, 0 }, { P_DL_FEEDBACK, 0.5f } });
    for (int i = 0; i < 100; i++) {
        float x = 0.01f * i;
        // With all three levels at zero, the output must equal the input exactly.
        ASSERT_EQ(rig.step(x), x) << "sample " << i;
    }
    // The line is still written: slot 99 holds the 100th input.
    EXPECT_EQ(rig.e->fx->delay_buf[99], 0.01f * 99);
}

TEST(Chorus, AddsItsLinesAtTheLevelOnASteadyInput)
{
    auto e = make_engine(44100, { { 450, 0.5f }, { 449, 0.5f } });   // level 0.5, no feedback
    kv_fx_targets t = targets(e.get());
    ch_block ch;
    chorus_prepare(e->fx, &t, &ch);
    float l = 0, r = 0;
    for (int i = 0; i < 10000; i++) {
        l = r = 0.4f;
        chorus(e->fx, &t, &ch, &l, &r);
    }
    // With level 0.5 and a steady 0.4 in, the settled output is 0.4 + 0.28 × 0.5 = 0.54.
    EXPECT_NEAR(l, 0.4f + (0.4f - 0.3f * 0.4f) * 0.5f, 1e-5f);
    EXPECT_NEAR(r, l, 1e-6f);
}

// The reverb alone: early reflections off, no damping.
struct ReverbRig {
    Engine e;
    kv_fx_targets t;
    rv_block rv;
    explicit ReverbRig(const Params &p) : e(make_engine(44100, p)), t(targets(e.get()))
    {
        fx_process(e->fx, &t, nullptr, nullptr, 0);
        // The zero-length fx_process designs the filters before the reverb block is prepared from
        // the targets.
        reverb_prepare(e->fx, &t, &rv);
    }
    Stereo run(Stereo s)
    {
        for (int i = 0; i < s.size(); i++)
            reverb(e->fx, &t, &rv, &s.left[i], &s.right[i]);
        return s;
    }
};

// Decay time from the backward-integrated energy, -5 to -35 dB, times 2.
double rt60(const Stereo &s, float rate)
{
    // edc[i] is the energy from sample i to the end, summed backwards. Index 0 is left out, so
    // levels are relative to edc[1].
    std::vector<double> edc(s.size() + 1, 0.0);
    for (int i = s.size() - 1; i >= 1; i--)
        edc[i] = edc[i + 1] + (double)s.left[i] * s.left[i] + (double)s.right[i] * s.right[i];
    int t5 = 0, t35 = 0;
    for (int i = 1; i < s.size(); i++) {
        double level = 10 * std::log10(edc[i] / edc[1]);
        if (!t5 && level <= -5)
            t5 = i;
        if (!t35 && level <= -35)
            t35 = i;
    }
    // The first crossings of -5 and -35 dB span 30 dB, and doubling that span gives the time for
    // 60 dB.
    return 2.0 * (t35 - t5) / rate;
}

TEST(Reverb, Hall1DecaysInItsReverbTime)
{
    ReverbRig rig({ { P_RV_TYPE, 2 }, { P_RV_TIME, 0.45f }, { P_RV_HF, 16 }, { P_RV_EARLY, 0 },
                    { P_RV_LEVEL, 1 }, { P_RV_PRE, 0 } });
    // The time parameter maps exponentially from 0.1 s to 20 s, so 0.45 gives 0.1 × 200^0.45.
    double expected = 0.1 * std::pow(200.0, 0.45);   // 1.085 s
    // the modulated, interpolated comb reads lose a little treble on every
    // pass, so the broadband tail ends some 10 % early
    double got = rt60(rig.run(impulse(44100 * 3)), 44100);
    EXPECT_NEAR(got, expected, 0.15 * expected) << "measured RT60";
}

TEST(Reverb, GateClosesWithItsTimeConstant)
{
    ReverbRig rig({ { P_RV_TYPE, 6 }, { P_RV_TIME, 0.5f } });   // 0.05 s
    rig.run(sine(200, 44100, 4410));
    EXPECT_NEAR(rig.e->fx->gate_gain, 1.0f, 0.01f) << "open while the input plays";
    // the envelope falls below 0.01 within 4 x 30 ms, then the gain decays
    rig.run(Stereo(6000));
    float start = rig.e->fx->gate_gain;
    // The run lasts 0.2 × rv_time seconds, which the test takes as one time constant, so the gain
    // should end at 1/e, about 0.368 of its start.
    rig.run(Stereo((int)(0.2f * rig.t.rv_time * 44100)));
    EXPECT_NEAR(rig.e->fx->gate_gain / start, std::exp(-1.0f), 0.01f) << "after one time constant";
}

// Whole chain with reverb only, balance at the full group B output.
const Params REVERB_ONLY = { { P_CH_SW, 0 }, { P_RV_SW, 1 }, { P_RV_TYPE, 2 }, { P_RV_LEVEL, 1 } };

TEST(Reverb, ATypeChangeCutsTheTail)
{
    double tail[2];
    // Two identical runs, except that the second changes the reverb type between the impulse and
    // the tail.
    for (int change = 0; change < 2; change++) {
        auto e = make_engine(44100, REVERB_ONLY);
        Stereo s = impulse(13230);   // 0.3 s
        process(e->fx, targets(e.get()), s);
        if (change)
            kv_set_param(e.get(), P_RV_TYPE, 3);
        Stereo rest(4410);
        process(e->fx, targets(e.get()), rest);
        tail[change] = energy(rest, 0, rest.size());
    }
    EXPECT_GT(tail[0], 1e-4) << "tail energy with the type kept";
    // what is left is the short diffusion ring, over 40 dB down
    EXPECT_LT(tail[1], 1e-4 * tail[0]) << "tail energy after the change";
}

TEST(AllOff, AfterAllNotesOffTheOutputIsExactlyZero)
{
    auto e = make_engine(44100, { { P_DL_SW, 1 }, { P_DL_FEEDBACK, 0.9f }, { P_PH_SW, 1 },
                                  { P_SP_SW, 1 }, { P_EH_SW, 1 }, { P_EQ_LOW_GAIN, 0.8f } });
    Stereo s = sine(300, 44100, 8000);
    process(e->fx, targets(e.get()), s);
    Stereo before(2048);
    kv_render(e.get(), before.left.data(), before.right.data(), before.size());
    ASSERT_GT(peak(before), 1e-3f) << "the effects should ring on";

    kv_all_off(e.get());   // controllers 120 and 123
    // The buffer is filled with 1.0 first, so a render that left any sample untouched would fail
    // the check.
    Stereo after(4096, 1.0f);
    kv_render(e.get(), after.left.data(), after.right.data(), after.size());
    for (int i = 0; i < after.size(); i++)
        ASSERT_TRUE(after.left[i] == 0 && after.right[i] == 0) << "sample " << i;
}

// Three runs of one input: group B off, and group B on at a balance.
Stereo with_balance(float balance, bool group_b)
{
    auto e = make_engine(44100, { { P_BALANCE, balance }, { P_CH_SW, group_b ? 1.0f : 0.0f },
                                  { P_DL_SW, group_b ? 1.0f : 0.0f }, { P_RV_SW, group_b ? 1.0f : 0.0f } });
    Stereo s = sine(500, 44100, 6000, 0.3f);
    process(e->fx, targets(e.get()), s);
    return s;
}

double max_diff(const Stereo &a, const Stereo &b)
{
    double d = 0;
    for (int i = 0; i < a.size(); i++)
        d = std::fmax(d, std::fmax(std::fabs(a.left[i] - b.left[i]), std::fabs(a.right[i] - b.right[i])));
    return d;
}

TEST(Balance, ZeroPassesNoGroupBAndOneOnlyWhatGroupBAdds)
{
    // Balance 0 must give only the dry signal, bit for bit the same as with group B off. Balance 1
    // must give only group B's output, which is silence when group B is off.
    EXPECT_EQ(max_diff(with_balance(0, true), with_balance(0, false)), 0.0) << "balance 0";
    EXPECT_GT(max_diff(with_balance(0.5f, true), with_balance(0.5f, false)), 0.01) << "balance 0.5";
    EXPECT_EQ(peak(with_balance(1, false)), 0.0f) << "balance 1 with group B off";
    EXPECT_GT(peak(with_balance(1, true)), 0.01f) << "balance 1 with group B on";
}

// Group B in each order equals its slots called by hand.
Stereo run_group_b(int b_seq, bool by_hand, const Stereo &in)
{
    auto e = make_engine(44100, { { P_DL_SW, 1 }, { P_DL_CENTER_TAP, 0.05f }, { P_RV_TIME, 0.2f } });
    kv_fx_targets t = targets(e.get());
    t.b_seq = b_seq;
    Stereo s = in;
    if (!by_hand) {
        process(e->fx, t, s);
        return s;
    }
    fx_process(e->fx, &t, nullptr, nullptr, 0);
    fx_block blk;
    groupb_prepare(e->fx, &t, &blk);
    // Clamps the step into rows 0 to 5, as the tests of 17 and -2 expect the chain to do.
    const int row = b_seq < 0 ? 0 : b_seq > 5 ? 5 : b_seq;
    for (int i = 0; i < s.size(); i++) {
        float a[2] = { s.left[i], s.right[i] }, b[2] = { a[0], a[1] };
        for (int k = 0; k < 3; k++)
            fx_slot_b(e->fx, &t, &blk, BSEQ[row][k], &b[0], &b[1]);
        // Written as a + (b − a) rather than b: the comparison is exact, and a + (b − a) need not
        // round to b.
        float l = a[0] + (b[0] - a[0]), r = a[1] + (b[1] - a[1]);   // balance 0.5
        fx_output(e->fx, &l, &r);
        s.left[i] = l;
        s.right[i] = r;
    }
    return s;
}

TEST(GroupB, EachSequenceRunsTheEffectsInItsOrder)
{
    Stereo in = sine(250, 44100, 6000, 0.4f);
    for (int step : { 0, 1, 2, 3, 4, 5, 17, -2 })
        EXPECT_EQ(max_diff(run_group_b(step, false, in), run_group_b(step, true, in)), 0.0) << "step " << step;
    // Runs the orders CH-DL-RV and RV-CH-DL and requires their outputs to differ, so the
    // comparison above is not between identical outputs.
    EXPECT_GT(max_diff(run_group_b(0, false, in), run_group_b(4, false, in)), 1e-3) << "CH-DL-RV against RV-CH-DL";
}

TEST(GroupB, WithoutItsLinesGroupBPassesTheSignal)
{
    // A zero-initialised block has null line pointers. Cleared, it must run group B as a
    // pass-through with the same targets.
    kv_fx bare{};   // as a block whose lines could not be had
    bare.sample_rate = 44100;
    fx_clear(&bare);
    auto e = make_engine(44100, { { P_DL_SW, 1 } });
    kv_fx_targets t = targets(e.get());
    Stereo s = sine(250, 44100, 3000, 0.4f);
    process(&bare, t, s);
    // The reference is the real engine with all three group B effects switched off in the targets.
    t.ch_on = t.dl_on = t.rv_on = 0;
    Stereo off = sine(250, 44100, 3000, 0.4f);
    process(e->fx, t, off);
    EXPECT_EQ(max_diff(s, off), 0.0);
}

TEST(SoftClip, LinearTo08ThenBentTowardsOne)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Inputs above 0.8 in size become 0.8 + 0.2 tanh((|x| − 0.8) / 0.2), with the sign kept. For
    // example, 0.9 gives tanh(0.5) and -1.2 gives tanh(2). Huge inputs go to ±1 and NaN gives 0.
    struct { float in, expected; } cases[] = {
        { 0, 0 }, { 0.5f, 0.5f }, { 0.8f, 0.8f }, { -0.8f, -0.8f },
        { 0.9f, 0.8f + 0.2f * std::tanh(0.5f) }, { -1.2f, -0.8f - 0.2f * std::tanh(2.0f) },
        { 1e30f, 1 }, { -1e30f, -1 }, { nan, 0 },
    };
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(soft_clip(c.in), c.expected) << "input " << c.in;
}

TEST(SoftClip, ALoudSquareLeavesTheChainJustBelowFullScale)
{
    auto e = make_engine();
    Stereo s(8000);
    for (int i = 0; i < s.size(); i++)
        s.left[i] = s.right[i] = (i / 50) % 2 ? 10.0f : -10.0f;
    process(e->fx, targets(e.get()), s);
    EXPECT_LE(peak(s), 1.0f);
    EXPECT_GT(peak(s), 0.99f);
}

TEST(SoftClip, RenderedOutputStaysWithinTheVolumeGain)
{
    auto e = make_engine(44100, { { P_DL_SW, 1 }, { P_DL_CENTER_LVL, 1 }, { P_DL_LEFT_LVL, 1 },
                                  { P_DL_RIGHT_LVL, 1 }, { P_DL_FEEDBACK, 1 } });
    kv_fx *fx = e->fx;
    // Fills the whole line with a ±50 square wave with a period of 80 samples, so the first render
    // already reads loud taps.
    for (int i = 0; i < fx->delay_len; i++)   // a loud tail already in the line
        fx->delay_buf[i] = (i / 40) % 2 ? 50.0f : -50.0f;
    Stereo s(8192);
    kv_render(e.get(), s.left.data(), s.right.data(), s.size());
    float volume = e->params[KV_P_VOLUME];
    // The peak must stay at or under volume² × 1.8 and come within 1 % of it.
    float bound = volume * volume * 1.8f;
    EXPECT_LE(peak(s), bound);
    EXPECT_GT(peak(s), 0.99f * bound);
}

}  // namespace
