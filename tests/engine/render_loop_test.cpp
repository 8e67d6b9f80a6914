// The render loop: rates, chunking, determinism, the decimator and the gains.
#include "engine_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <memory>
#include <pthread.h>
#include <vector>

namespace {

struct EngineDeleter { void operator()(kv_engine *e) const { kv_destroy(e); } };
using Engine = std::unique_ptr<kv_engine, EngineDeleter>;

Engine make(float rate = 44100.0f) { return Engine(kv_create(rate)); }

struct Stereo {
    std::vector<float> left, right;
    explicit Stereo(int n) : left(n, 1.0f), right(n, 1.0f) {}
};

Stereo render(kv_engine *e, int n)
{
    Stereo s(n);
    kv_render(e, s.left.data(), s.right.data(), n);
    return s;
}

TEST(RenderLoop, FreshEngineRendersExactSilence)
{
    auto e = make();
    Stereo s = render(e.get(), 1300);
    for (int i = 0; i < 1300; i++) {
        ASSERT_EQ(s.left[i], 0.0f) << "left sample " << i;
        ASSERT_EQ(s.right[i], 0.0f) << "right sample " << i;
    }
}

struct RateCase { float asked; float host; };

TEST(RenderLoop, RatesAtAndAroundTheLowestRate)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const RateCase cases[] = {
        { 8000, 44100 }, { 7999, 44100 }, { 0, 44100 }, { -48000, 44100 },
        { nan, 44100 }, { inf, 44100 }, { -inf, 44100 },
        { 8001, 8001 }, { 11025, 11025 }, { 48000, 48000 }, { 192000, 192000 },
    };
    for (const auto &c : cases) {
        auto e = make(c.asked);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->host_rate, c.host) << "created at " << c.asked;
        EXPECT_EQ(e->internal_rate, 2 * c.host) << "created at " << c.asked;
        auto r = make(96000);
        kv_set_rate(r.get(), c.asked);
        EXPECT_EQ(r->host_rate, c.host) << "set to " << c.asked;
        EXPECT_EQ(r->fx->sample_rate, c.host) << "set to " << c.asked;
    }
}

TEST(RenderLoop, SetRateSilencesAndClearsTheDecimator)
{
    auto e = make();
    e->voices[3].active = 1;
    e->sustain = 1;
    e->hb_hist[1][5] = 0.5f;
    kv_set_rate(e.get(), 48000);
    EXPECT_EQ(kv_voice_count(e.get()), 0);
    EXPECT_EQ(e->sustain, 0);
    for (int c = 0; c < 2; c++)
        for (float x : e->hb_hist[c])
            ASSERT_EQ(x, 0.0f);
}

TEST(RenderLoop, SetParamStoresInRangeNumbersAndFiniteValuesOnly)
{
    auto e = make();
    const float before = e->params[0];
    kv_set_param(e.get(), -1, 0.3f);
    kv_set_param(e.get(), 467, 0.3f);
    kv_set_param(e.get(), 0, std::numeric_limits<float>::quiet_NaN());
    kv_set_param(e.get(), 0, std::numeric_limits<float>::infinity());
    EXPECT_EQ(e->params[0], before);
    kv_set_param(e.get(), 24, 7.5f);   // out of range is stored as given
    EXPECT_EQ(e->params[24], 7.5f);
}

TEST(RenderLoop, ControllersStartAsDocumented)
{
    auto e = make();
    EXPECT_EQ(e->bend, 0.0f);
    EXPECT_EQ(e->expression, 1.0f);
    EXPECT_EQ(e->brightness, 0.5f);
    EXPECT_EQ(e->last_note, -1.0f);
    EXPECT_EQ(e->voices[0].note, -1);
    EXPECT_EQ(e->voices[0].seed, 0x9E3779B9u);
    EXPECT_EQ(e->voices[23].seed, (uint32_t)(24u * 0x9E3779B9u));
}

