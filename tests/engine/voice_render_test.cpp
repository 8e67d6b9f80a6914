// Rendered voices: pitch from the signal, tone structures, stealing, key
// and velocity windows, key-off tones, oscillator sync and a soak.
#include "voice_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace {

// Tone indices for set_tone, plus the WAVEFORM values these tests use for a sine and a saw. The
// waves tests play wave 9 as their sine and wave 0 as their saw, which matches these values.
const int A = 0, B = 1, C = 2, D = 3;
const float SINE = 9, SAW = 0;

// Tone A alone playing a sine at a level that does not follow velocity.
Engine sine_engine(float rate = 44100.0f)
{
    Engine e = dry_engine(rate);
    only_tone_a(e.get());
    set_tone(e.get(), A, KV_TP_WAVEFORM, SINE);
    set_tone(e.get(), A, KV_TP_TVA_VELO, 0.5f);
    return e;
}

// Root mean square of a buffer. Every caller passes a rendered buffer of fixed, nonzero length, so
// the division by size never sees zero.
double rms(const std::vector<float> &x)
{
    double sum = 0;
    for (float v : x)
        sum += (double)v * v;
    return std::sqrt(sum / (double)x.size());
}

// Largest absolute sample over both channels. It returns 0 for pure silence, which lets tests
// compare exactly against 0.
float peak(const Stereo &s)
{
    float p = 0;
    for (size_t i = 0; i < s.left.size(); i++)
        p = std::max({ p, std::fabs(s.left[i]), std::fabs(s.right[i]) });
    return p;
}

// Frequency from the rising zero crossings, each placed by interpolation.
double measured_hz(const std::vector<float> &x, double rate)
{
    // Both markers start at -1, meaning "no crossing yet". Every real crossing time is at least 0,
    // so the check on the next lines cannot misfire.
    double first = -1, last = -1;
    int count = 0;
    for (size_t i = 1; i < x.size(); i++) {
        if (x[i - 1] < 0 && x[i] >= 0) {
            // The crossing is placed between i-1 and i by straight-line interpolation. For
            // example, with samples -0.25 then 0.75 the fraction is 0.25/1.0, so t = i-1+0.25.
            double t = (double)(i - 1) + x[i - 1] / (double)(x[i - 1] - x[i]);
            if (first < 0)
                first = t;
            last = t;
            count++;
        }
    }
    // count-1 whole periods lie between the first and last crossings. For example, 441 crossings
    // spanning 44000 samples at 44100 Hz give 440*44100/44000, about 441 Hz. Fewer than two
    // crossings returns 0.
    return count > 1 ? (count - 1) * rate / (last - first) : 0.0;
}

// Interval in cents; 880 against 440 gives 1200.
double cents(double got, double expected) { return 1200.0 * std::log2(got / expected); }

// Note number to Hz, with fractional notes allowed: hz(69.5) is 440*2^(1/24), about 452.9 Hz.
double hz(double pitch) { return 440.0 * std::pow(2.0, (pitch - 69.0) / 12.0); }

// One pitch check: setup runs on a fresh sine engine before the note is struck, and the measured
// frequency is compared with expected_hz.
struct PitchCase {
    const char *name;
    int note;
    std::function<void(kv_engine *)> setup;
    double expected_hz;
};

