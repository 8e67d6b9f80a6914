/*
 * Tests the cached cap images from kv_art::roundThing and kv_art::cap: equal arguments return the
 * very same pixel data, while a different kind, seed, size or quarter of scale makes a new entry,
 * and kv_art::capKey gives distinct keys for them. Other cases check that a seed renders the same
 * pixels again, the image size at each pixel scale, the fader cap's alpha layout, and that the
 * cache empties when the last kv_ui::UiResources holder goes away. The fixture clears the shared
 * cache before and after every test, so entry counts start at zero.
 */
#include "art/Caps.h"
#include "UiResources.h"
#include "art_test_support.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
using art_test::samePixels;
using kv_art::CapKind;

/** Each test starts from an empty cache, as the first editor of a process does. */
class Caps : public ::testing::Test
{
protected:
    void SetUp() override { kv_art::cache().clear(); }
    void TearDown() override { kv_art::cache().clear(); }
};

/** Same pixel data, not merely equal pixels: the cached image itself. */
bool sameImage (const juce::Image& a, const juce::Image& b)
{
    // The null check keeps two empty images, both without pixel data, from counting as the same.
    return a.getPixelData() != nullptr && a.getPixelData() == b.getPixelData();
}
} // namespace

TEST_F (Caps, CachedCapsAreReturnedNotRenderedAgain)
{
    EXPECT_TRUE (sameImage (kv_art::roundThing (58, 7, false, 2), kv_art::roundThing (58, 7, false, 2)));
    EXPECT_TRUE (sameImage (kv_art::roundThing (156, 7, true, 2), kv_art::roundThing (156, 7, true, 2)));
    EXPECT_TRUE (sameImage (kv_art::cap (7, 2, 300, 600), kv_art::cap (7, 2, 300, 600)));
    // Three distinct argument sets, each asked twice, leave three entries.
    EXPECT_EQ (kv_art::cache().size(), 3u);
}

TEST_F (Caps, ScalesThatTruncateToTheSameQuarterShareOneEntry)
{
    // 2.1 and 2.2 times four both truncate to 8 quarters and share an entry; 3.0 gives 12 and its
    // own.
    const auto first = kv_art::roundThing (58, 7, false, 2.1f);
    EXPECT_TRUE (sameImage (first, kv_art::roundThing (58, 7, false, 2.2f)));
    EXPECT_FALSE (sameImage (first, kv_art::roundThing (58, 7, false, 3.0f)));
}

TEST_F (Caps, KnobAndDialOfOneSeedAndSizeAreDifferentEntries)
{
    EXPECT_FALSE (sameImage (kv_art::roundThing (62, 9, false, 1), kv_art::roundThing (62, 9, true, 1)));
    EXPECT_EQ (kv_art::cache().size(), 2u);
}

TEST_F (Caps, KeysOfDifferentKindsSizesScalesAndSeedsNeverCollide)
{
    std::set<uint64_t> keys;
    size_t made = 0;
    // Knob and dial give 2 × 6 × 7 × 5 = 420 keys and the fader 7 × 5 = 35, so all 455 must be
    // distinct, 62.0 against 62.5 included.
    for (auto kind : { CapKind::knob, CapKind::dial, CapKind::fader })
        for (float diameter : { 40.0f, 58.0f, 62.0f, 62.5f, 156.0f, 400.0f })
            for (float scale : { 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f })
                for (uint32_t seed : { 0u, 1u, 53665u, 0x9e3779b1u, 0xffffffffu })
                {
                    if (kind == CapKind::fader && diameter != 40.0f)
                        continue; // a fader cap has no size
                    keys.insert (kv_art::capKey (kind, seed, diameter, scale));
                    ++made;
                }
    EXPECT_EQ (keys.size(), made);
}

