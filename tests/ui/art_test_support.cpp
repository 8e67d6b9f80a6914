/*
 * Gives tests two ways to compare rendered images: a 64-bit FNV-1a hash over the size and every
 * pixel's ARGB colour, and an exact pixel-by-pixel comparison.
 */
#include "art_test_support.h"

namespace art_test
{

uint64_t pixelHash (const juce::Image& image)
{
    uint64_t h = 1469598103934665603ull; // FNV-1a
    const auto mix = [&h] (uint32_t v) {
        for (int i = 0; i < 4; ++i)
        {
            // Feeds the four bytes of v low byte first.
            h ^= (v >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    // The size is mixed first, so the same pixels laid out as 2×3 and 3×2 hash differently.
    mix ((uint32_t) image.getWidth());
    mix ((uint32_t) image.getHeight());
    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            mix (bitmap.getPixelColour (x, y).getARGB());
    return h;
}

bool samePixels (const juce::Image& a, const juce::Image& b)
{
    // Unequal bounds mean unequal sizes; otherwise the first differing pixel ends the scan.
    if (a.getBounds() != b.getBounds())
        return false;
    const juce::Image::BitmapData da (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData db (b, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (da.getPixelColour (x, y) != db.getPixelColour (x, y))
                return false;
    return true;
}

} // namespace art_test