// With key follow 0 every key plays 60. With +200 each key plays 60 plus twice its distance from
// 60, so key 72 lands on 84.
const PitchCase PITCH_CASES[] = {
    { "note 69 is 440 Hz", 69, [](kv_engine *) {}, 440.0 },
    { "MASTER TUNE up is +50 cents", 69, [](kv_engine *e) { kv_set_param(e, KV_P_MASTER_TUNE, 1); }, hz(69.5) },
    { "MASTER TUNE down is -50 cents", 69, [](kv_engine *e) { kv_set_param(e, KV_P_MASTER_TUNE, 0); }, hz(68.5) },
    { "key follow 0 plays C4", 81, [](kv_engine *e) { set_tone(e, A, KV_TP_PITCH_KF, 5); }, hz(60) },
    { "key follow +200 plays two octaves per octave", 72, [](kv_engine *e) { set_tone(e, A, KV_TP_PITCH_KF, 16); }, hz(84) },
    { "full bend up at range 1 is an octave", 69, [](kv_engine *e) {
        kv_set_param(e, KV_P_BEND_UP, 1); kv_set_bend(e, 1); }, 880.0 },
    { "full bend down at range 1 is four octaves", 69, [](kv_engine *e) {
        // 27.5 Hz is 440 divided by 16.
        kv_set_param(e, KV_P_BEND_DOWN, 1); kv_set_bend(e, -1); }, 27.5 },
    { "pitch envelope +12 held at its top is an octave up", 69, [](kv_engine *e) {
        // Both envelope times are set to 0 so the pitch sits at its held level well before the 0.1
        // s warm-up ends.
        set_tone(e, A, 16, 0); set_tone(e, A, 17, 0);   // P-ENV T1, T2
        set_tone(e, A, 21, 1);                          // P-ENV LS
        set_tone(e, A, KV_TP_PENV_DEPTH, 24); }, 880.0 },
    { "pitch envelope -6 held at half down is 7.3 semitones up", 69, [](kv_engine *e) {
        set_tone(e, A, 16, 0); set_tone(e, A, 17, 0);
        set_tone(e, A, 21, 0.25f);
        set_tone(e, A, KV_TP_PENV_DEPTH, 6); }, hz(69 + 0.5 * 36 * std::pow(0.5, 2.3)) },
};

TEST(RenderedPitch, MatchesTheTuningWithinATenthOfACent)
{
    for (float rate : { 44100.0f, 48000.0f, 96000.0f }) {
        for (const auto &c : PITCH_CASES) {
            Engine e = sine_engine(rate);
            c.setup(e.get());
            kv_note_on(e.get(), c.note, 0.8f);
            // The first 0.1 s is thrown away so the onset is not measured. One second of signal
            // then follows, about 440 cycles at note 69.
            run(e.get(), (int)(0.1f * rate));
            Stereo s = render(e.get(), (int)rate);
            double got = measured_hz(s.left, rate);
            EXPECT_NEAR(cents(got, c.expected_hz), 0.0, 0.1)
                << c.name << " at " << rate << " Hz: expected " << c.expected_hz << " Hz, got " << got;
        }
    }
}

// The first note takes voices[0], so the second note's glide is read from voices[1].
TEST(RenderedPitch, PortamentoGlidesOverItsTime)
{
    Engine e = sine_engine();
    kv_set_param(e.get(), KV_P_PORTA_SW, 1);
    kv_set_param(e.get(), KV_P_PORTA_TIME, 0.5f);   // 0.753 s whatever the distance
    kv_note_on(e.get(), 60, 0.8f);
    // A short run lets the first note start, so the second note glides up from 60.
    run(e.get(), 100);
    kv_note_on(e.get(), 72, 0.8f);
    // 0.3765 s is half of 0.753 s, and half way from 60 to 72 is 66, so the glide is checked as
    // linear in pitch.
    run(e.get(), (int)(0.3765f * 44100));
    EXPECT_NEAR(e->voices[1].glide_pitch, 66.0f, 0.05f) << "half way at half the time";
    // The total is now 0.7765 s, past 0.753 s, so the glide has ended and must land exactly on 72.
    run(e.get(), (int)(0.4f * 44100));
    EXPECT_EQ(e->voices[1].glide_pitch, 72.0f);
}

