// Pitch, cutoff, resonance, the filter itself, the amplifier, pan and the
// controller routings, computed for one tone as a control update does.
#include "voice_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Equal-tempered note number to hertz with note 69 at 440 Hz. Fractional notes give cents, so
// hz(69.5) is 50 cents above A4, about 452.9 Hz.
double hz(double pitch) { return 440.0 * std::pow(2.0, (pitch - 69.0) / 12.0); }

// Tone A of a note on voice 0, with its modulation sums and no LFO output.
struct ToneFixture {
    Engine e;
    // The default host rate is 44100. The pitch tests below divide by 88200, twice that rate, as
    // the internal rate the tone's increment is measured against.
    explicit ToneFixture(float rate = 44100.0f) : e(dry_engine(rate)) {}
    kv_voice *v() { return &e->voices[0]; }
    kv_tone *t() { return &e->voices[0].tones[0]; }
    void tone(int row, float value) { set_tone(e.get(), 0, row, value); }
    void common(int index, float value) { kv_set_param(e.get(), index, value); }
    // Recomputed from the current parameters on every call, so a parameter changed after play
    // still reaches the next pitch, cutoff, pan or amp computation.
    kv_tone_terms terms()
    {
        kv_tone_terms k;
        tone_terms(e.get(), 0, &k);
        return k;
    }
    // routes_sum fills the routing sums first. The velocity curve is then written over m.vc from
    // the velocity the voice kept when the note was played.
    kv_mods mods()
    {
        kv_mods m;
        routes_sum(e.get(), 0, &m);
        m.vc = tone_vcurve(e.get(), 0, v()->velocity);
        return m;
    }
    void play(int note, float velocity = 0.8f) { kv_note_on(e.get(), note, velocity); }
    // Besides returning hertz, tone_pitch stores the tone's phase increment and table level, which
    // the pitch tests read back through t().
    float pitch_hz()
    {
        kv_mods m = mods();
        kv_tone_terms k = terms();
        return tone_pitch(e.get(), v(), 0, &k, &m);
    }
    // tone_cutoff stores a prewarped coefficient, and atan(cut) times the internal rate over pi
    // turns it back to hertz. So cut is tan(pi fc / rate): 640 Hz at 88200 gives about 0.0228.
    float cutoff_hz()
    {
        kv_mods m = mods();
        kv_tone_terms k = terms();
        tone_cutoff(e.get(), v(), 0, &k, &m);
        return (float)(std::atan(t()->cut) * e->internal_rate / KV_PI);
    }
    void pan()
    {
        kv_tone_terms k = terms();
        tone_pan(v(), 0, &k);
    }
    // Writes the envelope value and the first LFO's output straight into the state, so the level
    // curve and tremolo are checked without running either. The result is the tone's amp field.
    float amp(float env = 1.0f, float lfo1 = 0.0f)
    {
        kv_mods m = mods();
        m.lfo[0] = lfo1;
        t()->aenv.value = env;
        kv_tone_terms k = terms();
        tone_amp(v(), 0, &k, &m);
        return t()->amp;
    }
};

// The test calls setup after play(note), so its parameter and state changes are the last ones
// before pitch_hz.
struct PitchCase {
    const char *name;
    int note;
    std::function<void(ToneFixture &)> setup;
    double expected_hz;
};

