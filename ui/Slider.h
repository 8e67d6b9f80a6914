#pragma once

#include "Control.h"

namespace kv_ui
{

// A fader of 60 x 252 units: its slot is part of the face; it draws only its
// cap, which travels 204 units. Dragging moves the cap with the mouse; shift
// makes it five times finer.
class Slider : public Control
{
public:
    Slider (ControlLinks links, std::function<int()> binding, juce::String name);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    static constexpr float travel = 204.0f;
    static constexpr float fineTravel = 1020.0f;
    static constexpr float bottomY = 222.0f; // cap centre at position 0

    // The cap's centre y within the component at normalised position n.
    static float capY (float n) { return bottomY - travel * n; }

    static float pixelScale (juce::Graphics& g);

    float start = 0.0f; // normalised position at the press
    juce::uint32 seed;
};

} // namespace kv_ui
