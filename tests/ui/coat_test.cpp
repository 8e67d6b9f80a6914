/*
 * Checks the art library underneath the panel coats. The checks cover value noise and its range
 * and seams, powOfUnit against std::pow, CoarseFields row blending, and coat renders that must
 * repeat bit for bit across thread counts, lane widths, band counts, seeds and processes.
 * smallCoat wraps kv_art::paint with fixed wear rectangles and prints, so each test changes one
 * input at a time. samePixels and pixelHash from the support header compare two renders. The last
 * test starts the helper program twice and matches the hash it prints against the hash computed
 * here.
 */
#include "art/CoarseFields.h"
#include "art/Coats.h"
#include "art/PowOfUnit.h"
#include "art/Vnoise.h"
#include "art_test_support.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <cmath>

namespace
{
using art_test::pixelHash;
using art_test::samePixels;

// One wear rectangle in design units; the wear test scales it by 1.5 to the pixel area (30, 15,
// 60, 30).
const std::vector<juce::Rectangle<float>> testWear { { 20, 10, 40, 20 } };
// Both prints sit inside the 180 by 50 unit test coat (x 90 and 140, y 30 and 20), so their
// shading shows in every small render.
const std::vector<kv_art::Print> testPrints { { 90, 30, 8.5f, 0.4f, 11 }, { 140, 20, 9, -0.3f, 12 } };

/** A small coat with wear and prints in view, so every shading path runs. */
juce::Image smallCoat (int threads, const std::atomic<bool>* cancel = nullptr, uint32_t seed = 2448,
                       int h = 50, float scale = 1.5f)
{
    // 180 by 50 design units; at the default scale of 1.5 this gives 270 by 75 pixels, as the size
    // test expects.
    return kv_art::paint (180, h, scale, juce::Colour (0xff2b2c2f), seed, kv_art::LAMP, testWear, testPrints,
                          cancel, threads);
}
} // namespace

TEST (ValueNoise, StaysInRangeAndIsContinuousAcrossLatticeLinesOnBothSidesOfZero)
{
    // Sampling a hair either side of a lattice line; a seam would show as a jump far larger than
    // the 1e-3 allowed.
    constexpr float eps = 1.0e-4f;
    // The lines lie below, at and above zero, so the rounding to lattice cells is crossed on both
    // sides of zero.
    for (float line : { -3.0f, -1.0f, 0.0f, 1.0f, 7.0f })
        for (float other : { -2.6f, -0.3f, 0.4f, 5.9f })
        {
            const float below = kv_art::vnoise (line - eps, other, 9);
            const float above = kv_art::vnoise (line + eps, other, 9);
            EXPECT_NEAR (below, above, 1.0e-3f) << "across x = " << line << " at y = " << other;
            // The same check with the coordinates swapped crosses the horizontal lattice lines.
            EXPECT_NEAR (kv_art::vnoise (other, line - eps, 9), kv_art::vnoise (other, line + eps, 9), 1.0e-3f)
                << "across y = " << line << " at x = " << other;
        }
    // About 216 samples along a slanted line through negative and positive coordinates; every one
    // must lie in [0, 1).
    for (float x = -40.0f; x < 40.0f; x += 0.37f)
    {
        const float v = kv_art::vnoise (x, -0.77f * x, 5);
        EXPECT_GE (v, 0.0f) << "at x = " << x;
        EXPECT_LT (v, 1.0f) << "at x = " << x;
    }
}

TEST (ValueNoise, DependsOnTheSeed)
{
    int differing = 0;
    // Twenty points at half-integers, between lattice lines; more than 15 of them must change when
    // only the seed goes from 1 to 2.
    for (float x = 0.5f; x < 20.0f; x += 1.0f)
        differing += kv_art::vnoise (x, 0.5f, 1) != kv_art::vnoise (x, 0.5f, 2) ? 1 : 0;
    EXPECT_GT (differing, 15);
}