TEST_F (Caps, TheSameSeedRendersTheSamePixelsAgain)
{
    // The copies own their pixels, so clearing the cache forces a fresh render to compare against.
    const auto knob = kv_art::roundThing (58, 1234, false, 1.5f).createCopy();
    const auto fader = kv_art::cap (1234, 1.5f, 300, 600).createCopy();
    kv_art::cache().clear();
    EXPECT_TRUE (samePixels (knob, kv_art::roundThing (58, 1234, false, 1.5f)));
    EXPECT_TRUE (samePixels (fader, kv_art::cap (1234, 1.5f, 300, 600)));
    EXPECT_FALSE (samePixels (knob, kv_art::roundThing (58, 1236, false, 1.5f)));
    EXPECT_FALSE (samePixels (fader, kv_art::cap (1236, 1.5f, 300, 600)));
}

TEST_F (Caps, ImagesHaveTheirDesignSizeAtThePixelScale)
{
    struct Case { juce::Image image; int width, height; };
    // A round image's side is its diameter plus 28 design units, times the scale: 58 gives 86 and
    // 86 × 2.5 = 215; 156 gives 184 and 184 × 3 = 552; the fader cap is 52 × 44 units.
    const Case cases[] {
        { kv_art::roundThing (58, 1, false, 1.0f), 86, 86 },
        { kv_art::roundThing (58, 1, false, 2.5f), 215, 215 },
        { kv_art::roundThing (156, 1, true, 3.0f), 552, 552 },
        { kv_art::cap (1, 1.0f, 0, 0), 52, 44 },
        { kv_art::cap (1, 1.5f, 0, 0), 78, 66 },
        { kv_art::cap (1, 2.5f, 0, 0), 130, 110 },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (c.image.getWidth(), c.width);
        EXPECT_EQ (c.image.getHeight(), c.height);
        EXPECT_EQ (c.image.getFormat(), juce::Image::ARGB);
    }
}

TEST_F (Caps, FaderCapIsOpaqueOverItsBodyAndKeepsTheShadowAroundIt)
{
    const float scale = 2.0f;
    const auto image = kv_art::cap (5, scale, 300, 600);
    // Maps design coordinates to pixels, so (26, 20) reads pixel (52, 40) at scale 2.
    const auto at = [&] (float x, float y) { return image.getPixelAt ((int) (x * scale), (int) (y * scale)); };
    EXPECT_EQ (at (26, 20).getAlpha(), 255) << "the top face";
    EXPECT_EQ (at (26, 33).getAlpha(), 255) << "the front face";
    EXPECT_EQ (at (1, 1).getAlpha(), 0) << "beyond the shadow";
    const auto shadow = at (26, 41);
    EXPECT_GT (shadow.getAlpha(), 0) << "the cast shadow below the cap";
    EXPECT_LT (shadow.getAlpha(), 255);
    EXPECT_LT (shadow.getBrightness(), 0.05f);
}

TEST_F (Caps, FadersWithDifferentSeedsLookDifferentOnTheirIndicatorLine)
{
    // The worn indicator line runs across the cap's middle.
    const auto a = kv_art::cap (1, 2, 300, 600);
    const auto b = kv_art::cap (2, 2, 300, 600);
    int differing = 0;
    // At scale 2 this is design row 20, x from 10 to 41.5; more than 10 of the 64 pixels must
    // differ.
    for (int x = 20; x < 84; ++x)
        differing += a.getPixelAt (x, 40) != b.getPixelAt (x, 40) ? 1 : 0;
    EXPECT_GT (differing, 10);
}

TEST_F (Caps, TheLastSharedResourcesHolderEmptiesTheCache)
{
    {
        // The first holder creates the shared resources; the second shares them, so its scope
        // ending keeps the cache, while the last holder's end must empty it.
        juce::SharedResourcePointer<kv_ui::UiResources> first;
        kv_art::roundThing (58, 7, false, 1);
        {
            juce::SharedResourcePointer<kv_ui::UiResources> second;
        }
        EXPECT_EQ (kv_art::cache().size(), 1u) << "a second editor closing keeps the caps";
    }
    EXPECT_TRUE (kv_art::cache().empty());
}