// Worked examples: key follow row 16 is +200, so note 72 lands 2 × 12 above C4 at 84, and row 0
// mirrors 72 to 48. A full bend down at range 1 is 60 − 48 = 12. The top case asks for 127 + 48
// and is held at 0.45 × 88200 = 39690 Hz; the bottom asks for 0 − 48 − 48 and is held at 1 Hz.
const PitchCase PITCH_CASES[] = {
    { "A4 is 440 Hz", 69, [](ToneFixture &) {}, 440.0 },
    { "MASTER TUNE up is +50 cents", 69, [](ToneFixture &f) { f.common(KV_P_MASTER_TUNE, 1); }, hz(69.5) },
    { "MASTER TUNE down is -50 cents", 69, [](ToneFixture &f) { f.common(KV_P_MASTER_TUNE, 0); }, hz(68.5) },
    { "PITCH FINE up is +50 cents", 69, [](ToneFixture &f) { f.tone(KV_TP_FINE, 1); }, hz(69.5) },
    { "PITCH COARSE up is +48", 40, [](ToneFixture &f) { f.tone(KV_TP_COARSE, 1); }, hz(88) },
    { "PITCH COARSE down is -48", 69, [](ToneFixture &f) { f.tone(KV_TP_COARSE, 0); }, hz(21) },
    { "key follow 0 plays C4 on every key", 81, [](ToneFixture &f) { f.tone(KV_TP_PITCH_KF, 5); }, hz(60) },
    { "key follow +200 doubles octaves", 72, [](ToneFixture &f) { f.tone(KV_TP_PITCH_KF, 16); }, hz(84) },
    { "key follow +200 leaves C4 alone", 60, [](ToneFixture &f) { f.tone(KV_TP_PITCH_KF, 16); }, hz(60) },
    { "key follow -100 mirrors around C4", 72, [](ToneFixture &f) { f.tone(KV_TP_PITCH_KF, 0); }, hz(48) },
    { "full bend up at range 1 is +12", 60, [](ToneFixture &f) {
        f.common(KV_P_BEND_UP, 1); kv_set_bend(f.e.get(), 1); }, hz(72) },
    { "full bend down at range 1 is -48", 60, [](ToneFixture &f) {
        f.common(KV_P_BEND_DOWN, 1); kv_set_bend(f.e.get(), -1); }, hz(12) },
    { "default ranges bend two semitones each way", 60, [](ToneFixture &f) {
        kv_set_bend(f.e.get(), -0.5f); }, hz(59) },
    { "BENDER SWITCH off ignores the bend", 60, [](ToneFixture &f) {
        f.tone(KV_TP_BENDER, 0); kv_set_bend(f.e.get(), 1); }, hz(60) },
    { "pitch envelope +12 at its top is an octave up", 60, [](ToneFixture &f) {
        f.tone(KV_TP_PENV_DEPTH, 24); f.t()->penv.value = 1; }, hz(72) },
    { "pitch envelope +12 at its bottom is 36 down", 60, [](ToneFixture &f) {
        // A depth of +12 gives −36 at the envelope's bottom, three times its upward reach, so note
        // 60 goes to 24.
        f.tone(KV_TP_PENV_DEPTH, 24); f.t()->penv.value = -1; }, hz(24) },
    { "pitch envelope -12 at its top is an octave down", 60, [](ToneFixture &f) {
        f.tone(KV_TP_PENV_DEPTH, 0); f.t()->penv.value = 1; }, hz(48) },
    { "pitch envelope depth 0 does nothing", 60, [](ToneFixture &f) {
        f.tone(KV_TP_PENV_DEPTH, 12); f.t()->penv.value = 1; }, hz(60) },
    { "a routed controller adds up to 12 semitones", 60, [](ToneFixture &f) {
        f.tone(KV_TP_CTRL1_DEST1, 1); f.tone(KV_TP_CTRL1_DEST1 + 1, 1); kv_set_mod(f.e.get(), 1); }, hz(72) },
    { "the top is held at 0.45 of the internal rate", 127, [](ToneFixture &f) {
        f.tone(KV_TP_COARSE, 1); }, 0.45 * 88200 },
    { "the bottom is held at 1 Hz", 0, [](ToneFixture &f) {
        f.tone(KV_TP_COARSE, 0); f.common(KV_P_BEND_DOWN, 1); kv_set_bend(f.e.get(), -1); }, 1.0 },
};

// The 6 ppm relative tolerance absorbs single-precision rounding. The increment must equal the
// returned hertz over 88200, the phase step per internal sample.
TEST(Pitch, FollowsKeyTuningBendAndEnvelope)
{
    for (const auto &c : PITCH_CASES) {
        ToneFixture f;
        f.play(c.note);
        c.setup(f);
        float got = f.pitch_hz();
        EXPECT_NEAR(got, c.expected_hz, c.expected_hz * 6e-6) << c.name;
        EXPECT_FLOAT_EQ(f.t()->inc, got / 88200.0f) << c.name;
    }
}

// The first update makes the previous values equal the new ones, so the first slice has no ramp
// from zero. Later updates move the old increment into inc_prev, giving the span the sample
// kernels ramp across.
TEST(Pitch, FirstUpdateSetsBothIncrementsThenTheyTrail)
{
    ToneFixture f;
    f.play(69);
    f.pitch_hz();
    EXPECT_EQ(f.t()->inc_prev, f.t()->inc);
    EXPECT_EQ(f.t()->table_prev, f.t()->table_level);
    float first = f.t()->inc;
    f.common(KV_P_MASTER_TUNE, 1);
    f.pitch_hz();
    EXPECT_EQ(f.t()->inc_prev, first);
    EXPECT_GT(f.t()->inc, first);
}

