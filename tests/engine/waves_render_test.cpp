// The waves as the host hears them: through note-on, the voices, the
// decimator and the output stage, at the host rates a plug-in meets.
#include "rng.h"
#include "spectrum.h"
#include "voice_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Tone A alone plays the wave at velocity 0.8, effects off; the first skip
// samples are dropped.
std::vector<float> play(float rate, int wave, int note, int n, int skip = 0)
{
    // Tone index 0 is tone A.
    Engine e = dry_engine(rate);
    only_tone_a(e.get());
    set_tone(e.get(), 0, KV_TP_WAVEFORM, (float)wave);
    kv_note_on(e.get(), note, 0.8f);
    // A skip of 0 renders nothing here, because run's loop needs n > 0.
    run(e.get(), skip);
    return render(e.get(), n).left;
}

double hz_of(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

TEST(WavesRendered, EveryWaveSoundsAtLowMiddleAndHighNotesAtEveryHostRate)
{
    for (float rate : { 22050.0f, 44100.0f, 96000.0f })
        for (int wave = 0; wave < KV_NWAVE; wave++)
            for (int note : { 24, 60, 108 }) {
                // 0.1 s of each combination must be finite and have an RMS above 1e-4.
                auto x = play(rate, wave, note, (int)(0.1f * rate));
                double energy = 0;
                for (float v : x) {
                    ASSERT_TRUE(std::isfinite(v)) << KV_WAVES[wave].name << " note " << note << " at " << rate;
                    energy += (double)v * v;
                }
                EXPECT_GT(std::sqrt(energy / x.size()), 1e-4)
                    << KV_WAVES[wave].name << " is silent at note " << note << ", " << rate << " Hz";
            }
}

TEST(WavesRendered, SineHasNoHarmonicsAboveMinus90dB)
{
    const int n = 65536;
    for (float rate : { 44100.0f, 96000.0f })
        for (int note : { 45, 69, 93 }) {
            // 8192 samples are dropped, then 65536 are analysed with a Kaiser window. The bin
            // width is rate/n, about 0.67 Hz at 44100.
            auto mag = spectrum::amplitudes(play(rate, 9, note, n, 8192), spectrum::Window::kaiser);
            double f = hz_of(note), bin = rate / n;
            double fundamental = spectrum::level_at(mag, rate, f);
            // Harmonics are checked up to Nyquist. For note 93 (1760 Hz) at 44100 that ends at h =
            // 12, since 13 x 1760 is past 22050.
            for (int h = 2; h * f < rate / 2; h++) {
                double around = 0;
                // The loudest bin within 12 bins of the harmonic is taken, so a slightly offset
                // peak is still caught.
                for (long k = std::lround(h * f / bin) - 12; k <= std::lround(h * f / bin) + 12; k++)
                    if (k > 0 && k < (long)mag.size()) around = std::max(around, mag[k]);
                EXPECT_LT(spectrum::db(around / fundamental), -90.0) << "harmonic " << h << " of note " << note << " at " << rate;
            }
        }
}

// The strongest component below 20 kHz away from every harmonic of f,
// relative to the fundamental.
double worst_alias_db(const std::vector<float> &x, double f, double rate)
{
    auto mag = spectrum::amplitudes(x, spectrum::Window::kaiser);
    const double bin = rate / x.size();
    double worst = 0;
    // Bins are scanned only below 20 kHz.
    for (size_t k = 1; k < mag.size() && k * bin < 20000; k++) {
        double h = k * bin / f;
        // A bin counts as an alias only when it is more than 12 bins from every harmonic and above
        // the first 12 bins. For example, with f = 440 and 32768 samples a bin is about 1.35 Hz,
        // so 1000 Hz (h = 2.27, 119 Hz from a harmonic) counts.
        if (std::fabs(h - std::round(h)) * f > 12 * bin && k * bin > 12 * bin)
            worst = std::max(worst, mag[k]);
    }
    return spectrum::db(worst / spectrum::level_at(mag, rate, f));
}

TEST(WavesRendered, SynSawSweptOverTheKeyboardHasNoAliasesWhereANaiveSawHas)
{
    const float rate = 44100;
    const int n = 32768;
    // -300 dB is a floor that any measured value replaces.
    double worst = -300, worst_naive = -300;
    // Notes 24 to 120 in steps of 6, 17 notes in all.
    for (int note = 24; note <= 120; note += 6) {
        worst = std::max(worst, worst_alias_db(play(rate, 0, note, n, 4096), hz_of(note), rate));
        std::vector<float> naive(n);
        double phase = 0;
        for (float &v : naive) {
            phase += hz_of(note) / rate;
            phase -= std::floor(phase);
            // A phase ramp mapped to [-1, 1) with a hard jump at each wrap.
            v = (float)(2 * phase - 1);
        }
        worst_naive = std::max(worst_naive, worst_alias_db(naive, hz_of(note), rate));
    }
    EXPECT_LT(worst, -80.0) << "strongest alias of the rendered saw, dB below the fundamental";
    // This shows the measure can catch aliasing at all.
    EXPECT_GT(worst_naive, -80.0) << "a naive saw must fail the same measure";
}

int wave_named(const char *name)
{
    for (int i = 0; i < KV_NWAVE; i++)
        if (std::strcmp(KV_WAVES[i].name, name) == 0) return i;
    // An unknown name records a non-fatal failure and falls back to wave 0, so the loop goes on.
    ADD_FAILURE() << "no wave named " << name;
    return 0;
}

TEST(WavesRendered, EachFamilyPlaysA440AtNote69)
{
    const float rate = 44100;
    // The analog wave's slow walk may stray 3.5 cents.
    const struct { const char *wave; double cents; } cases[] = {
        { "Syn Saw 1", 1 }, { "Solo Vox", 2 }, { "Marimba", 1 }, { "Pizz", 3 },
        { "FM EP", 1 }, { "Analog Saw", 4 },
    };
    for (const auto &c : cases) {
        auto mag = spectrum::amplitudes(play(rate, wave_named(c.wave), 69, 32768, 4096), spectrum::Window::hann);
        // The peak is searched only from 350 to 530 Hz, so an octave error finds no peak at 220 or
        // 880 Hz.
        double f = spectrum::peak_hz(mag, rate, 350, 530);
        EXPECT_NEAR(1200 * std::log2(f / 440), 0, c.cents) << c.wave << " plays " << f << " Hz";
    }
}

// The "aah" formant (750 Hz) keeps the voice's energy centred near 700 Hz
// while the note climbs an octave and a half; a fixed shape's centre would
// climb with it.
TEST(WavesRendered, VoiceFormantStaysInPlaceAcrossOctaves)
{
    for (int note : { 36, 42, 48, 54 }) {
        auto mag = spectrum::amplitudes(play(44100, wave_named("Solo Vox"), note, 32768, 4096), spectrum::Window::hann);
        // Energy centre between 100 and 2000 Hz; notes 36 to 54 run from about 65 to 185 Hz.
        double f = spectrum::centroid_hz(mag, 44100, 100, 2000);
        EXPECT_NEAR(f, 700.0, 100.0) << "centre of the voice's spectrum at note " << note;
    }
}

TEST(WavesRendered, HeldClapFallsSilentAfterItsTail)
{
    for (float rate : { 22050.0f, 44100.0f, 96000.0f }) {
        auto x = play(rate, wave_named("Clap"), 60, (int)(2 * rate));
        float start = 0, tail = 0;
        for (size_t i = 0; i < x.size(); i++) {
            // Peak over the first 30 ms against peak after 1.5 s, with no note-off at any point.
            if (i < 0.03 * rate) start = std::max(start, std::fabs(x[i]));
            if (i > 1.5 * rate) tail = std::max(tail, std::fabs(x[i]));
        }
        EXPECT_GT(start, 0.05f) << "bursts at " << rate;
        EXPECT_LT(tail, 1e-4f) << "silence while the key is still held, at " << rate;
    }
}

TEST(WavesRendered, TwoEnginesGivenTheSameCallsRenderBitIdenticalAudio)
{
    // Built with kv_create, not dry_engine, so the effects keep their defaults and are part of the
    // comparison.
    Engine a(kv_create(48000)), b(kv_create(48000));
    const int n = 256;
    std::vector<float> la(n), ra(n), lb(n), rb(n);
    for (int wave = 0; wave < KV_NWAVE; wave++) {
        for (kv_engine *e : { a.get(), b.get() }) {
            set_tone(e, wave % 4, KV_TP_WAVEFORM, (float)wave);
            // Notes are never released, so the voices build up from one wave to the next.
            kv_note_on(e, 36 + wave % 50, 0.3f + 0.007f * wave);
        }
        for (int block = 0; block < 2; block++) {
            kv_render(a.get(), la.data(), ra.data(), n);
            kv_render(b.get(), lb.data(), rb.data(), n);
            // memcmp compares bit patterns, stricter than float equality: -0 against 0 or two NaNs
            // would still be caught.
            ASSERT_EQ(std::memcmp(la.data(), lb.data(), sizeof(float) * n), 0) << "left, wave " << KV_WAVES[wave].name;
            ASSERT_EQ(std::memcmp(ra.data(), rb.data(), sizeof(float) * n), 0) << "right, wave " << KV_WAVES[wave].name;
        }
    }
}

// Every parameter that shapes the wave, with random and edge values (not a
// number and infinities included), while notes play across the keyboard.
TEST(WavesRendered, WaveParametersAtAnyValueNeverGiveNonFiniteAudio)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float edges[] = { nan, inf, -inf, -1, 0, 0.5f, 1, 1.0001f, 7.5f, 88, 88.6f, 89, 1e9f, -1e9f };
    // Per tone: WAVEFORM, FXM COLOR, FXM DEPTH, SYNC SLAVE SW, PITCH COARSE,
    // PITCH FINE, PITCH RANDOM; common: STRUCTURE A&B, C&D, SOLO SW, SOLO
    // SYNC MASTER, ANALOG FEEL, MASTER TUNE.
    const int tone_rows[] = { KV_TP_WAVEFORM, KV_TP_FXM_COLOR, KV_TP_FXM_DEPTH, KV_TP_SYNC_SLAVE, KV_TP_COARSE, KV_TP_FINE, KV_TP_PITCH_RANDOM };
    const int common[] = { KV_P_STRUCTURE_AB, KV_P_STRUCTURE_CD, KV_P_SOLO_SW, KV_P_SYNC_MASTER, KV_P_ANALOG_FEEL, KV_P_MASTER_TUNE };
    for (float rate : { 22050.0f, 44100.0f, 96000.0f }) {
        Engine e(kv_create(rate));
        uint32_t seed = 777;
        std::vector<float> left(256), right(256);
        // About 40% of the values come from the edge list; the rest are uniform from 0 to 100.
        auto value = [&] {
            return rng_unit(&seed) < 0.4f ? edges[xorshift32(seed) % (sizeof edges / sizeof edges[0])]
                                          : 100 * rng_unit(&seed);
        };
        // About three seconds of 256-sample blocks: 516 at 44100 Hz.
        for (int block = 0; block < (int)(3 * rate / 256); block++) {
            for (int k = 0; k < 3; k++) {
                int t = xorshift32(seed) % KV_NTONES;
                set_tone(e.get(), t, tone_rows[xorshift32(seed) % 7], value());
                if (k == 0)   // and a real wave, so that every family gets its turn
                    set_tone(e.get(), t, KV_TP_WAVEFORM, (float)(xorshift32(seed) % KV_NWAVE));
            }
            kv_set_param(e.get(), common[xorshift32(seed) % 6], value());
            // A note-on every eighth block and a note-off four blocks later, each on a random key
            // from 0 to 127.
            if (block % 8 == 0) kv_note_on(e.get(), (int)(xorshift32(seed) % 128), rng_unit(&seed));
            if (block % 8 == 4) kv_note_off(e.get(), (int)(xorshift32(seed) % 128));
            kv_set_bend(e.get(), rng_draw(&seed));
            kv_render(e.get(), left.data(), right.data(), 256);
            for (int i = 0; i < 256; i++)
                ASSERT_TRUE(std::isfinite(left[i]) && std::isfinite(right[i])) << "block " << block << " at " << rate;
        }
    }
}

}  // namespace
