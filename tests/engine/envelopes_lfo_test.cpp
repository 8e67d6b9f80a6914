// Velocity curves, envelope times and the segment runner, and the LFOs.
#include "voice_fixture.h"
#include "velo_sens.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const float RATE = 88200.0f;   // internal rate at a 44.1 kHz host

struct CurveCase { int curve; float v, expected; };

TEST(VelocityCurves, FollowTheirPowers)
{
    // Curves 0 to 4 and 6 are powers of velocity, with 3 linear. Curve 5 maps 0.5 to 0.5 but 0.25
    // to 0.15625, so it is no single power. Curve 9, past the list, gives what curve 6 gives, and
    // the ends stay fixed at 1 and 0.
    const CurveCase cases[] = {
        { 5, 0.5f, 0.5f }, { 5, 0.25f, 0.15625f }, { 0, 0.5f, std::pow(0.5f, 2.6f) },
        { 1, 0.5f, std::pow(0.5f, 1.8f) }, { 2, 0.5f, std::pow(0.5f, 1.3f) },
        { 3, 0.3f, 0.3f }, { 4, 0.5f, std::pow(0.5f, 0.7f) },
        { 6, 0.5f, std::pow(0.5f, 0.45f) }, { 9, 0.5f, std::pow(0.5f, 0.45f) },
        { 0, 1.0f, 1.0f }, { 6, 0.0f, 0.0f },
    };
    for (const auto &c : cases)
        EXPECT_NEAR(vcurve(c.curve, c.v), c.expected, 1e-6f) << "curve " << c.curve << " at " << c.v;
}

// The control updates keep the curved velocity of a tone: a new curve or a
// new velocity must be followed at once.
TEST(VelocityCurves, KeptCurveFollowsACurveOrVelocityChange)
{
    Engine e = dry_engine();
    kv_tone *t = &e->voices[0].tones[0];
    kv_note_on(e.get(), 60, 0.6f);
    // Each step changes only one input: the curve (2 to 0), then the velocity (0.6 to 0.3), then
    // the curve again (0 to 5). The kept value must equal vcurve exactly every time.
    const struct { int curve; float velocity; } steps[] = { { 2, 0.6f }, { 0, 0.6f }, { 0, 0.3f }, { 5, 0.3f } };
    for (const auto &s : steps) {
        set_tone(e.get(), 0, KV_TP_VELO_CURVE, (float)s.curve);
        EXPECT_EQ(tone_vcurve_kept(e.get(), t, 0, s.velocity), vcurve(s.curve, s.velocity))
            << "curve " << s.curve << " at " << s.velocity;
    }
}

TEST(VelocityCurves, SensitivityScalesDepthBySign)
{
    // The first argument is the sensitivity on 0 to 1, with 0.5 meaning none; the second is the
    // curved velocity. At +1 the result is 1.1 x vc, so vc 0.5 gives 0.55.
    EXPECT_FLOAT_EQ(velo_sens(0.5f, 0.2f), 1.0f) << "centre: no velocity effect";
    EXPECT_FLOAT_EQ(velo_sens(1.0f, 0.5f), 0.55f) << "+1: 1.1 x vc";
    EXPECT_FLOAT_EQ(velo_sens(1.0f, 0.0f), 0.0f) << "+1: soft notes give nothing";
    EXPECT_FLOAT_EQ(velo_sens(0.0f, 0.25f), 0.75f) << "-1: 1 - vc";
}

// Holds the envelope times and levels of tone A from a fresh dry engine. take reads one envelope
// at a note (60 by default) and a curved velocity (0.5 by default).
struct EnvFixture {
    Engine e = dry_engine();
    float times[4], levels[4];
    void take(int which, float note = 60, float vc = 0.5f)
    {
        env_times(e.get(), 0, which, times, levels, note, vc);
    }
};

// The times are kept between reads (a chord's notes share them): a setting
// changed between two reads must give what a fresh engine gives.
TEST(Envelopes, TimesFollowASettingChangedBetweenReads)
{
    // Rows 49, 34, 44 and 15 are A-ENV T1, F-ENV T4, TVA TIME VELO and P-ENV TIME KF. Note 84 and
    // velocity 0.9 make the key-follow and velocity settings change the result.
    struct Case { const char *name; int which, row; float first, second, note, vc; };
    const Case cases[] = {
        { "TVA T1", ENV_TVA, 49, 0.3f, 0.6f, 60, 0.5f },
        { "TVF T4", ENV_TVF, 34, 0.2f, 0.9f, 60, 0.5f },
        { "TVA TIME VELO", ENV_TVA, 44, 0.8f, 0.1f, 60, 0.9f },
        { "P-ENV TIME KF", ENV_PITCH, 15, 14.0f, 4.0f, 84, 0.5f },
    };
    for (const auto &c : cases) {
        EnvFixture kept, fresh;
        set_tone(kept.e.get(), 0, c.row, c.first);
        kept.take(c.which, c.note, c.vc);
        set_tone(kept.e.get(), 0, c.row, c.second);
        kept.take(c.which, c.note, c.vc);
        set_tone(fresh.e.get(), 0, c.row, c.second);
        fresh.take(c.which, c.note, c.vc);
        // Exact equality makes a time left over from the first setting fail, even when it is
        // close.
        for (int s = 0; s < 4; s++)
            EXPECT_EQ(kept.times[s], fresh.times[s]) << c.name << ", time " << s;
    }
}

