// The wave generator families, driven directly: pitch, spectra, decays, the
// one-shots, attack transients, determinism and numerical safety.
#include "band_pass.h"
#include "generator_rig.h"
#include "generators.h"
#include "rng_stream.h"
#include "spectrum.h"
#include "wavetable_read.h"
#include "wavetables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using rig::Tone;

class Generators : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kv_waves_build(); }
    static const kv_wave &wave(const char *name)
    {
        int i = rig::wave_index(name);
        EXPECT_GE(i, 0) << "no wave named " << name;
        return KV_WAVES[i < 0 ? 0 : i];
    }
};

constexpr float kRate = 88200.0f;   // internal rate at a 44.1 kHz host

TEST_F(Generators, EveryWaveSoundsFiniteAtLowMiddleAndHighNotesAtEveryRate)
{
    for (float rate : { 44100.0f, 88200.0f, 192000.0f })
        for (float note : { 24.0f, 60.0f, 108.0f })
            for (int w = 0; w < KV_NWAVE; w++) {
                Tone tone(KV_WAVES[w], rig::note_hz(note), rate);
                auto out = tone.run((int)(0.25f * rate));
                double energy = 0;
                for (float v : out) {
                    ASSERT_TRUE(std::isfinite(v)) << KV_WAVES[w].name << " note " << note << " rate " << rate;
                    energy += (double)v * v;
                }
                EXPECT_GT(std::sqrt(energy / out.size()), 1e-3)
                    << KV_WAVES[w].name << " is silent at note " << note << ", rate " << rate;
            }
}

TEST_F(Generators, SameSeedsGiveBitIdenticalOutput)
{
    for (int w = 0; w < KV_NWAVE; w++) {
        Tone a(KV_WAVES[w], 261.6f, kRate), b(KV_WAVES[w], 261.6f, kRate);
        auto x = a.run(20000), y = b.run(20000);
        a.fire();
        b.fire();   // a re-fire keeps phases but restarts the family
        auto x2 = a.run(5000), y2 = b.run(5000);
        EXPECT_EQ(std::memcmp(x.data(), y.data(), x.size() * sizeof(float)), 0) << KV_WAVES[w].name;
        EXPECT_EQ(std::memcmp(x2.data(), y2.data(), x2.size() * sizeof(float)), 0) << KV_WAVES[w].name << " re-fired";
    }
}

// The pitch of each family at note 69, read from the strongest spectral peak
// near 440 Hz; the plucked string also at note 96, where an uncorrected loop
// filter would pull it far flat.
struct PitchCase { const char *wave; float hz; double cents; };

TEST_F(Generators, EachFamilyPlaysAtItsNotesPitch)
{
    const PitchCase cases[] = {
        { "Syn Saw 1", 440, 1 }, { "Voice Aah", 440, 3 }, { "Marimba", 440, 1 },
        { "FM EP", 440, 1 }, { "Glass Bell", 440, 1 }, { "Analog Square", 440, 1 },
        { "Pizz", 440, 3 }, { "Harp", 440, 3 }, { "Syn Pluck", 2093, 4 }, { "Pizz", 2093, 4 },
    };
    for (const auto &c : cases) {
        Tone tone(wave(c.wave), c.hz, kRate);
        tone.run(2000);
        auto mag = spectrum::amplitudes(tone.run(32768), spectrum::Window::hann);
        double f = spectrum::peak_hz(mag, kRate, c.hz * 0.8, c.hz * 1.2);
        EXPECT_NEAR(1200 * std::log2(f / c.hz), 0, c.cents) << c.wave << " at " << c.hz << " Hz plays " << f << " Hz";
    }
}

TEST_F(Generators, SineIsPureAtEveryNote)
{
    const int n = 16384;
    for (int bin : { 6, 50, 300, 1500 }) {   // 32 Hz .. 8 kHz, whole cycles per block
        float hz = (float)bin * kRate / n;
        Tone tone(wave("Sine"), hz, kRate);
        auto mag = spectrum::amplitudes(tone.run(n));
        for (int k = 1; k <= n / 2; k++)
            if (k != bin)
                ASSERT_LT(spectrum::db(mag[k] / mag[bin]), -90.0) << "bin " << k << " with the sine at " << hz << " Hz";
    }
}