TEST(RenderLoop, MetersOutsideTheToneRangeAreZero)
{
    auto e = make();
    e->voices[0].active = 1;
    e->voices[0].tones[2].active = 1;
    e->voices[0].tones[2].level = 0.4f;
    EXPECT_EQ(kv_tone_level(e.get(), 2), 0.4f);
    EXPECT_EQ(kv_tone_level(e.get(), 1), 0.0f);
    EXPECT_EQ(kv_tone_level(e.get(), -1), 0.0f);
    EXPECT_EQ(kv_tone_level(e.get(), 4), 0.0f);
    EXPECT_EQ(kv_voice_count(e.get()), 1);
}

// The decimator's own ring seeded with a small DC level: the loop's gains act
// on its tail, so two renders from the same seeded state compare the gains.
float seeded_output(float patch_level, float volume)
{
    auto e = make();
    kv_set_param(e.get(), 443, 0);   // CHORUS SW off
    kv_set_param(e.get(), 445, 0);   // REVERB SW off
    kv_set_param(e.get(), KV_P_PATCH_LEVEL, patch_level);
    kv_set_param(e.get(), KV_P_VOLUME, volume);
    for (int c = 0; c < 2; c++)
        for (float &x : e->hb_hist[c])
            x = 0.1f;
    Stereo s = render(e.get(), 4);
    return s.left[0];
}

struct GainCase { float level, volume, ratio; };

TEST(RenderLoop, PatchLevelAndVolumeScaleAsTheirSquares)
{
    const float reference = seeded_output(1, 1);
    ASSERT_GT(std::fabs(reference), 1e-3f);
    const GainCase cases[] = {
        { 0.5f, 1, 0.25f }, { 0.8f, 1, 0.64f }, { 0, 1, 0 },
        { 1, 0.5f, 0.25f }, { 1, 0.75f, 0.5625f }, { 1, 0, 0 },
        { 0.5f, 0.5f, 0.0625f },
    };
    for (const auto &c : cases)
        EXPECT_NEAR(seeded_output(c.level, c.volume) / reference, c.ratio, 1e-5f)
            << "PATCH LEVEL " << c.level << " VOLUME " << c.volume;
}

// Decimate a sine given at the internal rate and measure what comes out.
double decimated_gain_db(double cycles_per_internal_sample)
{
    auto e = make();
    const int n = KV_CHUNK;
    std::vector<float> left(n), right(n);
    double in_power = 0, out_power = 0;
    for (int chunk = 0; chunk < 4; chunk++) {
        for (int i = 0; i < KV_WORK; i++) {
            double t = (double)chunk * KV_WORK + i;
            e->work_left[i] = e->work_right[i] = (float)std::sin(2 * KV_PI * cycles_per_internal_sample * t);
        }
        decimate(e.get(), left.data(), right.data(), n);
        if (chunk == 0)
            continue;   // let the filter fill
        for (int j = 0; j < n; j++) {
            in_power += 0.5;
            out_power += (double)left[j] * left[j];
            EXPECT_EQ(left[j], right[j]);
        }
    }
    return 10 * std::log10(out_power / in_power);
}

TEST(Decimator, PassesTheAudibleBandAndStopsWhatWouldAlias)
{
    // Relative to the internal rate: 0.25 is the host's Nyquist frequency.
    EXPECT_NEAR(decimated_gain_db(0.02), 0.0, 0.01) << "low tones pass";
    EXPECT_NEAR(decimated_gain_db(0.2), 0.0, 0.05) << "the top of the band passes";
    // A tone just below the internal Nyquist would fold to a low, audible
    // tone if samples were simply dropped.
    EXPECT_LT(decimated_gain_db(0.47), -70.0) << "near the internal Nyquist";
    EXPECT_LT(decimated_gain_db(0.35), -70.0) << "well above the host band";
}