float table_level_at(float rate, int note)
{
    ToneFixture f(rate);
    f.play(note);
    f.pitch_hz();
    return f.t()->table_level;
}

// At 44100, A4 sits at level 1 + log2(440/40), about 4.46, and halving the host rate raises it by
// one. 48000 and 96000 leave it as at 44100, and results are clamped to 0..10.
TEST(Pitch, TableLevelRisesAnOctaveStepBelowCdRate)
{
    EXPECT_FLOAT_EQ(table_level_at(44100, 69), 1.0f + std::log2(440.0f / 40.0f));
    EXPECT_FLOAT_EQ(table_level_at(22050, 69), table_level_at(44100, 69) + 1.0f);
    EXPECT_FLOAT_EQ(table_level_at(48000, 69), table_level_at(44100, 69));
    EXPECT_FLOAT_EQ(table_level_at(96000, 69), table_level_at(44100, 69));
    EXPECT_EQ(table_level_at(44100, 0), 0.0f) << "kept at 0 or above";
    EXPECT_EQ(table_level_at(8001, 127), 10.0f) << "kept at 10 or below";
}

// CUTOFF FREQ x maps to 20 × 2^(10x) hertz: 0 gives 20, 0.5 gives 20 × 32 = 640, and 1 gives
// 20480.
TEST(Cutoff, SpansTenOctavesAboveTwentyHertz)
{
    const float cases[][2] = { { 1.0f, 20480 }, { 0.0f, 20 }, { 0.5f, 640 } };
    for (const auto &c : cases) {
        ToneFixture f;
        f.tone(KV_TP_CUTOFF, c[0]);
        f.play(60);
        EXPECT_NEAR(f.cutoff_hz(), c[1], c[1] * 1e-4f) << "CUTOFF FREQ " << c[0];
    }
}

// On the key follow's −100..+150 percent range, 0.4 is 0 and 0.8 is +100. So note 72, an octave
// above C4, either leaves 640 Hz or doubles it to 1280.
TEST(Cutoff, KeyFollowTracksFromNoneToOneOctavePerOctave)
{
    for (float kf : { 0.4f, 0.8f }) {
        ToneFixture f;
        f.tone(KV_TP_CUTOFF, 0.5f);
        f.tone(KV_TP_CUTOFF_KF, kf);
        f.play(72);
        float expected = kf == 0.4f ? 640.0f : 1280.0f;
        EXPECT_NEAR(f.cutoff_hz(), expected, expected * 1e-4f) << "key follow " << kf;
    }
}

// Full brightness asks for more than the top, so the result must sit on min(21000, 0.45 × internal
// rate), the internal rate being twice the host rate. 8001 gives 7200.9 Hz and 44100 gives 21000.
// A positive cut shows the tangent has not wrapped past pi/2.
TEST(Cutoff, StaysBelowNyquistAtLowRates)
{
    for (float rate : { 8001.0f, 11025.0f, 16000.0f, 22050.0f, 44100.0f }) {
        ToneFixture f(rate);
        f.play(100);
        kv_set_brightness(f.e.get(), 1);   // a quarter octave above the top
        float got = f.cutoff_hz();
        float top = std::min(21000.0f, 0.45f * 2 * rate);
        EXPECT_NEAR(got, top, top * 1e-4f) << "host rate " << rate;
        EXPECT_GT(f.t()->cut, 0.0f) << "host rate " << rate;
    }
}

// Resonance 0 gives the Butterworth damping 1.414. Full resonance leaves 1 − 0.975 = 0.025 of it,
// 0.03535.
TEST(Cutoff, ResonanceMapsToDamping)
{
    ToneFixture f;
    f.play(60);
    f.cutoff_hz();
    EXPECT_FLOAT_EQ(f.t()->damping, 1.414f);
    f.tone(KV_TP_RESONANCE, 1);
    f.cutoff_hz();
    EXPECT_NEAR(f.t()->damping, 0.03535f, 1e-5f);
}