// Internal samples until the envelope ends, stepping in control slices.
int samples_to_end(kv_env *env, const float *times, const float *levels)
{
    int n = 0;
    // The loop is capped at 10 * RATE = 882000 samples (ten seconds), so an envelope that never
    // ends still stops.
    while (env->stage != ENV_ENDED && n < 10 * (int)RATE) {
        env_run(env, times, levels, KV_SLICE, RATE);
        n += KV_SLICE;
    }
    return n;
}

TEST(Envelopes, AmpReleaseLastsItsTimePlusTwoMilliseconds)
{
    // T4 0 gives 2 ms; T4 0.5 gives 30 * 0.5^3.6 + 0.0035 ≈ 2.478 s.
    const float cases[][2] = { { 0.0f, 0.002f }, { 0.5f, 30 * std::pow(0.5f, 3.6f) + 0.0035f } };
    for (const auto &c : cases) {
        EnvFixture f;
        set_tone(f.e.get(), 0, 52, c[0]);   // A-ENV T4
        f.take(ENV_TVA);
        EXPECT_NEAR(f.times[3], c[1], 1e-6f) << "T4 " << c[0];
        kv_env env{};
        env.value = 1.0f;
        env.stage = ENV_SUSTAIN;
        env_release(&env, f.times, f.levels, RATE);
        // The runner moves in whole slices, so the end falls on a slice boundary. For example, 2
        // ms is 176.4 samples at 88200, rounded up to whole slices, with one slice of tolerance.
        int expected = (int)std::ceil(c[1] * RATE / KV_SLICE) * KV_SLICE;
        EXPECT_NEAR(samples_to_end(&env, f.times, f.levels), expected, KV_SLICE) << "T4 " << c[0];
        // A release must end on exactly zero, not a small remainder.
        EXPECT_EQ(env.value, 0.0f);
    }
}

TEST(Envelopes, AllTimesZeroReachSustainOnTheFirstUpdate)
{
    EnvFixture f;   // A-ENV T1..T3 are 0 by default
    set_tone(f.e.get(), 0, 55, 0.7f);   // A-ENV LS
    f.take(ENV_TVA);
    kv_env env{};
    // With T1 to T3 at 0, one run crosses every segment and returns the sustain level 0.7.
    env_start(&env, 0.0f, f.times, f.levels, RATE);
    EXPECT_FLOAT_EQ(env_run(&env, f.times, f.levels, KV_SLICE, RATE), 0.7f);
    EXPECT_EQ(env.stage, ENV_SUSTAIN);
}

TEST(Envelopes, SustainLevelChangesAtOnceButSegmentTimesOnlyAtTheNextSegment)
{
    EnvFixture f;
    set_tone(f.e.get(), 0, 50, 0.3f);   // A-ENV T2: 0.396 s
    set_tone(f.e.get(), 0, 54, 0.0f);   // A-ENV L2
    f.take(ENV_TVA);
    kv_env env{};
    env_start(&env, 0.0f, f.times, f.levels, RATE);
    env_run(&env, f.times, f.levels, KV_SLICE, RATE);
    // Because T1 is 0, the first run has already left segment 0 and is inside segment 1.
    ASSERT_EQ(env.stage, 1);
    set_tone(f.e.get(), 0, 50, 0.0f);
    f.take(ENV_TVA);
    env_run(&env, f.times, f.levels, KV_SLICE, RATE);
    EXPECT_EQ(env.stage, 1) << "segment 1 keeps the time it started with";
    ASSERT_NE(env.stage, ENV_SUSTAIN);
    // The runs go on for at most 2000 slices, enough to leave the 0.396 s segment (about 34927
    // samples) and reach sustain.
    for (int i = 0; i < 2000 && env.stage != ENV_SUSTAIN; i++)
        env_run(&env, f.times, f.levels, KV_SLICE, RATE);
    // The sustain level is read on each run, so the very next run returns the new 0.25.
    set_tone(f.e.get(), 0, 55, 0.25f);
    f.take(ENV_TVA);
    EXPECT_FLOAT_EQ(env_run(&env, f.times, f.levels, KV_SLICE, RATE), 0.25f);
}

