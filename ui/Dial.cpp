/*
 * Turns drags and wheel moves into valueStep calls carrying whole steps and a fine amount, and
 * keeps angle for paint to place the dimple. mouseDown sets the position that mouseDrag measures
 * from and clears leftover rotation. Each drag adds its turn to angle and accum, and takeSteps
 * drains accum in whole steps.
 */
#include "Dial.h"

#include <cmath>

namespace kv_ui
{

Dial::Dial (std::function<void (int, float)> valueStepToUse, float capDiameter)
    : size (capDiameter), valueStep (std::move (valueStepToUse))
{
}

void Dial::mouseDown (const juce::MouseEvent& e)
{
    accum = 0.0f;
    lastPos = e.position;
}

// Angles are measured from the top, clockwise positive.
void Dial::mouseDrag (const juce::MouseEvent& e)
{
    constexpr float pi = juce::MathConstants<float>::pi;
    const auto c = getLocalBounds().toFloat().getCentre();
    const auto p = e.position;
    // Screen y grows downward, so atan2 (dx, -dy) gives the angle from the top, clockwise
    // positive.
    const float a0 = std::atan2 (lastPos.x - c.x, c.y - lastPos.y);
    const float a1 = std::atan2 (p.x - c.x, c.y - p.y);
    float d = a1 - a0;
    // Crossing the bottom, a0 = 3.1 and a1 = -3.1 give d = -6.2; adding 2 pi makes it 0.08, a
    // small clockwise turn.
    if (d > pi)
        d -= 2.0f * pi;
    else if (d < -pi)
        d += 2.0f * pi;
    // Near the centre the angle swings wildly for small moves, so only upward motion counts there.
    if (p.getDistanceFrom (c) < deadCentre * size)
        d = 0.0f;
    // Moving the pointer up 10 units adds 0.12 radians on top of the turn around the centre.
    const float delta = d + (lastPos.y - p.y) * upwardTurn;
    lastPos = p;
    angle += delta;
    accum += delta;
    // Every drag event reaches the panel, so continuous values follow the fine amount.
    valueStep (takeSteps(), delta / (e.mods.isShiftDown() ? shiftFineDivisor : fineDivisor));
    repaint();
}

// The remainder stays in accum so slow turns add up: 0.35 gives 2 steps and leaves 0.03, while
// -0.2 gives -1 and leaves -0.04.
int Dial::takeSteps()
{
    int steps = 0;
    while (accum >= radiansPerStep)
    {
        accum -= radiansPerStep;
        ++steps;
    }
    while (accum <= -radiansPerStep)
    {
        accum += radiansPerStep;
        --steps;
    }
    return steps;
}

void Dial::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    const int s = wheel.deltaY > 0.0f ? 1 : (wheel.deltaY < 0.0f ? -1 : 0);
    angle += radiansPerStep * (float) s;
    valueStep (s, wheelFine * wheel.deltaY);
    repaint();
}

void Dial::paint (juce::Graphics& g)
{
    const float r = size * 0.5f * 0.84f;
    const float orbit = 0.64f * r;
    const float q = 0.19f * r;
    const float half = (float) getWidth() / 2.0f;
    const juce::Point<float> m (half + orbit * std::sin (angle), half - orbit * std::cos (angle));
    const auto dimple = juce::Rectangle<float> (2.0f * q, 2.0f * q).withCentre (m);
    g.setGradientFill ({ juce::Colour (0xff040405), m.x - 0.3f * q, m.y + 0.3f * q,
                         juce::Colour (0xff3d3f43), m.x + 0.8f * q, m.y - 0.7f * q, true });
    g.fillEllipse (dimple);
    g.setColour (juce::Colour (0x40000000));
    g.drawEllipse (dimple, 0.8f);
    g.setColour (juce::Colour (0x24ffffff));
    g.drawEllipse (dimple.translated (0.4f, 0.6f), 0.5f);
}

} // namespace kv_ui
