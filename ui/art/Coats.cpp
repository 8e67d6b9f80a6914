/*
 * Builds the rack and palette coats by calling paint with each part's size, base colour, seed,
 * handling-wear areas and fingerprints. The lists are static, so they are built once and shared by
 * every call. The palette's lists are in its own coordinates, and the shared lamp goes through
 * movedUp with palTop, the palette's offset within the panel.
 */
#include "Coats.h"

namespace kv_art
{

namespace
{
constexpr float palTop = 404.0f;
}

juce::Image rackCoat (float scale, const std::atomic<bool>* cancel, int threads)
{
    static const std::vector<juce::Rectangle<float>> wear {
        { 1700, 100, 160, 150 }, { 400, 320, 650, 30 }, { 1180, 120, 300, 150 }
    };
    static const std::vector<Print> prints {
        { 1128, 120, 8.5f, 0.4f, 11 }, { 1655, 330, 9, -0.3f, 12 },
        { 360, 150, 8, 1.2f, 13 },     { 1490, 190, 8, 0.1f, 14 }
    };
    // The rack sits at the panel's top, so it takes LAMP unmoved.
    return paint (2000, 392, scale, juce::Colour (0xff2b2c2f), 2448, LAMP, wear, prints, cancel, threads);
}

juce::Image palCoat (float scale, const std::atomic<bool>* cancel, int threads)
{
    // In the palette's own coordinates: panel y minus its top.
    static const std::vector<juce::Rectangle<float>> wear {
        { 140, 656, 1800, 30 }, { 50, 96, 60, 300 }, { 860, 216, 120, 80 }
    };
    static const std::vector<Print> prints {
        { 1300, 674, 9, 0.2f, 21 },  { 1898, 66, 8.5f, -0.8f, 22 },
        { 120, 646, 9.5f, 0.9f, 23 }, { 1010, 380, 8.5f, 0.6f, 24 }
    };
    return paint (2000, 696, scale, juce::Colour (0xff313236), 2048, LAMP.movedUp (palTop), wear, prints,
                  cancel, threads);
}

} // namespace kv_art