// A square wave at a quarter of the cutoff through a filter at full
// resonance: it must ring, and stay bounded, at every rate a host may use.
TEST(Filter, FullResonanceStaysBoundedAtEveryRate)
{
    // Each combination gets a fresh fixture, and 40000 samples give the resonance time to build
    // up.
    for (float rate : { 8001.0f, 11025.0f, 22050.0f, 44100.0f, 48000.0f, 96000.0f, 192000.0f }) {
        for (int mode : { 0, 1, 2 }) {
            for (float cutoff : { 0.6f, 1.0f }) {
                ToneFixture f(rate);
                f.tone(KV_TP_RESONANCE, 1);
                f.tone(KV_TP_CUTOFF, cutoff);
                f.play(60);
                float fc = f.cutoff_hz();
                float g = f.t()->cut, peak = 0;
                // Samples per cycle of a square at a quarter of fc on the internal clock; 44100 at
                // cutoff 0.6 (1280 Hz) gives 4 × 88200 / 1280 ≈ 275. The floor of 2 keeps period /
                // 2 below from dividing by zero.
                int period = std::max(2, (int)(4 * 2 * rate / fc));
                for (int i = 0; i < 40000; i++) {
                    float x = (i / (period / 2)) % 2 ? 3.0f : -3.0f;
                    float y = tvf(f.t(), mode, g, x);
                    ASSERT_TRUE(std::isfinite(y)) << rate << " Hz mode " << mode << " sample " << i;
                    peak = std::max(peak, std::fabs(y));
                }
                // The input swings ±3, so a peak of at most 1.6 shows the output is held well
                // below the drive even while ringing.
                EXPECT_LE(peak, 1.6f) << rate << " Hz mode " << mode << " cutoff " << cutoff;
                if (cutoff < 1.0f)   // near the top the square has little left to pass
                    EXPECT_GT(peak, 0.5f) << rate << " Hz mode " << mode << " cutoff " << cutoff;
            }
        }
    }
}

TEST(Filter, LowPassPassesDcAndHighPassBlocksIt)
{
    for (int mode : { 0, 2 }) {
        ToneFixture f;
        f.play(60);
        f.cutoff_hz();
        float y = 0;
        // 20000 samples of a constant 0.5 let the filter settle to its DC response.
        for (int i = 0; i < 20000; i++)
            y = tvf(f.t(), mode, f.t()->cut, 0.5f);
        EXPECT_NEAR(y, mode == 0 ? 0.5f : 0.0f, 1e-3f) << "mode " << mode;
    }
}

TEST(Filter, ANumberlessInputLeavesNoNumberlessState)
{
    ToneFixture f;
    f.play(60);
    f.cutoff_hz();
    for (int mode : { 0, 1, 2 }) {
        // One NaN sample, then a finite one: output and states must be finite again, in each mode
        // in turn on the same tone.
        tvf(f.t(), mode, f.t()->cut, NAN);
        float y = tvf(f.t(), mode, f.t()->cut, 0.25f);
        EXPECT_TRUE(std::isfinite(y)) << "mode " << mode;
        EXPECT_TRUE(std::isfinite(f.t()->svf_low + f.t()->pre_low + f.t()->svf_band)) << "mode " << mode;
    }
}

// A state gone bad in any stage a mode runs (the band-pass runs only the
// resonant one) is caught at the next sample.
TEST(Filter, ABadStateStartsTheFilterAfresh)
{
    ToneFixture f;
    f.play(60);
    f.cutoff_hz();
    // Member pointers let one loop spoil each state in turn. The first call after spoiling must
    // catch it, so the second call's output and all states are finite; state carries over from
    // case to case.
    float kv_tone::*states[] = { &kv_tone::svf_band, &kv_tone::svf_low, &kv_tone::pre_band,
                                 &kv_tone::pre_low };
    for (int mode : { 0, 1, 2 })
        for (int k = 0; k < (mode == 1 ? 2 : 4); k++)
            for (float bad : { NAN, INFINITY, -INFINITY }) {
                f.t()->*states[k] = bad;
                tvf(f.t(), mode, f.t()->cut, 0.25f);
                float y = tvf(f.t(), mode, f.t()->cut, 0.25f);
                EXPECT_TRUE(std::isfinite(y + f.t()->svf_band + f.t()->svf_low + f.t()->pre_band
                                          + f.t()->pre_low))
                    << "mode " << mode << " state " << k << " " << bad;
            }
}

