#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ParamFace.h"

#include <functional>

namespace kv_ui
{

// What a knob or fader reaches beyond itself: the parameters, and the panel's
// answers to a touch and to a right-button press.
struct ControlLinks
{
    ParamFace& params;
    std::function<void (int)> touched;    // parameter p changed from the panel
    std::function<void (int)> hostMenu;   // the host's menu of parameter p
};

// What knobs and faders share: a binding to one parameter, the host gesture
// of a press, and the state the panel's poll compares against.
class Control : public juce::Component
{
public:
    // wheelPerUnit: the change of a continuous value per unit of wheel motion.
    Control (ControlLinks links, std::function<int()> binding, juce::String name, float wheelPerUnit);

    ~Control() override;

    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    // The real value of the bound parameter.
    float value() const;

    // Sets parameter p (clamped, host notified) and marks it touched.
    void setValue (int p, float v);

    // Opens the host gesture of parameter p and marks it touched.
    void begin (int p);
    void end (int p);

    // Normalised position of a real value of parameter p: v / max for a
    // choice, v itself for the other kinds.
    static float position (int p, float v);
    static bool isChoice (int p);

    juce::String name;
    std::function<int()> binding;
    bool rightClick = false;
    ControlLinks links;
    float last = -100.0f; // value seen by the poll's last repaint decision
    int lastIndex = -1;   // parameter seen by that decision

protected:
    // The press and its gesture, captured at mouse-down: a drag keeps moving
    // the parameter it started on even when EDIT TONE changes meanwhile.
    bool pressLeft (const juce::MouseEvent& e);

    int held = -1; // the parameter of the open press gesture, -1 for none

private:
    float wheelPerUnit;
};

} // namespace kv_ui
