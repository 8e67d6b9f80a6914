/*
 * One Tab sits over each target's header strip. The Driver's setTargets creates it with the
 * target's index. Entering and leaving the tab flips hover and repaints it, so the magnifier is
 * drawn only while the mouse is over it. A press with any button but the right one calls zoomTo
 * with that index, which zooms out again when that section is already the one shown.
 */
#include "Tab.h"

#include "Driver.h"

namespace vzoom
{

Tab::Tab (Driver& d, int i, juce::Colour c) : driver (&d), index (i), colour (c)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    // The component's title is set to "Zoom".
    setTitle ("Zoom");
}

void Tab::mouseEnter (const juce::MouseEvent&)
{
    hover = true;
    repaint();
}

void Tab::mouseExit (const juce::MouseEvent&)
{
    hover = false;
    repaint();
}

void Tab::mouseDown (const juce::MouseEvent& event)
{
    // Right-clicks are left alone and never start a zoom.
    if (! event.mods.isRightButtonDown())
        driver->zoomTo (index);
}

void Tab::paint (juce::Graphics& g)
{
    if (! hover)
        return;

    // A magnifier at the right end of the strip, at most 11 units tall.
    const auto w = (float) getWidth(), h = (float) getHeight();
    // For example, a strip 20 tall gives d = min(12.4, 11) = 11, a lens 7.92 across, and a centre
    // 8.6 in from the right and about 2 above the middle.
    const auto d = juce::jmin (0.62f * h, 11.0f);
    const auto lens = 0.72f * d;
    const juce::Point<float> centre (w - 2.0f - 0.6f * d, h / 2.0f - 0.18f * d);
    const auto handleStart = centre + juce::Point<float> (0.36f * lens, 0.36f * lens);
    const auto handleEnd = handleStart + juce::Point<float> (0.3f * d, 0.3f * d);

    g.setColour (colour.withMultipliedAlpha (0.9f));
    g.drawEllipse (juce::Rectangle<float> (lens, lens).withCentre (centre), juce::jmax (0.13f * d, 1.2f));
    g.drawLine ({ handleStart, handleEnd }, juce::jmax (0.18f * d, 1.6f));
}

} // namespace vzoom