// The strongest component below 20 kHz that is not a harmonic, relative to
// the fundamental; the tone sits on a bin so that every harmonic and every
// alias falls on a bin of its own.
double worst_alias_db(const std::vector<float> &x, int bin, double rate)
{
    auto mag = spectrum::amplitudes(x);
    double worst = 0;
    for (int k = 1; k < (int)mag.size() && k * rate / x.size() < 20000; k++)
        if (k % bin != 0) worst = std::max(worst, mag[k]);
    return spectrum::db(worst / mag[bin]);
}

TEST_F(Generators, SawIsFreeOfAliasesOverTheKeyboardWhereANaiveSawIsNot)
{
    const int n = 16384;
    double worst = -300, worst_naive = -300, top = 0;
    for (int note = 24; note <= 120; note += 4) {
        // An odd bin: no alias can land on a harmonic's bin.
        int bin = (int)std::lround(rig::note_hz((float)note) * n / kRate) | 1;
        float hz = (float)bin * kRate / n;
        Tone tone(wave("Syn Saw 1"), hz, kRate);
        tone.run(n);
        auto x = tone.run(n);
        worst = std::max(worst, worst_alias_db(x, bin, kRate));
        auto mag = spectrum::amplitudes(x);
        for (int k = bin; k < (int)mag.size(); k += bin)
            if (spectrum::db(mag[k] / mag[bin]) > -60) top = std::max(top, (double)k * kRate / n);

        std::vector<float> naive(n);
        float phase = 0;
        for (float &v : naive) {
            phase += hz / kRate;
            phase -= std::floor(phase);
            v = 2 * phase - 1;
        }
        worst_naive = std::max(worst_naive, worst_alias_db(naive, bin, kRate));
    }
    EXPECT_LT(worst, -80.0) << "strongest alias of the band-limited saw, dB below the fundamental";
    EXPECT_GT(worst_naive, -80.0) << "a naive saw must fail the same measure";
    EXPECT_GT(top, 12000.0) << "harmonics above -60 dB should reach close to the band limit";
}

// A formant wave keeps its energy centred near its formant (750 Hz for
// "aah") while the note climbs an octave and a half; a fixed shape's centre
// climbs with the note.
TEST_F(Generators, FormantsStayInPlaceAcrossOctaves)
{
    const int n = 32768;
    auto centre = [&](const char *name, float note) {
        Tone tone(wave(name), rig::note_hz(note), kRate);
        tone.run(4000);
        return spectrum::centroid_hz(spectrum::amplitudes(tone.run(n), spectrum::Window::hann), kRate, 100, 2000);
    };
    for (float note : { 36.0f, 42.0f, 48.0f, 54.0f })
        EXPECT_NEAR(centre("Solo Vox", note), 700.0, 100.0) << "centre of the voice's spectrum at note " << note;
    EXPECT_GT(centre("Syn Bass", 54) / centre("Syn Bass", 36), 1.3) << "a fixed shape's centre follows the note";
}

TEST_F(Generators, UnisonSpreadsThreeSawsOverTheirDetune)
{
    // Without spread and vibrato the three oscillators sit at 0 and +-0.5 x 11 cents.
    const int n = 65536;
    Tone tone(wave("Fat Saw"), 2000, kRate);
    std::memset(tone.t->uni_spread, 0, sizeof tone.t->uni_spread);
    std::memset(tone.t->uni_vib_rate, 0, sizeof tone.t->uni_vib_rate);
    std::memset(tone.t->uni_vib_phase, 0, sizeof tone.t->uni_vib_phase);
    auto mag = spectrum::amplitudes(tone.run(n), spectrum::Window::hann);
    double ratio = 1 + 0.5 * 11 * 0.000578;
    for (double hz : { 2000.0, 2000.0 * ratio, 2000.0 * (2 - ratio) }) {
        double f = spectrum::peak_hz(mag, kRate, hz - 2, hz + 2);
        EXPECT_NEAR(f, hz, 0.3) << "a unison line near " << hz << " Hz";
        EXPECT_GT(spectrum::level_at(mag, kRate, hz), 0.1) << "the line at " << hz << " Hz is weak";
    }
}

