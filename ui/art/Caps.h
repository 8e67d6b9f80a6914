#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <map>

namespace kv_art
{

/** The cap images already rendered, shared by every editor of the process and
    touched on the message thread only; cleared when the last editor closes. */
std::map<uint64_t, juce::Image>& cache();

enum class CapKind { knob, dial, fader };

/** A cap image's cache key: the seed in the low 32 bits, the diameter in tenths
    from bit 32, the scale in quarters from bit 52 and the kind in bits 60, 61. */
uint64_t capKey (CapKind kind, uint32_t seed, float diameter, float scale);

/** A knurled round cap of diameter d (a knob, or the finer VALUE dial) with its
    drop shadow, centred in a square of d + 28 design units, at a pixel scale. */
juce::Image roundThing (float d, uint32_t seed, bool dial, float scale);

/** A fader cap of 52 × 44 design units with its cast shadow, centred at
    (26, 20) of the image and lit as if it stood at (x, y) on the panel. */
juce::Image cap (uint32_t seed, float scale, float x, float y);

} // namespace kv_art