TEST(Envelopes, TimeKeyFollowHalvesPerOctaveButNotTheFirstTime)
{
    EnvFixture f;
    for (int row : { 49, 50, 51, 52 })
        set_tone(f.e.get(), 0, row, 0.5f);
    // TVA TIME KF 20 means +10. A note one octave up (72 against 60) halves T2 to T4 and leaves T1
    // as it was.
    set_tone(f.e.get(), 0, 45, 20);   // TVA TIME KF +10
    f.take(ENV_TVA, 60);
    float c4[4];
    std::copy(f.times, f.times + 4, c4);
    f.take(ENV_TVA, 72);
    EXPECT_FLOAT_EQ(f.times[0], c4[0]);
    EXPECT_FLOAT_EQ(f.times[1], c4[1] / 2);
    EXPECT_FLOAT_EQ(f.times[2], c4[2] / 2);
    // The 2 ms added to T4 is not scaled; only the rest of T4 halves.
    EXPECT_FLOAT_EQ(f.times[3] - 0.002f, (c4[3] - 0.002f) / 2);
}

TEST(Envelopes, TimeVelocityShortensTheFirstTimeFourfoldAtFullVelocity)
{
    EnvFixture f;
    set_tone(f.e.get(), 0, 31, 0.5f);   // F-ENV T1
    // With TIME VELO at +1, full velocity divides T1 by 4 and zero velocity multiplies it by 4,
    // both against the reading at vc 0.5.
    set_tone(f.e.get(), 0, 29, 1.0f);   // TVF TIME VELO +1
    f.take(ENV_TVF, 60, 0.5f);
    float middle = f.times[0];
    f.take(ENV_TVF, 60, 1.0f);
    EXPECT_FLOAT_EQ(f.times[0], middle / 4);
    f.take(ENV_TVF, 60, 0.0f);
    EXPECT_FLOAT_EQ(f.times[0], middle * 4);
}

TEST(Envelopes, PitchEnvelopeHasNoTimeBetweenItsLevelsAndBipolarLevels)
{
    EnvFixture f;
    set_tone(f.e.get(), 0, 20, 1.0f);   // P-ENV L1
    set_tone(f.e.get(), 0, 21, 0.25f);  // P-ENV LS
    f.take(ENV_PITCH);
    // Levels map by 2x - 1: L1 1.0 gives 1 and LS 0.25 gives -0.5. The -0.5 fills both levels 1
    // and 2, with no time between them.
    EXPECT_EQ(f.times[2], 0.0f);
    EXPECT_EQ(f.levels[0], 1.0f);
    EXPECT_EQ(f.levels[1], -0.5f);
    EXPECT_EQ(f.levels[2], -0.5f);
}

// An LFO of tone A of a fresh note, stepped in control slices.
struct LfoFixture {
    Engine e = dry_engine();
    // Row offsets such as LFO_RATE count from the WAVEFORM row of LFO1, or of LFO2 when which is
    // nonzero.
    void param(int which, int row, float v) { set_tone(e.get(), 0, (which ? KV_TP_LFO2_WAVEFORM : KV_TP_LFO1_WAVEFORM) + row, v); }
    void start() { kv_note_on(e.get(), 60, 0.8f); }
    // LFO1 at 30 Hz (2940 samples a cycle) on a fresh note.
    void start_fast(float wave)
    {
        param(0, LFO_WAVEFORM, wave);
        param(0, LFO_RATE, 1);
        start();
    }
    kv_tone *tone() { return &e->voices[0].tones[0]; }
    float step(int which = 0, float mul = 1.0f)
    {
        kv_tone_terms k;
        tone_terms(e.get(), 0, &k);
        // Runs one control slice at the LFO's own rate times mul, after the tone terms for tone A
        // are computed.
        return lfo_step(e.get(), tone(), &k, which, KV_SLICE, mul * lfo_rate(e.get(), 0, which));
    }
};

TEST(Lfo, SquareWithOffsetsGivesTheTwoLevels)
{
    // Offset 2 gives levels 1 and 0, offset 0 gives 0 and -1, and offset 1 gives 1 and -1. The
    // first slice reads the high level and the 52nd slice reads the low one.
    struct { float offset, high, low; } cases[] = { { 2, 1, 0 }, { 0, 0, -1 }, { 1, 1, -1 } };
    for (const auto &c : cases) {
        LfoFixture f;
        f.param(0, LFO_OFFSET, c.offset);
        f.start_fast(3);
        EXPECT_EQ(f.step(), c.high) << "offset " << c.offset;
        for (int i = 0; i < 50; i++)
            f.step();
        EXPECT_EQ(f.step(), c.low) << "offset " << c.offset;
    }
}

