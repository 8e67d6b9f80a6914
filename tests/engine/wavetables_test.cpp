// The band-limited wavetables: harmonic content per level, gains, the
// recipes' spectra and the table read.
#include "engine_state.h"
#include "spectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The tests take a stored cycle to hold this many samples: position m / kTable addresses sample m,
// and the interpolation check below depends on that.
constexpr int kTable = 2048;

class Wavetables : public ::testing::Test {
protected:
    // Builds every table once before the first test of the suite; each table_read here reads what
    // it built.
    static void SetUpTestSuite() { kv_waves_build(); }

    // One level's stored cycle, sample by sample.
    static std::vector<float> cycle(int shape, int level)
    {
        // Whole levels are passed, so no blend of neighbouring levels occurs. Exactly one cycle is
        // read, so index n of its spectrum is harmonic n and index 0 is the mean.
        std::vector<float> x(kTable);
        for (int m = 0; m < kTable; m++)
            x[m] = table_read(shape, (float)level, (float)m / kTable);
        return x;
    }

    static float peak(const std::vector<float> &x)
    {
        float p = 0;
        for (float v : x) p = std::max(p, std::fabs(v));
        return p;
    }

    // The highest harmonic above -120 dB of the fundamental.
    static int top_harmonic(const std::vector<double> &mag)
    {
        // The threshold 1e-6 is -120 dB. The scan keeps the last harmonic above it, so quieter
        // gaps lower down don't end it, and a zero fundamental gives 0.
        int top = 0;
        for (int n = 1; n < (int)mag.size(); n++)
            if (mag[n] > mag[1] * 1e-6) top = n;
        return top;
    }
};

TEST_F(Wavetables, SawLevelsStopTheirHarmonicsBelow19kHzAndShareOneGain)
{
    // Each level keeps half the previous count, rounded down: 475 / 2 gives 237, 237 / 2 gives
    // 118, and from 3 on it stays at 1.
    const int expected[11] = { 475, 237, 118, 59, 29, 14, 7, 3, 1, 1, 1 };
    auto level0 = spectrum::amplitudes(cycle(0, 0));
    EXPECT_NEAR(peak(cycle(0, 0)), 1.0f, 1e-5f) << "level 0 of the saw is normalised to peak 1";
    for (int j = 0; j < 11; j++) {
        auto mag = spectrum::amplitudes(cycle(0, j));
        EXPECT_EQ(top_harmonic(mag), expected[j]) << "highest harmonic of saw level " << j;
        // Dropping harmonics leaves the fundamental's amplitude within 1e-4 of level 0's.
        EXPECT_NEAR(mag[1], level0[1], 1e-4 * level0[1])
            << "the fundamental of level " << j << " keeps level 0's gain";
        EXPECT_LT(mag[0], 1e-6) << "level " << j << " has its mean removed";
    }
}

TEST_F(Wavetables, SineIsPureAtEveryLevel)
{
    for (int j = 0; j < 11; j++) {
        // Shape 5 is the sine; each harmonic from 2 up must lie more than 90 dB under the
        // fundamental.
        auto mag = spectrum::amplitudes(cycle(5, j));
        for (int n = 2; n < (int)mag.size(); n++)
            ASSERT_LT(spectrum::db(mag[n] / mag[1]), -90.0) << "harmonic " << n << " of level " << j;
    }
}

TEST_F(Wavetables, TopLevelsHoldOnlyTheFundamentalForEveryShape)
{
    // Shapes 0 to 41, at the three levels where the saw above keeps only harmonic 1.
    for (int s = 0; s < 42; s++)
        for (int j = 8; j < 11; j++) {
            auto mag = spectrum::amplitudes(cycle(s, j));
            EXPECT_EQ(top_harmonic(mag), 1) << "shape " << s << " level " << j;
        }
}

TEST_F(Wavetables, FormantShapesPeakAt085OnEveryLevelOthersAt1OnLevel0)
{
    const int formant[] = { 12, 17, 18, 19, 20, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 40, 41 };
    std::vector<bool> is_formant(42, false);
    for (int s : formant) is_formant[s] = true;
    // Other shapes are held to peak 1 only at level 0; the saw test shows its higher levels
    // keeping level 0's gain instead.
    for (int s = 0; s < 42; s++) {
        if (is_formant[s]) {
            for (int j = 0; j < 11; j++)
                EXPECT_NEAR(peak(cycle(s, j)), 0.85f, 1e-5f) << "formant shape " << s << " level " << j;
        } else {
            EXPECT_NEAR(peak(cycle(s, 0)), 1.0f, 1e-5f) << "shape " << s << " level 0";
        }
    }
}

// Harmonic n's amplitude relative to the fundamental, at level 0.
struct HarmonicCase { int shape; int n; double ratio; const char *what; };

