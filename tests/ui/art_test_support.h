#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>

namespace art_test
{

/** A hash of an image's size and every pixel's colour. */
uint64_t pixelHash (const juce::Image& image);

/** True when both images have the same size and the same pixel colours. */
bool samePixels (const juce::Image& a, const juce::Image& b);

} // namespace art_test
