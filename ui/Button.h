#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace kv_ui
{

// A drawn push button, with an optional LED 12 units above its cap. Its
// action runs on the press; a right-button press offers the host's menu of
// its parameter instead, when it has one.
class Button : public juce::Component
{
public:
    // hostMenu shows the host's menu of a parameter.
    Button (juce::String name, std::function<void()> action, std::function<void (int)> hostMenu);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    // The LED level as the poll compares it: led() clamped to 0..1.
    float ledLevel() const;

    // The cap face within the component: the area below the LED strip.
    juce::Rectangle<float> capArea() const;

    static constexpr float ledStrip = 22.0f;
    static constexpr juce::uint32 lampRed = 0xffff2f1f;

    std::function<void()> action;
    std::function<float()> led;
    std::function<int()> param;
    juce::String name;
    juce::String caption;
    bool pressed = false;
    float lastLed = -1.0f; // LED level drawn by the last paint
    std::function<void (int)> hostMenu;

private:
    juce::uint32 seed() const;
};

} // namespace kv_ui
