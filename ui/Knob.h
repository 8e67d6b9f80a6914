#pragma once

#include "Control.h"

namespace kv_ui
{

// A round knob: its cap is part of the face; it draws only its pointer.
// Dragging up turns it up: the full range takes 220 units, 900 with shift;
// a choice moves one step per 8 units.
class Knob : public Control
{
public:
    Knob (ControlLinks links, std::function<int()> binding, juce::String name, float capDiameter);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    static constexpr float dragRange = 220.0f;
    static constexpr float fineDragRange = 900.0f;
    static constexpr float unitsPerStep = 8.0f;

    float size;
    float start = 0.0f; // real value at the press
};

} // namespace kv_ui