TEST(ToneLevel, MetersFollowLevelEnvelopeAndBias)
{
    struct { const char *name; int note; std::function<void(kv_engine *)> setup; float level; } cases[] = {
        { "full level", 60, [](kv_engine *e) { set_tone(e, A, KV_TP_TVA_LEVEL, 1); }, 1.0f },
        { "TVA LEVEL 0.5 is a quarter", 60, [](kv_engine *e) { set_tone(e, A, KV_TP_TVA_LEVEL, 0.5f); }, 0.25f },
        { "A-ENV LS 0.5 is 24 dB down", 60, [](kv_engine *e) {
            set_tone(e, A, KV_TP_TVA_LEVEL, 1); set_tone(e, A, 55, 0.5f); }, std::pow(10.0f, -1.2f) },
        { "bias UPPER -10 an octave up is 15 dB down", 72, [](kv_engine *e) {
            set_tone(e, A, KV_TP_TVA_LEVEL, 1); set_tone(e, A, KV_TP_BIAS_LEVEL, 0); }, std::pow(10.0f, -0.75f) },
        { "bias UPPER leaves C4 alone", 60, [](kv_engine *e) {
            set_tone(e, A, KV_TP_TVA_LEVEL, 1); set_tone(e, A, KV_TP_BIAS_LEVEL, 0); }, 1.0f },
    };
    for (const auto &c : cases) {
        Engine e = sine_engine();
        c.setup(e.get());
        kv_note_on(e.get(), c.note, 0.8f);
        // 200 samples let the meter settle before it is read.
        run(e.get(), 200);
        EXPECT_NEAR(kv_tone_level(e.get(), A), c.level, 1e-5f) << c.name;
        // only_tone_a switched tone B off, so its meter must be exactly 0.
        EXPECT_EQ(kv_tone_level(e.get(), B), 0.0f) << c.name << ": tone B is off";
    }
}

// Two sines multiplied give only their sum and difference.
TEST(Structures, RingModulationLeavesOnlySumAndDifference)
{
    // fb is 19 semitones above 440 Hz, about 1318.5 Hz. The sum is then about 1758.5 Hz and the
    // difference about 878.5 Hz.
    const double rate = 44100, fa = hz(69), fb = hz(69 + 19);
    // The setting is zero-based, which is why the messages print type + 1.
    for (float type : { 2.0f, 4.0f }) {   // TYPE 3 and TYPE 5
        Engine e = dry_engine();
        kv_set_param(e.get(), KV_P_STRUCTURE_AB, type);
        set_tone(e.get(), C, KV_TP_TONE_SW, 0);
        set_tone(e.get(), D, KV_TP_TONE_SW, 0);
        set_tone(e.get(), A, KV_TP_WAVEFORM, SINE);
        set_tone(e.get(), A, KV_TP_TVA_LEVEL, 0.8f);   // the product stays below the limiter
        set_tone(e.get(), B, KV_TP_WAVEFORM, SINE);
        // These tests write COARSE as 0.5 plus semitones/96; here that is 19 semitones.
        set_tone(e.get(), B, KV_TP_COARSE, 0.5f + 19.0f / 96.0f);
        kv_note_on(e.get(), 69, 0.8f);
        // The first 0.1 s is dropped before the 16384 analysed samples.
        run(e.get(), 4410);
        Stereo s = render(e.get(), 16384);
        auto level_db = [&](double f) {
            double re = 0, im = 0;
            for (size_t i = 0; i < s.left.size(); i++) {
                // A Hann window keeps leakage from the two strong lines well under the -60 dB the
                // checks need.
                double w = 0.5 - 0.5 * std::cos(2 * KV_PI * i / (s.left.size() - 1));
                // A single-bin DFT: the windowed signal is correlated with a cosine and a sine at
                // exactly f.
                re += w * s.left[i] * std::cos(2 * KV_PI * f * i / rate);
                im += w * s.left[i] * std::sin(2 * KV_PI * f * i / rate);
            }
            // Power in dB. The 1e-30 keeps log10 away from zero on an exactly empty bin.
            return 10 * std::log10(re * re + im * im + 1e-30);
        };
        double sum = level_db(fa + fb), difference = level_db(fb - fa);
        EXPECT_NEAR(sum, difference, 1.0) << "type " << type + 1;
        EXPECT_LT(level_db(fa), sum - 60) << "type " << type + 1 << ": tone A's own frequency";
        EXPECT_LT(level_db(fb), sum - 60) << "type " << type + 1 << ": tone B's own frequency";
    }
}