// The unison kernel picks wider instructions where the processor has them;
// the portable one must give the same output and states to the bit, over
// every stack size, moving levels and with and without cross-modulation.
TEST_F(Generators, UnisonKernelsAgreeToTheBit)
{
    const kv_wave &saw = wave("Super Saw");
    uint32_t seed = 17;
    for (int n = 2; n <= KV_UNISON; n++)
        for (bool moved : { false, true }) {
            Tone a(saw, 220.0f, kRate), b(saw, 220.0f, kRate);
            for (int slice = 0; slice < 40; slice++) {
                float inc[KV_SLICE], level[KV_SLICE], offset[KV_SLICE];
                for (int i = 0; i < KV_SLICE; i++) {
                    inc[i] = 0.02f + 0.01f * rng_draw(&seed);
                    level[i] = 4.5f + 0.5f * rng_draw(&seed) + 0.01f * (float)slice;
                    offset[i] = moved ? 3.0f * rng_draw(&seed) : 0.0f;
                }
                int m = KV_SLICE - slice % 7;
                kv_span span;
                table_span(saw.sub, level, m, &span);
                float x[KV_SLICE], y[KV_SLICE];
                unison_run(a.t.get(), &saw, n, inc, &span, offset, m, kRate, x);
                unison_portable(b.t.get(), &saw, n, inc, &span, offset, m, kRate, y);
                ASSERT_EQ(std::memcmp(x, y, sizeof(float) * (size_t)m), 0) << n << " oscillators";
                ASSERT_EQ(std::memcmp(a.t->uni_phase, b.t->uni_phase, sizeof a.t->uni_phase), 0);
                ASSERT_EQ(std::memcmp(a.t->uni_vib_phase, b.t->uni_vib_phase,
                                      sizeof a.t->uni_vib_phase), 0);
            }
        }
}

// Two tones packed into one row of lanes: each must get, to the bit, the
// output and states its own run gives, with either kernel. The tones differ
// in wave (so in table, lower or higher in the table block), step and level
// (so in blend); the counts cover the half row, an even split and both
// orders of an uneven one, up to a full row.
TEST_F(Generators, PackedUnisonPairGivesEachToneItsOwnRun)
{
    struct Case { const char *wave_a; int n_a; const char *wave_b; int n_b; };
    const Case cases[] = {
        { "Super Saw", 2, "Strings", 2 },   // four lanes: the half row
        { "Digi Pad", 3, "Voice Aah", 5 },
        { "Voice Aah", 5, "Digi Pad", 3 },
        { "Strings", 4, "Super Saw", 4 },
        { "Choir", 6, "Breath Vox", 2 },
        { "Breath Vox", 2, "Choir", 5 },    // seven lanes: one at rest
    };
    using Pair = void (*)(const kv_unison_part[2], int, float);
    const Pair kernels[] = { unison_pair_run, unison_pair_portable };
    for (const Case &c : cases)
        for (Pair kernel : kernels) {
            const kv_wave &wa = wave(c.wave_a), &wb = wave(c.wave_b);
            Tone pa(wa, 220.0f, kRate, 0.8f, 11), pb(wb, 330.0f, kRate, 0.8f, 29);
            Tone sa(wa, 220.0f, kRate, 0.8f, 11), sb(wb, 330.0f, kRate, 0.8f, 29);
            uint32_t seed = 5;
            for (int slice = 0; slice < 30; slice++) {
                float inc[2][KV_SLICE], level[2][KV_SLICE], none[KV_SLICE] = {};
                for (int k = 0; k < 2; k++)
                    for (int i = 0; i < KV_SLICE; i++) {
                        inc[k][i] = 0.01f * (float)(k + 1) + 0.01f * rng_draw(&seed);
                        level[k][i] = 3.0f + 2.0f * (float)k + 0.5f * rng_draw(&seed);
                    }
                int m = KV_SLICE - slice % 5;
                kv_span span_a, span_b;
                table_span(wa.sub, level[0], m, &span_a);
                table_span(wb.sub, level[1], m, &span_b);
                float xa[KV_SLICE], xb[KV_SLICE], ya[KV_SLICE], yb[KV_SLICE];
                const kv_unison_part pair[2] = { { pa.t.get(), &wa, c.n_a, inc[0], &span_a, xa },
                                                 { pb.t.get(), &wb, c.n_b, inc[1], &span_b, xb } };
                kernel(pair, m, kRate);
                unison_run(sa.t.get(), &wa, c.n_a, inc[0], &span_a, none, m, kRate, ya);
                unison_run(sb.t.get(), &wb, c.n_b, inc[1], &span_b, none, m, kRate, yb);
                std::string where = std::string(c.wave_a) + " x" + std::to_string(c.n_a) + " with "
                                    + c.wave_b + " x" + std::to_string(c.n_b);
                ASSERT_EQ(std::memcmp(xa, ya, sizeof(float) * (size_t)m), 0) << where << ": first tone";
                ASSERT_EQ(std::memcmp(xb, yb, sizeof(float) * (size_t)m), 0) << where << ": second tone";
                for (const Tone *t : { &pa, &pb }) {
                    const Tone &alone = t == &pa ? sa : sb;
                    ASSERT_EQ(std::memcmp(t->t->uni_phase, alone.t->uni_phase, sizeof t->t->uni_phase), 0)
                        << where;
                    ASSERT_EQ(std::memcmp(t->t->uni_vib_phase, alone.t->uni_vib_phase,
                                          sizeof t->t->uni_vib_phase), 0)
                        << where;
                }
            }
        }
}

