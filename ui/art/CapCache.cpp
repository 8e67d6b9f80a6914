/*
 * Holds the process-wide map of cap images and builds the keys that file each image in it.
 */
#include "Caps.h"

namespace kv_art
{

std::map<uint64_t, juce::Image>& cache()
{
    static std::map<uint64_t, juce::Image> images;
    return images;
}

uint64_t capKey (CapKind kind, uint32_t seed, float diameter, float scale)
{
    // Diameter and scale are truncated, so a diameter of 31.27 at scale 1.5 gives 312 tenths and 6
    // quarters.
    const auto tenths = (uint64_t) (int) (10.0f * diameter);
    const auto quarters = (uint64_t) (int) (4.0f * scale);
    const uint64_t kindBits = kind == CapKind::knob ? (1ull << 60)
                            : kind == CapKind::dial ? (1ull << 61)
                                                    : (1ull << 60) + (1ull << 61);
    // A fader key leaves out the diameter, so its seed and scale alone pick its image.
    const uint64_t size = kind == CapKind::fader ? 0 : tenths << 32;
    return (uint64_t) seed ^ size ^ (quarters << 52) ^ kindBits;
}

} // namespace kv_art