// Tone A a saw, tone B a sine a fifth up, both filters low enough to matter.
Stereo pair_output(float type, bool tone_b_on)
{
    // Nothing is skipped before rendering. Engines built with the same settings render the same
    // samples, which the tests compare exactly.
    Engine e = dry_engine();
    kv_set_param(e.get(), KV_P_STRUCTURE_AB, type);
    set_tone(e.get(), B, KV_TP_TONE_SW, tone_b_on ? 1 : 0);
    set_tone(e.get(), C, KV_TP_TONE_SW, 0);
    set_tone(e.get(), D, KV_TP_TONE_SW, 0);
    set_tone(e.get(), A, KV_TP_WAVEFORM, SAW);
    set_tone(e.get(), A, KV_TP_PAN, 0);
    set_tone(e.get(), B, KV_TP_WAVEFORM, SINE);
    set_tone(e.get(), B, KV_TP_COARSE, 0.5f + 7.0f / 96.0f);
    set_all_tones(e.get(), KV_TP_CUTOFF, 0.55f);
    // Note 57 is 220 Hz, so tone B sits near 330 Hz.
    kv_note_on(e.get(), 57, 0.8f);
    return render(e.get(), 8192);
}

TEST(Structures, APairWithItsSecondToneOffSoundsAsTypeOne)
{
    Stereo reference = pair_output(0, false);
    // Silence would make every comparison below pass trivially.
    ASSERT_GT(rms(reference.left), 0.01);
    // Types 1 to 5 with tone B off must match type 0 sample for sample.
    for (float type = 1; type < 6; type++) {
        Stereo s = pair_output(type, false);
        EXPECT_EQ(s.left, reference.left) << "TYPE " << type + 1;
        EXPECT_EQ(s.right, reference.right) << "TYPE " << type + 1;
    }
}

TEST(Structures, EverySixTypesSoundDifferent)
{
    std::vector<Stereo> out;
    for (float type = 0; type < 6; type++)
        out.push_back(pair_output(type, true));
    for (int i = 0; i < 6; i++) {
        for (int j = i + 1; j < 6; j++) {
            std::vector<float> diff(out[i].left.size());
            for (size_t k = 0; k < diff.size(); k++)
                diff[k] = out[i].left[k] - out[j].left[k] + out[i].right[k] - out[j].right[k];
            double loudest = std::max(rms(out[i].left) + rms(out[i].right), rms(out[j].left) + rms(out[j].right));
            // Each of the 15 pairs must differ by more than a tenth of the louder one's summed
            // channel RMS.
            EXPECT_GT(rms(diff), 0.1 * loudest) << "TYPE " << i + 1 << " against TYPE " << j + 1;
        }
    }
}

TEST(Structures, SettingsOutsideTheirListsAreClamped)
{
    Stereo reference = pair_output(5, true);
    // 40 must clamp to the last entry, value 5, and render identically to it.
    Stereo high = pair_output(40, true);
    EXPECT_EQ(high.left, reference.left) << "beyond TYPE 6 reads TYPE 6";
    Engine e = sine_engine();
    kv_set_param(e.get(), KV_P_SOLO_SW, 1);
    // Out-of-list values for the sync master and FXM colour must still give finite, audible
    // output.
    kv_set_param(e.get(), KV_P_SYNC_MASTER, 17);
    set_all_tones(e.get(), KV_TP_FXM_COLOR, 99);
    set_all_tones(e.get(), KV_TP_FXM_DEPTH, 1);
    kv_note_on(e.get(), 60, 0.8f);
    Stereo s = render(e.get(), 2048);
    for (float x : s.left)
        ASSERT_TRUE(std::isfinite(x));
    EXPECT_GT(peak(s), 0.0f);
}

