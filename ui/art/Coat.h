#pragma once

#include "Light.h"

#include <juce_graphics/juce_graphics.h>

#include <atomic>
#include <cstdint>
#include <vector>

namespace kv_art
{

/** One fingerprint on a coat: its centre, size in design units, the angle of
    its long axis and its own noise seed. */
struct Print
{
    float x, y;
    float size;
    float angle;
    uint32_t seed;
};

/** The number of threads a coat is rendered on: the machine's hardware
    threads, 1 to 16. */
int coatThreads();

/** The vector instructions a coat's rows run on: the portable ones every
    x86-64 processor has, or the widest this processor has; both give the
    same pixels. */
enum class Lanes
{
    portable,
    widest
};

/** Renders a lit, painted metal coat of w × h design units at `scale` device
    pixels per unit (an RGB image): a fine bumpy surface, brushed gloss,
    polished wear where hands touch it, fingerprints, dust and scratches, all
    from `seed`. The rows are split into bands over `threads` threads, the
    caller's included; every pixel is the same whatever the split and the
    lanes. When `cancel` is set before the render is complete, the result is
    a null image.
*/
juce::Image paint (int w, int h, float scale, juce::Colour base, uint32_t seed, Light light,
                   const std::vector<juce::Rectangle<float>>& wear,
                   const std::vector<Print>& prints,
                   const std::atomic<bool>* cancel,
                   int threads = coatThreads(), Lanes lanes = Lanes::widest);

} // namespace kv_art
