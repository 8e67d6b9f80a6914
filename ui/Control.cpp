#include "Control.h"

#include "KvProcessor.h"
#include "Panel.h"

namespace kv_ui
{

Control::Control (Panel& owner, std::function<int()> bindingToUse, juce::String controlName, float wheelStep)
    : name (std::move (controlName)), binding (std::move (bindingToUse)), panel (&owner), wheelPerUnit (wheelStep)
{
}

// An editor closed in mid-drag still ends the gesture the host saw begin.
Control::~Control()
{
    if (held >= 0)
        end (held);
}

float Control::value() const { return panel->proc.value (binding()); }

void Control::setValue (int p, float v)
{
    panel->proc.setValue (p, v);
    panel->touch (p);
}

void Control::begin (int p)
{
    if (juce::isPositiveAndBelow (p, (int) panel->proc.params.size()))
        panel->proc.params[(size_t) p]->beginChangeGesture();
    panel->touch (p);
}

void Control::end (int p)
{
    if (juce::isPositiveAndBelow (p, (int) panel->proc.params.size()))
        panel->proc.params[(size_t) p]->endChangeGesture();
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
    return max > 0.0f ? v / max : 0.0f;
}

bool Control::pressLeft (const juce::MouseEvent& e)
{
    rightClick = e.mods.isRightButtonDown();
    if (rightClick)
    {
        panel->showHostMenu (binding());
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
    if (! juce::isPositiveAndBelow (p, (int) panel->proc.params.size()))
        return;
    auto* parameter = panel->proc.params[(size_t) p];
    begin (p);
    parameter->setValueNotifyingHost (parameter->getDefaultValue());
    end (p);
}

void Control::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    const int p = binding();
    begin (p);
    const float v = panel->proc.value (p);
    if (! isChoice (p))
        setValue (p, v + wheelPerUnit * wheel.deltaY);
    else if (wheel.deltaY != 0.0f)
        setValue (p, v + (wheel.deltaY > 0.0f ? 1.0f : -1.0f));
    end (p);
}

} // namespace kv_ui