TEST(Steal, TheTwentyFifthNoteFadesTheOldestOutOverThreeMilliseconds)
{
    Engine e = sine_engine();
    // Every voice is taken, notes 40 upward; voices[0] holds the oldest, note 40.
    for (int i = 0; i < KV_NVOICES; i++)
        kv_note_on(e.get(), 40 + i, 0.8f);
    run(e.get(), 256);
    kv_note_on(e.get(), 90, 0.8f);
    int host_samples = 0;
    // Host samples are stepped one at a time until voice 0 switches to note 90, capped at 1000.
    while (e->voices[0].note != 90 && host_samples < 1000) {
        run(e.get(), 1);
        host_samples++;
        // A voice that is fading out still counts as a voice, so the count holds at 24 throughout
        // the fade.
        ASSERT_EQ(kv_voice_count(e.get()), 24) << "after " << host_samples << " samples";
    }
    // 1 / (2 x 44100 x 0.003) a sample: 265 internal samples, 133 host samples.
    EXPECT_EQ(host_samples, 133);
    // Once the new note starts, the fade state is reset to full gain and no fade.
    EXPECT_EQ(e->voices[0].gain, 1.0f);
    EXPECT_EQ(e->voices[0].fade, 0.0f);
    run(e.get(), 64);
    // The new note must actually sound.
    EXPECT_GT(kv_tone_level(e.get(), A), 0.0f);
    EXPECT_EQ(kv_voice_count(e.get()), 24);
}

TEST(Steal, AStolenVoiceThatEndsDuringItsFadeStillStartsTheNewNote)
{
    Engine e = sine_engine();
    set_tone(e.get(), A, 52, 0);   // A-ENV T4: a 2 ms release, shorter than the fade
    for (int i = 0; i < KV_NVOICES; i++)
        kv_note_on(e.get(), 40 + i, 0.8f);
    run(e.get(), 256);
    // Note 40's voice starts its 2 ms release, so it runs out before the 3 ms steal fade does.
    kv_note_off(e.get(), 40);
    kv_note_on(e.get(), 90, 0.8f);
    // The new note waits on voice 0 as pending_note until the fade is done.
    ASSERT_EQ(e->voices[0].pending_note, 90);
    // 441 samples is 10 ms, more than either the release or the fade.
    run(e.get(), 441);
    EXPECT_EQ(e->voices[0].note, 90);
    EXPECT_EQ(e->voices[0].active, 1);
    EXPECT_EQ(kv_voice_count(e.get()), 24);
}

TEST(Voices, ReleasedNotesEndAndAllOffStopsEverything)
{
    Engine e = sine_engine();
    kv_note_on(e.get(), 60, 0.8f);
    kv_note_on(e.get(), 64, 0.8f);
    run(e.get(), 1000);
    kv_note_off(e.get(), 60);
    run(e.get(), (int)(0.5f * 44100));   // A-ENV T4 0.25: about 0.21 s
    // Only note 64 is still sounding.
    EXPECT_EQ(kv_voice_count(e.get()), 1);
    kv_all_off(e.get());
    // all_off empties the voice count at once, without waiting for a render.
    EXPECT_EQ(kv_voice_count(e.get()), 0);
    run(e.get(), 256);   // the decimator's own history
    EXPECT_LT(peak(render(e.get(), 512)), 1e-4f);
}

TEST(Voices, KeyRangeAndVelocityWindowsDecideWhatSounds)
{
    struct { const char *name; int note; float velocity; bool sounds; } cases[] = {
        { "inside the key range", 66, 0.2f, true },
        { "below the key range", 50, 0.2f, false },
        { "above the velocity window", 66, 0.9f, false },
    };
    for (const auto &c : cases) {
        Engine e = sine_engine();
        // Keys are scaled by 127, so the range is 60 to 72. With the velocity point at 0.5,
        // velocity 0.2 plays and 0.9 does not.
        set_tone(e.get(), A, KV_TP_KEY_LOW, 60.0f / 127.0f);
        set_tone(e.get(), A, KV_TP_KEY_HIGH, 72.0f / 127.0f);
        set_tone(e.get(), A, KV_TP_VELO_RANGE, 1);   // LOW: up to the point
        set_tone(e.get(), A, KV_TP_VELO_POINT, 0.5f);
        kv_note_on(e.get(), c.note, c.velocity);
        Stereo s = render(e.get(), 2048);
        EXPECT_EQ(peak(s) > 0.01f, c.sounds) << c.name;
        // A note outside either window takes no voice at all.
        EXPECT_EQ(kv_voice_count(e.get()), c.sounds ? 1 : 0) << c.name;
    }
}

