/*
 * Lays out the panel's printed legends: a size picks the face, and a centred legend is squeezed
 * sideways when a centred neighbour on its row is nearer than its text is wide. Its 160 by 24 box
 * puts the legend's position at the box's left edge, centre or right edge by alignment.
 */
#include "Legends.h"

#include "Fonts.h"

#include <cmath>

namespace kv_ui
{

namespace
{
constexpr float boxWidth = 160.0f, boxHeight = 24.0f;
constexpr float widestGap = 160.0f;   // a lone legend has this much gap
constexpr float margin = 7.0f;        // kept clear between neighbours
constexpr float narrowest = 0.72f;    // the strongest sideways squeeze
constexpr float headingFrom = 11.5f;  // smaller legends use the lighter-kerned face
} // namespace

float legendRoom (const std::vector<Panel::Text>& texts, size_t index)
{
    const auto& t = texts[index];
    float gap = widestGap;
    for (size_t i = 0; i < texts.size(); ++i)
    {
        const auto& other = texts[i];
        // Only centred, non-empty legends within 4 units vertically count; the gap is the
        // horizontal distance between positions.
        if (i != index && other.align == 1 && other.text.isNotEmpty() && std::abs (other.pos.y - t.pos.y) < 4.0f)
            gap = std::min (gap, std::abs (other.pos.x - t.pos.x));
    }
    return gap - margin;
}

LegendLayout layOutLegend (const std::vector<Panel::Text>& texts, size_t index)
{
    const auto& t = texts[index];
    const auto& fonts = Fonts::get();
    auto font = t.size >= headingFrom ? fonts.heading (t.size)
                                      : juce::Font (fonts.semibold).withHeight (1.6f * t.size).withExtraKerningFactor (0.04f);
    if (t.align == 1)
    {
        const float room = legendRoom (texts, index);
        const float width = font.getStringWidthFloat (t.text);
        // Room 90 for width 100 scales to 0.9; width 200 would give 0.45, held at 0.72; room of 10
        // or less leaves the font alone.
        if (width > room && room > 10.0f)
            font = font.withHorizontalScale (std::max (room / width, narrowest));
    }

    static const juce::Justification byAlign[] { juce::Justification::centredLeft, juce::Justification::centred,
                                                 juce::Justification::centredRight };
    const int align = juce::jlimit (0, 2, t.align);
    // Align 1 puts the box from x - 80, so the position is its centre; align 2 from x - 160.
    const float left = t.pos.x - 0.5f * boxWidth * (float) align;
    return { font, { left, t.pos.y - 12.0f, boxWidth, boxHeight }, byAlign[align] };
}

} // namespace kv_ui