TEST_F(Wavetables, RecipesGiveTheirHarmonicLevels)
{
    // Ratios must match within 1e-4 absolute. For the 25 % pulse, harmonic n goes as sin(n pi / 4)
    // / n, so n = 4 gives 0 and n = 2 gives 0.5 / 0.7071, about 0.7071.
    const HarmonicCase cases[] = {
        { 0, 7, 1.0 / 7, "saw: 1/n" },
        { 1, 2, 0, "square: no even harmonics" },
        { 1, 3, 1.0 / 3, "square: odd 1/n" },
        { 2, 4, 0, "25 % pulse: every fourth harmonic missing" },
        { 2, 2, std::sin(M_PI / 2) / 2 / std::sin(M_PI / 4), "25 % pulse: second harmonic" },
        { 4, 3, 1.0 / 9, "triangle: 1/n^2" },
        { 6, 2, ((1 + 0.45 * std::sin(1.46)) / 2 + 0.25) / (1 + 0.45 * std::sin(0.73)), "syn saw 2" },
        { 10, 4, 0.5, "octaves only: 1/sqrt n" },
        { 10, 3, 0.04 / 3, "octaves only: others faint" },
        { 11, 6, 0.8 / std::pow(6, 0.7), "every third harmonic" },
        { 13, 2, 1.3 / std::pow(2, 1.6), "syn bass" },
        { 14, 7, 0, "organ 1: drawbar 7 out" },
        { 14, 8, 0.4, "organ 1: drawbar 8" },
        { 14, 9, 0, "organ 1: nothing above 8" },
        { 15, 3, 0.9, "organ 2" },
        { 21, 19, 0.1, "bell wave" },
        { 22, 11, 0.8 / 0.4, "metal wave" },
        { 23, 4, 0.5, "glass wave" },
        { 38, 41, 0, "digi wave 2 stops at 40" },
        { 38, 3, 1 / std::pow(3, 0.4) / 0.3, "digi wave 2: thirds" },
    };
    for (const auto &c : cases) {
        auto mag = spectrum::amplitudes(cycle(c.shape, 0));
        EXPECT_NEAR(mag[c.n] / mag[1], c.ratio, 1e-4) << c.what << " (shape " << c.shape << ", n " << c.n << ")";
    }
}

TEST_F(Wavetables, RandomHarmonicsComeFromTheFixedHash)
{
    // The top 24 bits of h over 2^24, a value in [0, 1).
    auto hash = [](uint32_t h) { return (double)(h >> 8) / 16777216.0; };
    auto mag = spectrum::amplitudes(cycle(37, 0));
    // The products wrap modulo 2^32 as unsigned arithmetic. Harmonic n is expected at (hash + 0.2)
    // / n^0.6, and for n = 1 the divisor is 1.
    double a1 = hash(1u * 93762557u - 287316438u) + 0.2;
    for (uint32_t n : { 2u, 5u, 17u, 100u }) {
        double an = (hash(n * 93762557u - 287316438u) + 0.2) / std::pow((double)n, 0.6);
        EXPECT_NEAR(mag[n] / mag[1], an / a1, 1e-4) << "harmonic " << n;
    }
}

TEST_F(Wavetables, BlendingBetweenLevelsFollowsTheFraction)
{
    for (float pos : { 0.0f, 0.1f, 0.37f, 0.999f }) {
        float l9 = table_read(0, 9, pos), l10 = table_read(0, 10, pos);
        // At level 9.5 the fraction 0.5 weights levels 9 and 10 equally.
        EXPECT_NEAR(table_read(0, 9.5f, pos), 0.5f * (l9 + l10), 1e-6f) << "level 9.5 at " << pos;
        // Levels past the top read level 10 exactly, with no blend.
        EXPECT_EQ(table_read(0, 11.0f, pos), l10) << "above level 10 reads level 10";
        EXPECT_EQ(table_read(0, 10.0005f, pos), l10);
    }
    // Between samples the cycle is read by linear interpolation.
    float a = table_read(0, 3, 10.0f / kTable), b = table_read(0, 3, 11.0f / kTable);
    // 10.25 / kTable lies a quarter of the way from sample 10 to sample 11.
    EXPECT_NEAR(table_read(0, 3, 10.25f / kTable), a + 0.25f * (b - a), 1e-6f);
}

TEST_F(Wavetables, OutOfRangeReadsStayInsideTheTables)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Shapes outside 0 to 41 fall back to shape 0 exactly.
    EXPECT_EQ(table_read(42, 2, 0.3f), table_read(0, 2, 0.3f)) << "shape 42 reads shape 0";
    EXPECT_EQ(table_read(-1, 2, 0.3f), table_read(0, 2, 0.3f)) << "shape -1 reads shape 0";
    // Wrapped positions differ from 0.3 by float rounding, hence a tolerance rather than equality.
    EXPECT_NEAR(table_read(0, 2, -0.7f), table_read(0, 2, 0.3f), 1e-5f) << "a negative position wraps";
    EXPECT_NEAR(table_read(0, 2, 5.3f), table_read(0, 2, 0.3f), 1e-5f) << "positions past 1 wrap";
    // A negative or NaN level reads level 0 exactly.
    EXPECT_EQ(table_read(0, -3, 0.3f), table_read(0, 0, 0.3f)) << "a negative level reads level 0";
    EXPECT_EQ(table_read(0, nan, 0.3f), table_read(0, 0, 0.3f)) << "a level that is not a number reads level 0";
    // Non-finite, huge and tiny negative positions are read at level 4.5, so the blend runs too,
    // and must all give finite samples.
    for (float pos : { nan, inf, -inf, 1e30f, -1e30f, -1e-9f })
        EXPECT_TRUE(std::isfinite(table_read(9, 4.5f, pos))) << "position " << pos;
}

}  // namespace