TEST(Voices, KeyOffToneIsSilentWhileHeldAndPlaysAfterRelease)
{
    Engine e = sine_engine();
    set_tone(e.get(), A, KV_TP_DELAY_MODE, DELAY_KOFF_N);
    set_tone(e.get(), A, 51, 0.3f);   // A-ENV T3: a decay to sustain, then release
    // Row 55 is the one the level test treats as A-ENV LS.
    set_tone(e.get(), A, 55, 0.5f);
    kv_note_on(e.get(), 60, 0.8f);
    Stereo held = render(e.get(), 4410);
    // While the key is held the tone must be exactly silent.
    EXPECT_EQ(peak(held), 0.0f);
    EXPECT_EQ(kv_voice_count(e.get()), 1) << "waiting for key-off keeps the voice";
    kv_note_off(e.get(), 60);
    Stereo after = render(e.get(), 4410);
    EXPECT_GT(peak(after), 0.1f);
    // Three seconds are enough for attack, decay and release to finish.
    run(e.get(), 3 * 44100);
    EXPECT_EQ(kv_voice_count(e.get()), 0) << "attack, decay, then release";
}

TEST(Voices, ChunksAreCutIntoControlSlicesOfAtMost32)
{
    Engine e = sine_engine();
    kv_note_on(e.get(), 60, 0.8f);
    run(e.get(), 17);   // 34 internal samples: slices of 32 and 2
    // The internal rate is twice the host rate (88200 at 44100), so 17 host samples advance the
    // note clock by 34 internal ones.
    EXPECT_FLOAT_EQ(e->voices[0].note_time, 34.0f / 88200.0f);
    EXPECT_NEAR(e->voices[0].tones[A].lfo[0].time, 34.0f / 88200.0f, 1e-9f);
}

// Tone phases sample by sample, with C as the solo sync master.
void check_sync(bool solo)
{
    Engine e = dry_engine();
    kv_set_param(e.get(), KV_P_SOLO_SW, solo ? 1 : 0);
    kv_set_param(e.get(), KV_P_SYNC_MASTER, 3);   // TONE C
    set_all_tones(e.get(), KV_TP_WAVEFORM, SAW);
    // Every tone, C included, is set as a slave; A, B and D are then tuned 7, 3 and 12 semitones
    // up.
    set_all_tones(e.get(), KV_TP_SYNC_SLAVE, 1);
    set_tone(e.get(), A, KV_TP_COARSE, 0.5f + 7.0f / 96.0f);
    set_tone(e.get(), B, KV_TP_COARSE, 0.5f + 3.0f / 96.0f);
    set_tone(e.get(), D, KV_TP_COARSE, 0.5f + 12.0f / 96.0f);
    kv_note_on(e.get(), 72, 0.8f);
    // A short run first, so the phases and the inc_prev values are in use.
    run(e.get(), 64);
    kv_voice *v = &e->voices[0];
    const kv_tone &master = v->tones[C];
    int restarts = 0, wraps = 0;
    for (int i = 0; i < 8000; i++) {
        float before[KV_NTONES];
        for (int t = 0; t < KV_NTONES; t++)
            before[t] = v->tones[t].phase;
        float l = 0, r = 0;
        // One sample at a time through voice_render, so that each phase step can be predicted from
        // the step before.
        voice_render(e.get(), v, &l, &r, 1);
        // The master has wrapped when its phase went down.
        bool wrapped = master.phase < before[C];
        wraps += wrapped;
        for (int t : { A, B, D }) {
            const kv_tone &s = v->tones[t];
            // Without sync, the phase is the old phase plus the previous increment, kept in [0,
            // 1).
            float free_run = before[t] + s.inc_prev;
            free_run -= std::floor(free_run);
            // master.phase / master.inc_prev is how far past its wrap the master is, in samples.
            // For example, a master phase of 0.005 at increment 0.02 is 0.25, so a slave at
            // increment 0.03 must sit at 0.0375.
            float synced = s.inc_prev * (master.phase / master.inc_prev + 1);
            synced -= std::floor(synced);
            if (solo && wrapped) {
                EXPECT_NEAR(s.phase, synced, 1e-5f) << "tone " << t << " sample " << i;
                restarts++;
            } else {
                EXPECT_NEAR(s.phase, free_run, 1e-5f) << "tone " << t << " sample " << i;
            }
        }
    }
    EXPECT_GT(wraps, 20);
    // In solo mode every wrap restarts the three slaves A, B and D; in poly mode nothing restarts.
    EXPECT_EQ(restarts, solo ? 3 * wraps : 0);
}