// Delay 0.5 is 1.25 s; FADE 1 fades in over 10 s, FADE 0 out over 10 s.
TEST(Lfo, DelayAndSignedFadeFollowTheirTimes)
{
    struct Probe { float seconds, share; };
    // The delay ends at 1.25 s, so at 1.2 s nothing has faded yet. At 6.25 s, 5 of the 10 fade
    // seconds have passed (share 0.5), at 8.75 s 7.5 (0.75 in, 0.25 out), and at 11.5 s the fade
    // is complete.
    struct Case { float fade; Probe probes[4]; } cases[] = {
        { 1.0f, { { 1.2f, 0 }, { 6.25f, 0.5f }, { 8.75f, 0.75f }, { 11.5f, 1 } } },
        { 0.0f, { { 1.2f, 1 }, { 6.25f, 0.5f }, { 8.75f, 0.25f }, { 11.5f, 0 } } },
    };
    for (const auto &c : cases) {
        LfoFixture f;
        f.param(0, LFO_WAVEFORM, 5);   // S&H holds one level for the slow cycle
        f.param(0, LFO_RATE, 0);       // 0.05 Hz
        f.param(0, LFO_DELAY, 0.5f);
        f.param(0, LFO_FADE, c.fade);
        f.start();
        // This is the S&H level taken at note on. Each reading is divided by it to give the share
        // faded in.
        float held = f.tone()->lfo[0].held;
        ASSERT_NE(held, 0.0f);
        double t = 0;
        for (const auto &p : c.probes) {
            float y = 0;
            while (t < p.seconds) {
                y = f.step();
                // Each step advances KV_SLICE / RATE seconds. A probe uses the step that carries
                // the clock past its time.
                t += KV_SLICE / RATE;
            }
            EXPECT_NEAR(y / held, p.share, 0.002f) << "fade " << c.fade << " at " << p.seconds << " s";
        }
    }
}

TEST(Lfo, KeyTrigStartsAtZeroOtherwiseAtTheEngineClock)
{
    LfoFixture f;   // LFO1 KEY TRIG on, LFO2 off by default
    // These are the phases an LFO takes when it is not key-triggered. LFO1, which is
    // key-triggered, must ignore its 0.3 and start at 0, while LFO2 must start at 0.6.
    f.e->lfo_phase[0][0] = 0.3f;
    f.e->lfo_phase[0][1] = 0.6f;
    f.start();
    EXPECT_EQ(f.tone()->lfo[0].phase, 0.0f);
    EXPECT_EQ(f.tone()->lfo[1].phase, 0.6f);
    // No slice runs between the two notes, so the second note must also find 0.6.
    kv_note_on(f.e.get(), 64, 0.8f);
    EXPECT_EQ(f.e->voices[1].tones[0].lfo[1].phase, 0.6f) << "a second note starts in step";
}

TEST(Lfo, ExtremeRateRoutingsKeepThePhaseInACycle)
{
    LfoFixture f;
    f.param(0, LFO_RATE, 1);
    f.start();
    // The multipliers run up to 3e38, near the float limit. The phase must still stay in [0, 1)
    // and the output must stay finite.
    for (float mul : { 1e6f, 1e30f, 3e38f }) {
        float y = f.step(0, mul);
        EXPECT_TRUE(std::isfinite(y)) << "rate x " << mul;
        float p = f.tone()->lfo[0].phase;
        EXPECT_TRUE(p >= 0.0f && p < 1.0f) << "rate x " << mul << " phase " << p;
    }
}

TEST(Lfo, WaveformsOutsideTheListBehaveAsRandom)
{
    float reference[20];
    // Waveform 6 gives the reference readings. Each fixture is a fresh engine, so 9 and -3 must
    // match the reference step for step.
    for (float wave : { 6.0f, 9.0f, -3.0f }) {
        LfoFixture f;
        f.start_fast(wave);
        for (int i = 0; i < 20; i++) {
            float y = f.step();
            if (wave == 6.0f)
                reference[i] = y;
            else
                EXPECT_EQ(y, reference[i]) << "waveform " << wave << " step " << i;
        }
    }
}

TEST(Lfo, ChaosAndRandomShapesStayWithinOne)
{
    // Waveforms 4 to 7 must stay within 1 in size over 2000 slices at 30 Hz.
    for (float wave : { 4.0f, 5.0f, 6.0f, 7.0f }) {
        LfoFixture f;
        f.start_fast(wave);
        for (int i = 0; i < 2000; i++) {
            float y = f.step();
            ASSERT_LE(std::fabs(y), 1.0f) << "waveform " << wave << " step " << i;
        }
    }
}

}  // namespace
