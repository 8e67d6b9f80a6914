#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace kv_ui
{

// The large VALUE dial: turning it steps whatever the LCD has selected, one
// step per 0.16 radian. Its cap is part of the face; it draws the finger
// dimple, which keeps its place between turns.
class Dial : public juce::Component
{
public:
    // valueStep takes whole steps and a fine amount, as the panel's own does.
    Dial (std::function<void (int, float)> valueStep, float capDiameter);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;

    static constexpr float radiansPerStep = 0.16f;
    static constexpr float deadCentre = 0.12f;    // of the cap diameter: turning there counts for nothing
    static constexpr float upwardTurn = 0.012f;   // radians per unit of upward motion
    static constexpr float fineDivisor = 8.0f;
    static constexpr float shiftFineDivisor = 40.0f;
    static constexpr float wheelFine = 0.03f;

    float size;
    float angle = 0.0f; // accumulated rotation: where the dimple stands
    std::function<void (int, float)> valueStep;
    float accum = 0.0f; // rotation not yet turned into whole steps
    juce::Point<float> lastPos;

private:
    // Whole steps taken out of accum.
    int takeSteps();
};

} // namespace kv_ui
