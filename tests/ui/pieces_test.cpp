/*
 * Renders kv_art's lamp, screw, rack-ear and recess pieces into small transparent images and
 * checks their pixels. `drawn` gives every piece a cleared 60 × 60 ARGB image with a scale-2
 * transform, so the 30-unit design square fills it. `lamp` fixes a red lamp of radius 3 at the
 * design centre and varies only its brightness. The tests check lens colour, glow alpha outside
 * the lens, clamping of out-of-range brightness, repeatable seeded drawing and a degenerate
 * recess.
 */
#include "art/Pieces.h"
#include "art_test_support.h"

#include <gtest/gtest.h>

namespace
{
using art_test::samePixels;

// 60 pixels hold 30 design units at scale 2.
constexpr int side = 60;
constexpr float scale = 2.0f;
const juce::Colour lampRed (0xffff2f1f);

/** A transparent square of 30 × 30 design units at scale 2 with something drawn into it. */
template <typename Draw>
juce::Image drawn (Draw&& draw)
{
    juce::Image image (juce::Image::ARGB, side, side, true);
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (scale));
    draw (g);
    return image;
}

juce::Image lamp (float brightness)
{
    return drawn ([=] (juce::Graphics& g) { kv_art::led (g, { 15, 15 }, 3, lampRed, brightness); });
}
} // namespace

TEST (Led, LitLensIsBrightRedAndDarkLensIsDim)
{
    struct Case { float brightness; bool lit; };
    for (const auto c : { Case { 1.0f, true }, Case { 0.8f, true }, Case { 0.0f, false }, Case { 0.01f, false } })
    {
        // Pixel (30, 30) is design point (15, 15), the lamp's centre.
        const auto centre = lamp (c.brightness).getPixelAt (side / 2, side / 2);
        EXPECT_EQ (centre.getAlpha(), 255) << "brightness " << c.brightness;
        if (c.lit)
        {
            EXPECT_GT (centre.getRed(), 180) << "brightness " << c.brightness;
            EXPECT_GT (centre.getRed(), centre.getGreen() + 60) << "brightness " << c.brightness;
        }
        else
        {
            EXPECT_LT (centre.getRed(), 110) << "brightness " << c.brightness;
        }
    }
}

TEST (Led, GlowsOnlyAboveAFaintLevel)
{
    // 2.5 lamp radii to the right of the centre: beyond bezel and lens, within the glow.
    const auto glowAt = [] (float brightness) { return lamp (brightness).getPixelAt (side / 2 + 15, side / 2).getAlpha(); };
    EXPECT_EQ (glowAt (0.0f), 0);
    // A brightness of 0.02 still leaves the glow fully transparent, so its faint threshold lies
    // above that.
    EXPECT_EQ (glowAt (0.02f), 0);
    EXPECT_GT (glowAt (0.5f), 0);
    EXPECT_GT (glowAt (1.0f), glowAt (0.5f));
}

TEST (Led, BrightnessBeyondTheRangeActsAsItsEnd)
{
    // Brightness 3 and -1 must draw pixel for pixel the same as 1 and 0.
    EXPECT_TRUE (samePixels (lamp (3.0f), lamp (1.0f)));
    EXPECT_TRUE (samePixels (lamp (-1.0f), lamp (0.0f)));
}

TEST (Pieces, SameSeedDrawsTheSameScrewAndEar)
{
    const auto screw = [] (uint32_t seed) {
        return drawn ([=] (juce::Graphics& g) { kv_art::screw (g, { 15, 15 }, 9.5f, seed); });
    };
    // The same seed must repeat the drawing exactly, and a neighbouring seed must change at least
    // one pixel.
    EXPECT_TRUE (samePixels (screw (41), screw (41)));
    EXPECT_FALSE (samePixels (screw (41), screw (42)));

    const auto ear = [] (uint32_t seed) {
        return drawn ([=] (juce::Graphics& g) { kv_art::rackEar (g, { 0, -10, 30, 60 }, seed); });
    };
    EXPECT_TRUE (samePixels (ear (31), ear (31)));
    EXPECT_FALSE (samePixels (ear (31), ear (37)));
}

TEST (Pieces, ARecessTooSmallForItsGrowthStillDrawsItsLip)
{
    // The rectangle has zero width and height at (10, 10). Any pixel with nonzero alpha counts as
    // drawn.
    const auto image = drawn ([] (juce::Graphics& g) { kv_art::recess (g, { 10, 10, 0, 0 }, 3.0f, 5.0f); });
    int marked = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            marked += image.getPixelAt (x, y).getAlpha() > 0 ? 1 : 0;
    EXPECT_GT (marked, 0);
}