TEST(Amp, LevelVelocityAndEnvelopeCurve)
{
    ToneFixture f;
    f.tone(KV_TP_TVA_VELO, 0.5f);   // no velocity effect
    f.tone(KV_TP_TVA_LEVEL, 1);
    f.play(60);
    // TVA LEVEL 1 with envelope 1 is unity gain, and level 0.5 gives 0.25, a square law.
    EXPECT_FLOAT_EQ(f.amp(), 1.0f);
    f.tone(KV_TP_TVA_LEVEL, 0.5f);
    EXPECT_FLOAT_EQ(f.amp(), 0.25f) << "TVA LEVEL 0.5 is a quarter";
    f.tone(KV_TP_TVA_LEVEL, 1);
    // The envelope spans 48 dB, so 0.5 is −24 dB, 10^−1.2. At 0.02 the expected value is that
    // curve's level times 0.02 / 0.04 = 0.5.
    EXPECT_NEAR(f.amp(0.5f), std::pow(10.0f, -1.2f), 1e-6f) << "48 dB over the envelope";
    EXPECT_NEAR(f.amp(0.02f), std::pow(10.0f, -2.4f * 0.98f) * 0.5f, 1e-7f) << "to silence below 4 %";
    EXPECT_EQ(f.amp(0.0f), 0.0f);
    EXPECT_EQ(f.t()->level, f.t()->amp);
}

struct BiasCase { float direction; int note; float db; };

TEST(Amp, BiasCutsOnItsSideOfThePoint)
{
    // Bias level 0 cuts 15 dB twelve semitones past the point; 48 past, at 108, reaches −60 dB,
    // and 120 stays there. Direction 1 cuts above the point, 0 below it, and 2 on both sides.
    const BiasCase cases[] = {
        { 1, 72, -15 }, { 1, 60, 0 }, { 1, 48, 0 }, { 1, 108, -60 }, { 1, 120, -60 },
        { 0, 48, -15 }, { 0, 72, 0 }, { 2, 48, -15 }, { 2, 72, -15 },
    };
    for (const auto &c : cases) {
        ToneFixture f;
        f.tone(KV_TP_TVA_VELO, 0.5f);
        f.tone(KV_TP_TVA_LEVEL, 1);
        f.tone(KV_TP_BIAS_DIR, c.direction);
        f.tone(KV_TP_BIAS_POINT, 60.0f / 127.0f);
        f.tone(KV_TP_BIAS_LEVEL, 0);   // -10
        f.play(c.note);
        EXPECT_NEAR(20 * std::log10(f.amp()), c.db, 1e-3f) << "direction " << c.direction << " note " << c.note;
    }
}

TEST(Amp, SquareTremoloAlternatesBetweenNineteenAndOneTenth)
{
    // Depth is bipolar around 0.5. At 1, an LFO of +1 gives 1.9 and −1 gives 0.1; at 0 the signs
    // swap; at 0.5 the level stays 1.
    const float cases[][3] = { { 1, 1.9f, 0.1f }, { 0, 0.1f, 1.9f }, { 0.5f, 1, 1 } };
    for (const auto &c : cases) {
        ToneFixture f;
        f.tone(KV_TP_TVA_VELO, 0.5f);
        f.tone(KV_TP_TVA_LEVEL, 1);
        f.tone(KV_TP_LFO1_WAVEFORM + LFO_TVA, c[0]);
        f.play(60);
        EXPECT_NEAR(f.amp(1, 1), c[1], 1e-6f) << "depth " << c[0] << " LFO up";
        EXPECT_NEAR(f.amp(1, -1), c[2], 1e-6f) << "depth " << c[0] << " LFO down";
    }
}