TEST_F(Generators, WavetableWithoutNoiseNeverTouchesTheNoiseFilter)
{
    Tone tone(wave("Syn Saw 1"), 440, kRate);
    uint32_t before = tone.t->rng;
    tone.run(5000);
    EXPECT_EQ(tone.t->rng, before) << "no white draws";
    EXPECT_EQ(tone.t->noise_band, 0.0f);
    EXPECT_EQ(tone.t->noise_low, 0.0f);
}

TEST_F(Generators, BreathNoiseSitsAround2600Hz)
{
    // Same seeds with and without breath, once the attack noise has ended:
    // the difference is the breath alone.
    kv_wave dry = wave("Shakuhachi");
    dry.noise = 0;
    Tone breathy(wave("Shakuhachi"), 220, kRate), plain(dry, 220, kRate);
    breathy.run(44100);
    plain.run(44100);
    auto a = breathy.run(32768), b = plain.run(32768);
    for (size_t i = 0; i < a.size(); i++) a[i] -= b[i];
    auto mag = spectrum::amplitudes(a, spectrum::Window::hann);
    auto band = [&](double lo, double hi) {
        double sum = 0;
        int count = 0;
        for (size_t k = 1; k < mag.size(); k++)
            if (k * kRate / 32768 > lo && k * kRate / 32768 < hi) { sum += mag[k]; count++; }
        return sum / count;
    };
    EXPECT_GT(spectrum::db(band(2300, 2900) / band(300, 600)), 6.0) << "breath band against the low end";
    EXPECT_GT(spectrum::db(band(2300, 2900) / band(12000, 20000)), 6.0) << "breath band against the top";
}

// Time for a plucked string's level to fall 60 dB, from the slope of its
// level in dB between 10 and 40 dB below the start.
double ring_time(const std::vector<float> &x, double rate)
{
    const size_t win = (size_t)(0.01 * rate);
    std::vector<double> t, level;
    for (size_t i = 0; i + win <= x.size(); i += win) {
        t.push_back((double)i / rate);
        level.push_back(spectrum::db(rig::rms(x, i, i + win)));
    }
    double start = level[2], sx = 0, sy = 0, sxx = 0, sxy = 0;
    int count = 0;
    for (size_t i = 2; i < level.size(); i++)
        if (level[i] < start - 10 && level[i] > start - 40) {
            sx += t[i]; sy += level[i]; sxx += t[i] * t[i]; sxy += t[i] * level[i];
            count++;
        }
    double slope = (count * sxy - sx * sy) / (count * sxx - sx * sx);
    return -60.0 / slope;
}

