/*
 * Behaviour shared by knobs and faders, where every change reaches the host inside a begin and end
 * gesture. A left press opens a gesture on the parameter bound at that moment and keeps it in held
 * until the release or the destructor ends it. A double click resets to the default and each wheel
 * event makes one step, each as a gesture of its own. setValue and begin also report the parameter
 * to the panel as touched.
 */
#include "Control.h"

#include "kova_engine.h"

namespace kv_ui
{

Control::Control (ControlLinks linksToUse, std::function<int()> bindingToUse, juce::String controlName, float wheelStep)
    : name (std::move (controlName)), binding (std::move (bindingToUse)), links (std::move (linksToUse)), wheelPerUnit (wheelStep)
{
}

// An editor closed in mid-drag still ends the gesture the host saw begin.
Control::~Control()
{
    if (held >= 0)
        end (held);
}

float Control::value() const { return links.params.value (binding()); }

void Control::setValue (int p, float v)
{
    links.params.set (p, v);
    links.touched (p);
}

void Control::begin (int p)
{
    links.params.beginGesture (p);
    links.touched (p);
}

void Control::end (int p)
{
    links.params.endGesture (p);
}

bool Control::isChoice (int p)
{
    const auto* info = kv_param (p);
    return info != nullptr && info->kind == KV_CHOICE;
}

float Control::position (int p, float v)
{
    if (! isChoice (p))
        return v;
    const float max = kv_param_max (p);
    // Division by a zero max is avoided: a choice with max 3 at 2 sits at 0.667.
    return max > 0.0f ? v / max : 0.0f;
}

bool Control::pressLeft (const juce::MouseEvent& e)
{
    rightClick = e.mods.isRightButtonDown();
    if (rightClick)
    {
        links.hostMenu (binding());
        return false;
    }
    if (held >= 0) // a press whose release never came
        end (held);
    held = binding();
    begin (held);
    return true;
}

void Control::mouseUp (const juce::MouseEvent&)
{
    // The release of a right press ends nothing, since no gesture was begun.
    if (rightClick)
    {
        rightClick = false;
        return;
    }
    if (held >= 0)
        end (held);
    held = -1;
}

// JUCE sends the double-click after the second release, so it forms a
// gesture of its own.
void Control::mouseDoubleClick (const juce::MouseEvent& e)
{
    const int p = binding();
    if (e.mods.isRightButtonDown())
        return;
    // Without a host parameter there is no default to return to.
    if (links.params.hostParameter (p) == nullptr)
        return;
    begin (p);
    links.params.setDefault (p);
    end (p);
}

void Control::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    const int p = binding();
    begin (p);
    const float v = links.params.value (p);
    if (! isChoice (p))
        setValue (p, v + wheelPerUnit * wheel.deltaY);
    else if (wheel.deltaY != 0.0f)
        setValue (p, v + (wheel.deltaY > 0.0f ? 1.0f : -1.0f));
    end (p);
}

} // namespace kv_ui