TEST (PowOfUnit, FollowsThePowerFromZeroToJustAboveOne)
{
    // The highlight's exponents run from 7 to about 450, mostly just below 1.
    for (double x : { 0.0, 1.0e-30, 1.0e-6, 0.01, 0.5, 0.70710677, 0.9, 0.99, 0.999, 0.99999, 1.0, 1.0000001 })
        for (double p : { 7.0, 18.0, 108.0, 450.0 })
        {
            // The tolerance is 1e-7 absolute plus 1e-5 relative, so 0.5 to the 450 only needs to
            // be near zero, while 0.99999 to the 7 (about 0.99993) must come within about 1.01e-5.
            const double exact = std::pow (x, p);
            EXPECT_NEAR (kv_art::powOfUnit ((float) x, (float) p), exact, 1.0e-7 + 1.0e-5 * exact)
                << x << " to the " << p;
        }
}

TEST (CoarseFields, BlendsTheLatticeWhateverOrderTheRowsComeIn)
{
    // Linear fields come out of a bilinear blend unchanged, so every pixel is
    // known; rows asked one after another and in a jumbled order (as bands of
    // different sizes ask them) must give the same values.
    const auto linear = [] (float y, const float* x, int points, const kv_art::CoarseFields::Rows& out) {
        // Each point gets three fields: x, y, and the plane 2x - 3y + 5. All are linear, so a
        // bilinear blend returns them up to float rounding.
        for (int a = 0; a < points; ++a)
        {
            out[0][a] = x[a];
            out[1][a] = y;
            out[2][a] = 2 * x[a] - 3 * y + 5;
        }
    };
    constexpr float scale = 1.5f;
    constexpr int width = 31, rows = 21;
    // Asks for the row at the design-unit height of pixel row `row`'s centre, splitting one buffer
    // of 3 * width floats into the three output rows.
    const auto rowOf = [] (kv_art::CoarseFields& fields, int row) {
        std::vector<float> out (3 * width);
        fields.row ((row + 0.5f) / scale, { out.data(), out.data() + width, out.data() + 2 * width });
        return out;
    };

    // Rows taken in order from a fresh instance. Row 0, column 0 sits at x = y = 0.333, so the
    // third field should be about 4.667.
    kv_art::CoarseFields inOrder (linear, 2.0f, scale, width);
    std::vector<std::vector<float>> expected;
    for (int row = 0; row < rows; ++row)
    {
        expected.push_back (rowOf (inOrder, row));
        const float y = (row + 0.5f) / scale;
        for (int i = 0; i < width; ++i)
        {
            const float x = (i + 0.5f) / scale;
            const auto* values = expected.back().data();
            EXPECT_NEAR (values[i], x, 1.0e-4f) << "row " << row << " column " << i;
            EXPECT_NEAR (values[width + i], y, 1.0e-4f) << "row " << row << " column " << i;
            // The third field reaches about 45 (x up to 20.33), so float rounding needs the looser
            // bound.
            EXPECT_NEAR (values[2 * width + i], 2 * x - 3 * y + 5, 1.0e-3f) << "row " << row << " column " << i;
        }
    }

    // A second fresh instance gets rows going backwards and repeated (row 20 twice). EXPECT_EQ on
    // the vectors demands the same bits as the in-order rows.
    kv_art::CoarseFields jumbled (linear, 2.0f, scale, width);
    for (int row : { 20, 3, 4, 5, 11, 0, 1, 19, 20, 7 })
        EXPECT_EQ (rowOf (jumbled, row), expected[(size_t) row]) << "row " << row;
}

TEST (Coat, HasTheSizeOfItsDesignAreaAtThePixelScale)
{
    const auto coat = smallCoat (2, nullptr, 1, 50, 1.5f);
    EXPECT_EQ (coat.getWidth(), 270);
    EXPECT_EQ (coat.getHeight(), 75);
    EXPECT_EQ (coat.getFormat(), juce::Image::RGB);
    // At scale 0.5 the rack coat is 1000 by 196 pixels and the palette coat 1000 by 348.
    EXPECT_EQ (kv_art::rackCoat (0.5f, nullptr, 2).getBounds(), juce::Rectangle<int> (0, 0, 1000, 196));
    EXPECT_EQ (kv_art::palCoat (0.5f, nullptr, 2).getBounds(), juce::Rectangle<int> (0, 0, 1000, 348));
}

TEST (Coat, EveryThreadCountGivesTheSamePixels)
{
    // One thread is the reference; 16 threads means more bands than some of the counts divide
    // evenly into 75 rows.
    const auto single = smallCoat (1);
    for (int threads : { 2, 3, 7, 16 })
        EXPECT_TRUE (samePixels (single, smallCoat (threads))) << threads << " threads differ from one";
}