TEST_F(Generators, PluckedStringRingsShorterAtHigherNotes)
{
    // "Pizz" falls 60 dB in 0.55 s at 220 Hz and (220 / 880)^0.4 x 0.55 s at
    // 880 Hz; the damping filter takes a little more off the higher note.
    struct { float hz; double seconds, low, high; } cases[] = {
        { 220, 0.55, 0.9, 1.05 }, { 880, 0.55 * std::pow(0.25, 0.4), 0.7, 1.05 } };
    for (const auto &c : cases) {
        Tone tone(wave("Pizz"), c.hz, kRate);
        double t60 = ring_time(tone.run((int)kRate), kRate);
        EXPECT_GT(t60, c.seconds * c.low) << c.hz << " Hz";
        EXPECT_LT(t60, c.seconds * c.high) << c.hz << " Hz";
    }
}

TEST_F(Generators, VeryLowPluckAtAHighRateFitsTheRing)
{
    Tone tone(wave("Harp"), 8.0f, 384000.0f);
    EXPECT_EQ(tone.t->str_write, 4094) << "excitation length";
    for (float v : tone.run(100000)) ASSERT_TRUE(std::isfinite(v));
}

// Spectral peaks of struck and FM waves at note 69, early in the note.
struct PartialCase { const char *wave; std::vector<double> ratios; };

TEST_F(Generators, PartialsAndSidebandsSitAtTheirRatios)
{
    const PartialCase cases[] = {
        { "Marimba", { 1, 3.93, 9.2 } },
        { "Bell", { 0.5, 1, 1.19, 1.5, 2, 2.52, 2.67, 3.37 } },
        { "FM Bell", { 1, 2.5, 2.76, 4.5 } },   // carrier, |1 - 3.5|, second operator, 1 + 3.5
        { "Glass Bell", { 1, 6, 8 } },          // carrier and 1 +- 7
        { "FM EP", { 2, 3, 13, 15 } },          // harmonic sidebands, the tine at 14 +- 1
    };
    for (const auto &c : cases) {
        Tone tone(wave(c.wave), 440, kRate, 1.0f);
        auto mag = spectrum::amplitudes(tone.run(8192), spectrum::Window::hann);
        for (double r : c.ratios) {
            double f = spectrum::peak_hz(mag, kRate, 440 * r - 40, 440 * r + 40);
            EXPECT_NEAR(f, 440 * r, 3.0) << c.wave << " partial at ratio " << r;
        }
    }
}

TEST_F(Generators, HighBellNotesLoseTheirUpperPartials)
{
    const float hz = 0.24f * kRate / 2.2f;   // ratios 2.52 and up are past 0.24 of the rate
    Tone tone(wave("Bell"), hz, kRate);
    EXPECT_EQ(tone.t->part_count, 8) << "the bell uses all its partials, the hum included";
    float phase_before = tone.t->part_phase[5];
    auto mag = spectrum::amplitudes(tone.run(8192), spectrum::Window::hann);
    EXPECT_EQ(tone.t->part_phase[5], phase_before) << "a skipped partial does not advance";
    double fundamental = spectrum::level_at(mag, kRate, hz);
    for (double r : { 2.52, 2.67, 3.37 }) {
        double alias = std::fabs(kRate - r * hz);   // where it would fold to
        EXPECT_LT(spectrum::db(spectrum::level_at(mag, kRate, alias) / fundamental), -60.0) << "ratio " << r;
    }
    EXPECT_GT(spectrum::level_at(mag, kRate, 2 * hz), 0.01 * fundamental) << "ratio 2 still sounds";
}

TEST_F(Generators, FmIndicesDecayWithTheWavesTime)
{
    Tone tone(wave("FM Bell"), 440, kRate);   // p3 = 2.2 s
    tone.run((int)kRate);
    EXPECT_NEAR(tone.t->fm_index, std::exp(-1.0 / 2.2), 0.01);
    EXPECT_NEAR(tone.t->fm_index2, std::exp(-1.0 / (0.05 * 2.2 + 0.01)), 1e-5);
    tone.fire();
    EXPECT_EQ(tone.t->fm_index, 1.0f) << "a re-fire restores the index";
}

