#pragma once

#include "Coat.h"

namespace kv_art
{

/** The coat of the rack part (2000 × 392 design units) at a pixel scale. */
juce::Image rackCoat (float scale, const std::atomic<bool>* cancel, int threads = coatThreads());

/** The coat of the palette part (2000 × 696 design units, its origin at panel
    y 404) at a pixel scale. */
juce::Image palCoat (float scale, const std::atomic<bool>* cancel, int threads = coatThreads());

} // namespace kv_art