TEST(Amp, LevelRoutingsScaleAndNeverGoNegative)
{
    ToneFixture f;
    f.tone(KV_TP_TVA_VELO, 0.5f);
    f.tone(KV_TP_TVA_LEVEL, 1);
    f.play(60);
    kv_set_expression(f.e.get(), 0);
    EXPECT_FLOAT_EQ(f.amp(), 1.0f) << "expression acts only through a routing";
    f.common(KV_P_CTRL_SRC1, 2);   // EXP
    f.tone(KV_TP_CTRL1_DEST1, 4);         // LEVEL
    f.tone(KV_TP_CTRL1_DEST1 + 1, 0);     // depth -1
    // With depth −1 the factor is 1 + depth × source, so full expression gives 0 and half gives
    // 0.5.
    kv_set_expression(f.e.get(), 1);
    EXPECT_EQ(f.amp(), 0.0f) << "depth -1 at full expression silences";
    kv_set_expression(f.e.get(), 0.5f);
    EXPECT_FLOAT_EQ(f.amp(), 0.5f);
    f.tone(KV_TP_CTRL1_DEST1 + 1, 2.0f);   // out of range: factor 1 + 3 x -1
    f.common(KV_P_CTRL_SRC1, 4);    // P.BEND
    kv_set_bend(f.e.get(), -1);
    EXPECT_EQ(f.amp(), 0.0f) << "a negative factor is held at 0";
}

TEST(Routing, DestinationsOutsideTheListAreOffAndSourcesAreClamped)
{
    ToneFixture f;
    kv_set_mod(f.e.get(), 1);
    f.tone(KV_TP_CTRL1_DEST1 + 1, 1);
    // Destinations past the list, negative, or 0 leave the sums neutral: no pitch or cutoff offset
    // and a level factor of 1.
    for (float dest : { 13.0f, 40.0f, -1.0f, 0.0f }) {
        f.tone(KV_TP_CTRL1_DEST1, dest);
        kv_mods m = f.mods();
        EXPECT_EQ(m.pitch, 0.0f) << "destination " << dest;
        EXPECT_EQ(m.cut, 0.0f) << "destination " << dest;
        EXPECT_EQ(m.level, 1.0f) << "destination " << dest;
    }
    f.tone(KV_TP_CTRL1_DEST1, 2);          // CUTOFF
    // The mod wheel goes back to 0, so the cutoff sum below comes from the foot controller alone.
    // At full foot and full depth that sum is 50.
    kv_set_mod(f.e.get(), 0);
    kv_set_foot(f.e.get(), 1);
    f.common(KV_P_CTRL_SRC1, 9);    // beyond FOOT: read as FOOT
    EXPECT_FLOAT_EQ(f.mods().cut, 50.0f);
    f.tone(KV_TP_CTRL1_DEST1, 11);         // LFO1-R at +1: 8 times faster
    EXPECT_FLOAT_EQ(f.mods().rate_mul[0], 8.0f);
}

TEST(Pan, KeyFollowCrossesOverThirtyTwoSemitonesEachSide)
{
    // Key follow +100 puts note 64 in the centre with 1 on each side and reaches √2 on one side 32
    // semitones away, at 32 and 96. Notes further out, 20 and 110, stay at the ends.
    struct { int note; float left, right; } cases[] = {
        { 32, 1.4142f, 0 }, { 20, 1.4142f, 0 }, { 64, 1, 1 }, { 96, 0, 1.4142f }, { 110, 0, 1.4142f },
    };
    for (const auto &c : cases) {
        ToneFixture f;
        f.tone(KV_TP_PAN_KF, 14);   // +100
        f.play(c.note);
        f.pan();
        EXPECT_NEAR(f.t()->pan_left, c.left, 1e-4f) << "note " << c.note;
        EXPECT_NEAR(f.t()->pan_right, c.right, 1e-4f) << "note " << c.note;
    }
}

TEST(Pan, PatchPanAndRandomPositionsAddToTheKeyPosition)
{
    ToneFixture f;
    f.common(KV_P_PATCH_PAN, 1);
    f.play(64);
    f.pan();
    EXPECT_NEAR(f.t()->pan_right, 1.4142f, 1e-4f);
    f.common(KV_P_PATCH_PAN, 0.5f);
    f.tone(KV_TP_PAN_MODE, 1);
    // PAN MODE 1 takes the position from pan_offset, and −1 puts the tone hard left.
    f.t()->pan_offset = -1;
    f.pan();
    EXPECT_NEAR(f.t()->pan_left, 1.4142f, 1e-4f) << "RND uses the note's drawn position";
    f.tone(KV_TP_PAN_KF, 99);   // out of the table: clamped to +100
    f.tone(KV_TP_PAN_MODE, 0);
    f.pan();
    // With PAN MODE back at 0 the offset is ignored, so note 64 at centre patch pan gives 1 on the
    // left even at the clamped +100 key follow.
    EXPECT_NEAR(f.t()->pan_left, 1.0f, 1e-4f);
}

}  // namespace