TEST (Coat, TheWidestLanesGiveTheBytesOfThePortableOnes)
{
    // Large enough that an operation rounded differently (a fused multiply-add,
    // say) would tip some channel over a half; odd widths leave a tail of
    // columns after the last full vector. Where the processor has no wider
    // lanes, both renders run the portable code.
    for (float scale : { 1.0f, 1.5f })
    {
        // 1001 by 201 units with four threads; only the lane choice differs between the two
        // renders.
        const auto render = [scale] (kv_art::Lanes lanes) {
            return kv_art::paint (1001, 201, scale, juce::Colour (0xff2b2c2f), 2448, kv_art::LAMP, testWear, testPrints,
                                  nullptr, 4, lanes);
        };
        EXPECT_TRUE (samePixels (render (kv_art::Lanes::portable), render (kv_art::Lanes::widest)))
            << "at scale " << scale;
    }
}

TEST (Coat, MoreBandsThanRowsStillFillsEveryRow)
{
    // 2 rows at scale 1 over 16 bands: most bands are empty.
    EXPECT_TRUE (samePixels (smallCoat (1, nullptr, 2448, 2, 1.0f), smallCoat (16, nullptr, 2448, 2, 1.0f)));
}

TEST (Coat, TheSeedDecidesThePattern)
{
    // Two renders with one seed must match, while the neighbouring seed must change at least one
    // pixel.
    EXPECT_TRUE (samePixels (smallCoat (4, nullptr, 77), smallCoat (4, nullptr, 77)));
    EXPECT_FALSE (samePixels (smallCoat (4, nullptr, 77), smallCoat (4, nullptr, 78)));
}

TEST (Coat, CancelledRenderReturnsNoImage)
{
    // The flag is already set before the render starts, so a cancelled render yields an invalid
    // image; a false flag lets it finish.
    const std::atomic<bool> cancelled { true }, running { false };
    EXPECT_FALSE (smallCoat (4, &cancelled).isValid());
    EXPECT_FALSE (kv_art::rackCoat (1.0f, &cancelled).isValid());
    EXPECT_TRUE (smallCoat (4, &running).isValid());
}

TEST (Coat, WearChangesOnlyWhatLiesWithinReachOfItsArea)
{
    const auto worn = smallCoat (4);
    const auto bare = kv_art::paint (180, 50, 1.5f, juce::Colour (0xff2b2c2f), 2448, kv_art::LAMP, {}, testPrints,
                                     nullptr, 4);
    // Mean HSB brightness over a pixel rectangle.
    const auto meanLevel = [] (const juce::Image& image, juce::Rectangle<int> area) {
        double sum = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                sum += image.getPixelAt (x, y).getBrightness();
        return sum / area.getWidth() / area.getHeight();
    };
    const juce::Rectangle<int> insideWear (30, 15, 60, 30); // (20, 10, 40, 20) at scale 1.5
    EXPECT_NE (meanLevel (worn, insideWear), meanLevel (bare, insideWear));
    // These pixels span x 133 to 173 units, so the mean must be exactly equal with or without
    // wear.
    const juce::Rectangle<int> farAway (200, 0, 60, 20);   // more than 40 units from the wear area
    EXPECT_DOUBLE_EQ (meanLevel (worn, farAway), meanLevel (bare, farAway));
}

TEST (Coat, TheSameCoatComesOutOfAnotherProcess)
{
    // Formatted as 16 zero-padded hex digits, the same form the helper prints with %016llx.
    const auto expected = juce::String::toHexString ((juce::int64) pixelHash (kv_art::rackCoat (0.25f, nullptr)))
                              .paddedLeft ('0', 16);
    for (int run = 0; run < 2; ++run)
    {
        juce::ChildProcess helper;
        // COAT_HASH_HELPER is the helper's path. Each run is a new process, so a result that
        // depended on per-process state would differ.
        ASSERT_TRUE (helper.start (COAT_HASH_HELPER));
        const auto printed = helper.readAllProcessOutput().trim();
        EXPECT_EQ (printed, expected) << "run " << run;
    }
}