TEST_F(Generators, AnalogSquareHasOnlyOddHarmonicsAndThePulseMissesEveryFourth)
{
    const int n = 16384, bin = 40;
    float hz = (float)bin * kRate / n;
    auto level = [&](const char *name, int h) {
        Tone tone(wave(name), hz, kRate);
        auto mag = spectrum::amplitudes(tone.run(n));
        return spectrum::db(mag[h * bin] / mag[bin]);
    };
    EXPECT_LT(level("Analog Square", 2), -50) << "square, second harmonic";
    EXPECT_GT(level("Analog Square", 3), -12) << "square, third harmonic";
    EXPECT_LT(level("Analog Pulse", 4), -50) << "25 % pulse, fourth harmonic";
    EXPECT_GT(level("Analog Pulse", 2), -10) << "25 % pulse, second harmonic";
}

TEST_F(Generators, SlowWalkWandersSmoothlyWithinOneSemitoneScale)
{
    Tone tone(wave("Analog Saw"), 440, kRate);
    float prev = tone_walk(tone.t.get());
    float lo = 1, hi = -1;
    for (int i = 0; i < 20000; i++) {   // 20000 control periods, 7.3 s
        wave_decay(tone.t.get(), &tone.wave, 32 / kRate);
        float v = tone_walk(tone.t.get());
        ASSERT_LT(std::fabs(v - prev), 0.002f) << "the walk jumps at period " << i;
        prev = v;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, -1.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_GT(hi - lo, 0.2f) << "the walk should wander";
}

// One-shot noise kinds: loud at the start, silent after their decay.
struct ShotCase { const char *wave; double silent_after; };

TEST_F(Generators, OneShotsBurstThenFallSilent)
{
    const ShotCase cases[] = { { "Pick", 0.12 }, { "Hammer", 0.35 }, { "Chiff", 0.6 },
                               { "Scrape", 2.2 }, { "Clap", 1.6 } };
    for (float rate : { 44100.0f, 88200.0f, 192000.0f })
        for (const auto &c : cases) {
            // The decays count internal samples, so their length in seconds
            // scales with the rate; the clap counts seconds.
            bool seconds = c.wave == std::string("Clap");
            size_t from = (size_t)(c.silent_after * (seconds ? rate : 88200.0f));
            Tone tone(wave(c.wave), 440, rate);
            auto x = tone.run((int)(from + 0.2f * rate));
            EXPECT_GT(rig::rms(x, 0, (size_t)(0.005 * rate)), 0.01) << c.wave << " burst at " << rate;
            EXPECT_LT(rig::peak(x, from, x.size()), 1e-4) << c.wave << " tail at " << rate;
        }
}

TEST_F(Generators, ClapHasThreeBurstsElevenMillisecondsApartThenATail)
{
    Tone tone(wave("Clap"), 440, kRate);
    auto x = tone.run((int)(0.45 * kRate));
    auto env = [&](double ms) { return rig::rms(x, (size_t)(ms * 88.2), (size_t)((ms + 1) * 88.2)); };
    for (double burst : { 0.0, 11.0, 22.0 }) {
        EXPECT_GT(env(burst), 2.0 * env(burst + 8)) << "burst at " << burst << " ms fades within the gap";
        if (burst > 0) EXPECT_GT(env(burst), 2.0 * env(burst - 2)) << "burst at " << burst << " ms starts anew";
    }
    EXPECT_GT(env(100), 0.05 * env(35)) << "a 90 ms tail";
    EXPECT_LT(env(400), 0.1 * env(35)) << "the tail dies away";
}

TEST_F(Generators, BrassAttackStartsFlatAndSettlesWith70msTime)
{
    Tone tone(wave("Brass"), 440, kRate);
    EXPECT_FLOAT_EQ(tone.t->attack_pitch, -0.55f);
    EXPECT_EQ(tone.t->attack_level, 1.0f);
    tone.run((int)(0.07 * kRate / 32) * 32);
    EXPECT_NEAR(tone.t->attack_pitch, -0.55 / std::exp(1.0), 0.01);
    tone.run((int)kRate);
    EXPECT_LT(tone.t->attack_level, 0.0005f) << "the attack noise has ended";
}

TEST_F(Generators, AttackNoiseIsAddedOnlyWhileItsLevelLasts)
{
    // Same seeds, with and without attack: the difference is the attack noise.
    kv_wave plain = wave("Syn Brass");
    plain.attack = 200;   // above 10: no attack at all
    Tone with(wave("Syn Brass"), 440, kRate), without(plain, 440, kRate);
    EXPECT_EQ(without.t->attack_pitch, 0.0f);
    auto a = with.run((int)kRate), b = without.run((int)kRate);
    std::vector<float> diff(a.size());
    for (size_t i = 0; i < a.size(); i++) diff[i] = a[i] - b[i];
    EXPECT_GT(rig::rms(diff, 0, 2000), 0.01) << "attack noise at the start";
    EXPECT_EQ(rig::peak(diff, (size_t)(0.8 * kRate), diff.size()), 0.0f) << "nothing once it ended";
}

// Draws in one call are the draws one by one: values and the state after,
// for counts around the lanes' width.
TEST_F(Generators, DrawsInOneCallAreTheDrawsOneByOne)
{
    for (int count : { 0, 1, 7, 8, 9, 16, 17, 63, 64 }) {
        uint32_t one = 0x2545F491u + (uint32_t)count, many = one;
        float expected[64], got[64];
        for (int i = 0; i < count; i++)
            expected[i] = rng_draw(&one);
        rng_fill(&many, got, count);
        EXPECT_EQ(many, one) << count << " draws";
        EXPECT_EQ(std::memcmp(expected, got, sizeof(float) * (size_t)count), 0) << count << " draws";
    }
}

// The band-pass runs as one linear step of its states; it must follow the
// filter as written (division and all) to rounding, over the bands in use.
TEST_F(Generators, NoiseBandPassFollowsItsDefiningForm)
{
    for (float k : { 0.6f, 1.0f, 1.2f })
        for (float g : { 0.0013f, 0.085f, 0.4f, 0.74f }) {
            kv_band c = band_prepare(g, k);
            double d1 = 0, d2 = 0;   // the written form, in double
            float s1 = 0, s2 = 0, worst = 0, peak = 0;
            uint32_t seed = 5;
            for (int i = 0; i < 20000; i++) {
                float x = rng_draw(&seed);
                double b = (d1 + g * (x - d2 - k * d1)) / (1.0 + g * (g + k));
                d1 = 2 * b - d1;
                d2 = 2 * (g * b + d2) - d2;
                float y = band_run(&c, x, &s1, &s2);
                worst = std::max(worst, (float)std::fabs(y - b));
                peak = std::max(peak, (float)std::fabs(b));
            }
            EXPECT_LT(worst, 1e-5f * std::max(peak, 1.0f)) << "g " << g << " k " << k;
        }
}

// The shared band-pass at coefficients where g * k passes 1 (high noise bands,
// fixed attack bands at low host rates).
TEST_F(Generators, NoiseBandPassStaysBoundedAtAnyCoefficient)
{
    for (float k : { 0.25f, 0.5f, 0.8f, 1.0f, 1.2f })
        for (float g : { 0.01f, 1.0f, 3.08f, 6.3f, 100.0f }) {
            float s1 = 0, s2 = 0, worst = 0;
            uint32_t seed = 99;
            for (int i = 0; i < 200000; i++)
                worst = std::max(worst, std::fabs(noise_bandpass(rng_draw(&seed), g, k, &s1, &s2)));
            EXPECT_LT(worst, 50.0f) << "g " << g << " k " << k;
        }
    for (const char *name : { "Scrape", "Chiff", "Glocken", "Wire Str", "Flute" }) {
        Tone tone(wave(name), 7000, 16002.0f * 2);   // the lowest host rate
        for (float v : tone.run(200000)) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) < 50) << name;
    }
}

