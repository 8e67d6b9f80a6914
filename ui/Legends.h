#pragma once

#include "Panel.h"

namespace kv_ui
{

/** How a printed legend is set on the face: its font, squeezed sideways where
    a centred neighbour on the same row leaves too little room, and the box it
    is justified in. */
struct LegendLayout
{
    juce::Font font;
    juce::Rectangle<float> box;
    juce::Justification justification;
};

/** The layout of texts[index] among all the panel's legends. */
LegendLayout layOutLegend (const std::vector<Panel::Text>& texts, size_t index);

/** The room a centred legend has between its centred neighbours on its row. */
float legendRoom (const std::vector<Panel::Text>& texts, size_t index);

} // namespace kv_ui
