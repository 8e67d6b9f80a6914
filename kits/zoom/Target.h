#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vzoom
{

// One zoomable section, in the content's own units. The zoom fits and
// highlights the union of both rectangles.
struct Target
{
    juce::Rectangle<float> area; // the section to show
    juce::Rectangle<float> tab;  // its header strip, where the zoom tab sits
};

} // namespace vzoom