TEST_F(Generators, NegativeAndLargeCrossModulationOffsetsWrap)
{
    for (const char *name : { "Syn Saw 1", "Sine", "Marimba", "FM EP", "Fat Saw" })
        for (float offset : { -0.7f, -3.2f, 5.5f, -1e-9f }) {
            Tone tone(wave(name), 440, kRate);
            int wrapped;
            for (int i = 0; i < 5000; i++) {
                float v = wave_step(tone.t.get(), &tone.wave, 440 / kRate, 4.46f, offset, &wrapped, kRate);
                ASSERT_TRUE(std::isfinite(v) && std::fabs(v) < 4) << name << " offset " << offset;
            }
        }
    // A negative offset reads the cycle where the positive remainder points.
    Tone a(wave("Syn Saw 1"), 440, kRate), b(wave("Syn Saw 1"), 440, kRate);
    int wrapped;
    for (int i = 0; i < 300; i++)
        EXPECT_NEAR(wave_step(a.t.get(), &a.wave, 0.01f, 3, -0.7f, &wrapped, kRate),
                    wave_step(b.t.get(), &b.wave, 0.01f, 3, 0.3f, &wrapped, kRate), 1e-4f);
}

TEST_F(Generators, FastOperatorsWrapTheirPhasesIntoOneCycle)
{
    for (const char *name : { "FM EP", "Glass Bell", "Metal Noise" }) {
        Tone tone(wave(name), 0.45f * kRate, kRate);
        for (int i = 0; i < 5000; i++) {
            tone.step();
            for (float p : { tone.t->op_phase[0], tone.t->op_phase[1], tone.t->uni_phase[5], tone.t->phase })
                ASSERT_TRUE(p >= 0 && p < 1) << name << " phase " << p << " at sample " << i;
        }
    }
}

