// The look of composed tips: sizes in the tooltip window's own pixels.
#include "Tips.h"

namespace vrex
{

namespace
{
const juce::Colour cyan { 0xff00f6ff }; // the title and the outline
const juce::Colour bodyColour { 0xffe6fbfc };
const juce::Colour boxFill { 0xf20b1012 };
constexpr float outlineAlpha = 0.85f;
constexpr float outlineThickness = 1.2f;
constexpr float cornerSize = 7.0f;

// Text wraps at 250 units. The box is the laid-out text width plus 22, but never wider than 270.
constexpr float wrapWidth = 250.0f;
constexpr int widestBox = 270;
constexpr int textLeft = 10, marginsAcross = 22; // 10 left, 12 right
constexpr int textTop = 8, marginsDown = 18;     // 8 above, 10 below

// Beside the mouse, clear of the pointer; flipped when the tip would leave the area.
constexpr int rightOfMouse = 14, belowMouse = 20;
// Used only when the box would cross the right or bottom edge of the area. The tip then sits 6
// left of or 8 above the mouse instead.
constexpr int leftOfMouse = 6, aboveMouse = 8;

juce::Font titleFont()
{
    // A bold 15-point title with slightly widened letter spacing.
    return juce::Font (15.0f, juce::Font::bold).withExtraKerningFactor (0.04f);
}

juce::Font bodyFont()
{
    return juce::Font (juce::Font::getDefaultSansSerifFontName(), "Regular", 13.5f);
}

// Both getTooltipBounds and drawTooltip lay out the tip through this, so the box is measured from
// the same wrapped text that is drawn in it.
juce::TextLayout layOut (const juce::String& tip)
{
    juce::TextLayout layout;
    layout.createLayout (Tips::Look::text (tip), wrapWidth);
    return layout;
}
} // namespace

juce::AttributedString Tips::Look::text (const juce::String& tip)
{
    const auto lines = juce::StringArray::fromLines (tip);

    juce::AttributedString s;
    s.setLineSpacing (2.0f);
    s.setJustification (juce::Justification::left);
    s.setWordWrap (juce::AttributedString::byWord);
    s.append (lines[0], titleFont(), cyan);

    // The leading "\n" starts the body on a line of its own under the title.
    if (lines.size() > 1)
        s.append ("\n" + lines.joinIntoString (" ", 1), bodyFont(), bodyColour);

    return s;
}

juce::Rectangle<int> Tips::Look::getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                                   juce::Rectangle<int> parentArea)
{
    // For example, text 180 wide and 40 tall gives a box of w = 202 and h = 58.
    const auto layout = layOut (tipText);
    const int w = juce::jmin ((int) std::ceil (layout.getWidth()) + marginsAcross, widestBox);
    const int h = (int) std::ceil (layout.getHeight()) + marginsDown;

    int x = screenPos.x + rightOfMouse;
    // With the mouse at x = 900 and the area's right edge at 1000, 914 + 202 passes 1000, so x
    // becomes 900 - 202 - 6 = 692.
    if (x + w > parentArea.getRight())
        x = screenPos.x - w - leftOfMouse;

    int y = screenPos.y + belowMouse;
    if (y + h > parentArea.getBottom())
        y = screenPos.y - h - aboveMouse;

    // Pulls the box fully inside the area. jmax with 0 keeps the limit range valid when the box is
    // wider or taller than the area; it is then pinned to the area's left or top, and the next
    // line shrinks it to fit.
    x = juce::jlimit (parentArea.getX(), parentArea.getX() + juce::jmax (parentArea.getWidth() - w, 0), x);
    y = juce::jlimit (parentArea.getY(), parentArea.getY() + juce::jmax (parentArea.getHeight() - h, 0), y);
    return { x, y, juce::jmin (w, parentArea.getWidth()), juce::jmin (h, parentArea.getHeight()) };
}

void Tips::Look::drawTooltip (juce::Graphics& g, const juce::String& tip, int width, int height)
{
    // Inset by half a pixel so the outline stays inside the window.
    const juce::Rectangle<float> r (0.5f, 0.5f, (float) juce::jmax (width - 1, 0), (float) juce::jmax (height - 1, 0));

    g.setColour (boxFill);
    g.fillRoundedRectangle (r, cornerSize);
    g.setColour (cyan.withAlpha (outlineAlpha));
    g.drawRoundedRectangle (r, cornerSize, outlineThickness);

    // The text starts at (10, 8). Its height drops the same 18 that getTooltipBounds added, so the
    // wrapped text fits the box.
    layOut (tip).draw (g, juce::Rectangle<int> (textLeft, textTop, width - 2 * textLeft, height - marginsDown).toFloat());
}

} // namespace vrex
