/*
 * A Control that shows its bound parameter by a pointer and sets it by vertical drags. mouseDown
 * records the value at a left press. mouseDrag offsets that value by the drag distance, either
 * scaled to the range or in whole steps. paint maps the position onto a 270 degree sweep.
 */
#include "Knob.h"

#include "kova_engine.h"

#include <cmath>

namespace kv_ui
{

Knob::Knob (ControlLinks linksToUse, std::function<int()> bindingToUse, juce::String controlName, float capDiameter)
    : Control (std::move (linksToUse), std::move (bindingToUse), std::move (controlName), 0.05f), size (capDiameter)
{
}

void Knob::mouseDown (const juce::MouseEvent& e)
{
    if (pressLeft (e))
        start = links.params.value (held);
}

void Knob::mouseDrag (const juce::MouseEvent& e)
{
    // Drags with the right button, or with no held parameter, change nothing.
    if (rightClick || e.mods.isRightButtonDown() || held < 0)
        return;
    const float dy = (float) e.getDistanceFromDragStartY();
    float v;
    // Dragging down gives a positive dy and lowers the value; for a choice, 16 units up from start
    // 3 gives 5.
    if (isChoice (held))
        v = std::round (start - dy / unitsPerStep);
    else
        v = start - dy / (e.mods.isShiftDown() ? fineDragRange : dragRange) * kv_param_max (held);
    setValue (held, v);
}

// The pointer runs from -135 degrees (bottom) to +135 degrees, from the top,
// between a quarter and three quarters of the cap radius.
void Knob::paint (juce::Graphics& g)
{
    const auto centre = getLocalBounds().toFloat().getCentre();
    const float r = size / 2.0f;
    const int p = binding();
    const float n = position (p, links.params.value (p));
    // n = 0 gives -0.75 pi, n = 1 gives +0.75 pi, and n = 0.5 points straight up.
    const float a = n * juce::MathConstants<float>::pi * 1.5f - juce::MathConstants<float>::pi * 0.75f;
    const juce::Point<float> direction (std::sin (a), -std::cos (a));
    const auto inner = centre + direction * (0.25f * r);
    const auto outer = centre + direction * (0.74f * r);
    const juce::Point<float> shadowShift (-0.4f, 0.6f);
    g.setColour (juce::Colour (0x80000000));
    g.drawLine ({ inner + shadowShift, outer + shadowShift }, 3.0f);
    g.setColour (juce::Colour (0xfff3f1ea).withMultipliedAlpha (0.92f));
    g.drawLine ({ inner, outer }, 2.2f);
}

} // namespace kv_ui