// Random and edge inputs for every wave: frequencies, levels, offsets,
// velocities and rates as they could arrive, not-a-number and infinities
// included; nothing may turn non-finite.
TEST_F(Generators, ExtremeInputsNeverProduceNonFiniteOutput)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float edges[] = { nan, inf, -inf, 0.0f, -0.0f, -1.0f, 1e-30f, 1e30f, -1e30f, 0.45f, 0.5f, 1.0f, 3.0f };
    uint32_t seed = 12345;
    auto pick = [&](float lo, float hi) {
        float u = rng_unit(&seed);
        if (u < 0.3f) return edges[xorshift32(seed) % (sizeof edges / sizeof edges[0])];
        return lo + (hi - lo) * rng_unit(&seed);
    };
    for (int w = 0; w < KV_NWAVE; w++)
        for (float rate : { 16002.0f, 88200.0f, 384000.0f }) {
            Tone tone(KV_WAVES[w], 440, rate);
            for (int round = 0; round < 40; round++) {
                if (round % 10 == 0)
                    wave_fire(tone.t.get(), &tone.wave, pick(1, 40000), pick(0, 1), rate);
                wave_decay(tone.t.get(), &tone.wave, pick(0, 0.001f));
                wave_control(tone.t.get(), &tone.wave, pick(1, 0.45f * rate), pick(0, 0.001f), rate);
                float inc = pick(0, 0.45f), level = pick(0, 10), offset = pick(-1, 1);
                int wrapped;
                for (int i = 0; i < 256; i++) {
                    float v = wave_step(tone.t.get(), &tone.wave, inc, level, offset, &wrapped, rate);
                    ASSERT_TRUE(std::isfinite(v)) << KV_WAVES[w].name << " inc " << inc << " level " << level
                                                  << " offset " << offset << " rate " << rate;
                }
                ASSERT_TRUE(std::isfinite(tone_walk(tone.t.get()))) << KV_WAVES[w].name;
            }
        }
}

TEST_F(Generators, OutOfRangeFamilyChoicesFallBackToTheirDefaults)
{
    struct { int family, sub; } cases[] = { { 0, 200 }, { 1, 99 }, { 3, 9 }, { 4, 77 }, { 5, 9 } };
    for (const auto &c : cases) {
        kv_wave w = KV_WAVES[0];
        w.family = (uint8_t)c.family;
        w.sub = (uint8_t)c.sub;
        w.attack = 255;
        w.p1 = w.p2 = w.p3 = 1;
        Tone tone(w, 440, kRate);
        auto x = tone.run(4000);
        for (float v : x) ASSERT_TRUE(std::isfinite(v)) << "family " << c.family << " sub " << c.sub;
        EXPECT_GT(rig::rms(x, 0, x.size()), 1e-3) << "family " << c.family << " sub " << c.sub;
    }
    kv_wave modal = wave("Marimba");
    modal.sub = 99;
    Tone tone(modal, 440, kRate);
    EXPECT_EQ(tone.t->part_count, 4) << "a partial set above 12 is the marimba";
    EXPECT_FLOAT_EQ(tone.t->part_ratio[1], 3.93f);
}

}  // namespace