TEST(Decimator, TapsAreASymmetricHalfBandWithUnitDcGain)
{
    hb_init();
    double sum = 0;
    for (int i = 0; i < KV_HB_TAPS; i++) {
        sum += HB[i];
        EXPECT_NEAR(HB[i], HB[KV_HB_TAPS - 1 - i], 1e-7f) << "tap " << i;
        if (i != 31)
            EXPECT_LT(HB[i], HB[31]) << "tap " << i;
        int distance = i - 31;
        if (distance != 0 && distance % 2 == 0)
            EXPECT_LT(std::fabs(HB[i]), 1e-8f) << "tap " << i;
    }
    EXPECT_NEAR(sum, 1.0, 1e-6);
    EXPECT_NEAR(HB[31], 0.5f, 0.01f);
}

// Later notes and controllers make these comparisons meaningful for sound; the
// loop must keep them exact whatever the voices do.
void play(kv_engine *e)
{
    kv_note_on(e, 60, 0.8f);
    kv_note_on(e, 64, 0.6f);
    kv_set_mod(e, 0.3f);
}

Stereo render_in_parts(kv_engine *e, std::initializer_list<int> sizes)
{
    Stereo whole(0);
    for (int n : sizes) {
        Stereo s = render(e, n);
        whole.left.insert(whole.left.end(), s.left.begin(), s.left.end());
        whole.right.insert(whole.right.end(), s.right.begin(), s.right.end());
    }
    return whole;
}

// Voice settings move at control slices of 32 internal samples that start
// afresh with every call, so calls cut at multiples of 16 output samples give
// the same slices and the same output, bit for bit.
// Some hosts run their audio thread with a small stack: the voices' working
// state for a slice lives in the engine block, so 24 voices of a rich patch
// render on a 48 KB stack (it took more than that on the stack before). Run
// in a child process, so an overflow fails this test alone.
TEST(RenderLoop, ManyVoicesRenderOnASmallAudioThreadStack)
{
    auto e = make(48000.0f);
    float v[KV_NPARAMS];
    kv_preset_values(1, v);
    for (int i = 0; i < KV_NPARAMS; i++)
        kv_set_param(e.get(), i, v[i]);
    for (int n = 0; n < KV_NVOICES; n++)
        kv_note_on(e.get(), 36 + 2 * n, 0.8f);
    auto renders = [](void *engine) -> void * {
        float left[512], right[512];
        for (int block = 0; block < 8; block++)
            kv_render(static_cast<kv_engine *>(engine), left, right, 512);
        return nullptr;
    };
    EXPECT_EXIT(
        {
            pthread_attr_t small;
            pthread_attr_init(&small);
            pthread_attr_setstacksize(&small, 48 * 1024);
            pthread_t audio;
            if (pthread_create(&audio, &small, renders, e.get()) != 0)
                std::exit(2);
            pthread_join(audio, nullptr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(RenderLoop, ChunkingAtSliceBoundariesDoesNotChangeTheOutput)
{
    auto whole = make(), parts = make();
    play(whole.get());
    play(parts.get());
    Stereo one = render(whole.get(), 1300);
    Stereo cut = render_in_parts(parts.get(), { 16, 48, 512, 704, 20 });
    ASSERT_EQ(cut.left.size(), 1300u);
    for (int i = 0; i < 1300; i++) {
        ASSERT_EQ(one.left[i], cut.left[i]) << "sample " << i;
        ASSERT_EQ(one.right[i], cut.right[i]) << "sample " << i;
    }
}

TEST(RenderLoop, TwoEnginesGivenTheSameCallsAreBitIdentical)
{
    auto a = make(48000), b = make(48000);
    play(a.get());
    play(b.get());
    for (int block = 0; block < 20; block++) {
        Stereo x = render(a.get(), 256), y = render(b.get(), 256);
        ASSERT_EQ(x.left, y.left) << "block " << block;
        ASSERT_EQ(x.right, y.right) << "block " << block;
    }
}

TEST(RenderLoop, ZeroSamplesWritesNothing)
{
    auto e = make();
    float left = 7, right = 7;
    kv_render(e.get(), &left, &right, 0);
    kv_render(e.get(), &left, &right, -5);
    EXPECT_EQ(left, 7);
    EXPECT_EQ(right, 7);
}

}  // namespace