TEST(Sync, SlavesRestartOncePerMasterCycleInSoloMode)
{
    check_sync(true);
}

TEST(Sync, PolyModeHasNoSync)
{
    check_sync(false);
}

TEST(Voices, WaveformChangedMidNoteNeverBreaksTheSound)
{
    Engine e = dry_engine();
    kv_note_on(e.get(), 60, 0.8f);
    kv_note_on(e.get(), 67, 0.8f);
    // Values three steps beyond each end of the wave list are included, while two notes keep
    // sounding.
    for (float wave = -3; wave < KV_NWAVE + 3; wave++) {
        set_all_tones(e.get(), KV_TP_WAVEFORM, wave);
        Stereo s = render(e.get(), 48);
        for (size_t i = 0; i < s.left.size(); i++)
            ASSERT_TRUE(std::isfinite(s.left[i]) && std::isfinite(s.right[i])) << "waveform " << wave;
    }
}

// Random notes, controllers and parameter values for a few seconds: the
// output stays a bounded number and everything stops on all-notes-off.
TEST(Soak, RandomPlayingStaysFiniteAndBounded)
{
    // The fixed seed makes any failing block repeat on every run.
    Engine e = dry_engine(48000);
    std::mt19937 rng(1234);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    void (*const controllers[])(kv_engine *, float) = {
        kv_set_mod, kv_set_aftertouch, kv_set_expression, kv_set_breath, kv_set_foot, kv_set_brightness,
    };
    float worst = 0;
    // 600 blocks of 64 to 463 samples come to roughly 158000 samples, about 3.3 s at 48 kHz.
    for (int block = 0; block < 600; block++) {
        // Up to three note-ons and up to three note-offs per block, on notes 24 to 107.
        for (int k = pick(4); k > 0; k--)
            kv_note_on(e.get(), 24 + pick(84), uniform(0, 1));
        for (int k = pick(4); k > 0; k--)
            kv_note_off(e.get(), 24 + pick(84));
        controllers[pick(6)](e.get(), uniform(0, 1));
        kv_set_bend(e.get(), uniform(-1, 1));
        // Sustain is toggled in about one block in eight.
        if (pick(8) == 0)
            kv_set_sustain(e.get(), pick(2));
        for (int k = 0; k < 6; k++) {
            int index = pick(KV_NPARAMS);
            // Each value is drawn within that parameter's own maximum.
            kv_set_param(e.get(), index, uniform(0, kv_param_max(index)));
        }
        Stereo s = render(e.get(), 64 + pick(400));
        for (size_t i = 0; i < s.left.size(); i++)
            ASSERT_TRUE(std::isfinite(s.left[i]) && std::isfinite(s.right[i])) << "block " << block;
        worst = std::max(worst, peak(s));
    }
    EXPECT_LE(worst, 1.8f) << "the output stage's ceiling at full VOLUME";
    kv_all_off(e.get());
    EXPECT_EQ(kv_voice_count(e.get()), 0);
    // 0.1 s at 48 kHz after all-off, to check that nothing comes back.
    run(e.get(), 4800);
    EXPECT_EQ(kv_voice_count(e.get()), 0);
}

}  // namespace
