/*
 * Covers the host while zoomed. The Driver moves the highlight on every frame through
 * setHighlight, and paint dims everything except a rounded hole around it. hitTest passes clicks
 * inside the highlight through to the content, apart from the close box. Every mouse-down that
 * lands on the shade, and a plain Escape while zoomed, calls driver->zoomTo(-1).
 */
#include "Shade.h"

#include "Driver.h"

namespace vzoom
{

namespace
{
constexpr float edge = 2.0f; // the close box keeps this far from the shade's border
constexpr float dimAlpha = 0.74f;
constexpr float holeGrow = 3.0f, holeCorner = 6.0f;
} // namespace

Shade::Shade (Driver& d, juce::Colour c) : driver (&d), closeColour (c)
{
    // Needed so the driver's grabKeyboardFocus can deliver Escape to keyPressed.
    setWantsKeyboardFocus (true);
}

void Shade::setHighlight (juce::Rectangle<float> region)
{
    highlight = region;
    repaint();
}

juce::Rectangle<float> Shade::closeBounds() const
{
    const auto& r = highlight;
    const auto sw = (float) getWidth(), sh = (float) getHeight();
    // The diameter is 5% of the highlight's width, limited to 26..38. A highlight 600 wide gives
    // 30, placed 18 left of its right edge and 12 above its top, so the circle straddles the
    // corner.
    const auto d = juce::jlimit (26.0f, 38.0f, 0.05f * r.getWidth());

    const auto x = juce::jlimit (edge, edge + juce::jmax (sw - 2 * edge - d, 0.0f), r.getRight() - 0.6f * d);
    const auto y = juce::jlimit (edge, edge + juce::jmax (sh - 2 * edge - d, 0.0f), r.getY() - 0.4f * d);
    // The box shrinks only when the shade itself is smaller than the diameter plus both 2-pixel
    // edges.
    return { x, y, juce::jmin (d, juce::jmax (sw - 2 * edge, 0.0f)), juce::jmin (d, juce::jmax (sh - 2 * edge, 0.0f)) };
}

void Shade::mouseMove (const juce::MouseEvent& event)
{
    // The hand appears only over the close box, matching where hitTest accepts clicks inside the
    // highlight.
    setMouseCursor (closeBounds().contains (event.position) ? juce::MouseCursor::PointingHandCursor
                                                            : juce::MouseCursor::NormalCursor);
}

void Shade::mouseDown (const juce::MouseEvent&)
{
    driver->zoomTo (-1);
}

bool Shade::hitTest (int x, int y)
{
    const juce::Point<float> p ((float) x, (float) y);
    // Checked first because the close box partly overlaps the highlight, and clicks there must
    // still reach the shade.
    if (closeBounds().contains (p))
        return true;
    return ! highlight.contains (p); // the zoomed section's own clicks go to the content
}

void Shade::paint (juce::Graphics& g)
{
    juce::Path dim;
    dim.addRectangle (getLocalBounds().toFloat());
    dim.addRoundedRectangle (highlight.expanded (holeGrow), holeCorner);
    // Even-odd filling turns the inner rounded rectangle into a hole in the dim layer. The hole is
    // 3 units larger than the highlight.
    dim.setUsingNonZeroWinding (false);
    g.setColour (juce::Colours::black.withAlpha (dimAlpha));
    g.fillPath (dim);

    const auto c = closeBounds();
    g.setColour (juce::Colours::black.withAlpha (0.55f));
    // A dark copy shifted 2 down, drawn first, acts as the close box's drop shadow.
    g.fillEllipse (c.translated (0.0f, 2.0f));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff3a3c41), c.getTopLeft(),
                                            juce::Colour (0xff151618), c.getBottomRight(), false));
    g.fillEllipse (c);
    g.setColour (juce::Colours::white.withAlpha (0.18f));
    g.drawEllipse (c.reduced (0.7f), 1.2f);

    // Trimming 33% of the width from each side leaves the cross in the middle third of the circle.
    const auto cross = c.reduced (0.33f * c.getWidth());
    g.setColour (closeColour);
    g.drawLine ({ cross.getTopLeft(), cross.getBottomRight() }, 2.4f);
    g.drawLine ({ cross.getTopRight(), cross.getBottomLeft() }, 2.4f);
}

bool Shade::keyPressed (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    // Only Escape without Shift, Ctrl or Alt counts. Returning false leaves other keys to the rest
    // of the editor.
    if (key.getKeyCode() != juce::KeyPress::escapeKey || mods.isShiftDown() || mods.isCtrlDown() || mods.isAltDown())
        return false;
    if (driver->zoomed() < 0)
        return false;
    driver->zoomTo (-1);
    return true;
}

} // namespace vzoom
