#pragma once

#include <juce_graphics/juce_graphics.h>

namespace kv_art
{

/** Asks the system to back a freshly made, still untouched image with large
    (2 MB) memory pages. A coat or face of tens of megabytes otherwise takes
    thousands of page faults on its first write, which cost more than the
    writing itself; a hint only, the pixels are the same either way. */
void preferLargePages (juce::Image& image);

} // namespace kv_art
