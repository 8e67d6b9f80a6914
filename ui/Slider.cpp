#include "Slider.h"

#include "KvProcessor.h"
#include "Panel.h"

#include <cmath>

namespace kv_ui
{

Slider::Slider (Panel& owner, std::function<int()> bindingToUse, juce::String controlName)
    : Control (owner, std::move (bindingToUse), std::move (controlName), 0.04f),
      seed ((juce::uint32) name.hashCode() * 0x9E3779B1u)
{
}

void Slider::mouseDown (const juce::MouseEvent& e)
{
    if (pressLeft (e))
        start = position (held, panel->proc.value (held));
}

void Slider::mouseDrag (const juce::MouseEvent& e)
{
    if (rightClick || e.mods.isRightButtonDown() || held < 0)
        return;
    const float dy = (float) e.getDistanceFromDragStartY();
    const float n = juce::jlimit (0.0f, 1.0f, start - dy / (e.mods.isShiftDown() ? fineTravel : travel));
    float v = n * kv_param_max (held);
    if (isChoice (held))
        v = std::round (v);
    setValue (held, v);
}

void Slider::paint (juce::Graphics& g)
{
    const int p = binding();
    const float y = capY (position (p, panel->proc.value (p)));
    const juce::Rectangle<float> cap ((float) getWidth() / 2.0f - 26.0f, y - 20.0f, 52.0f, 44.0f);
    g.setGradientFill ({ juce::Colour (0xff5a5d62), cap.getX(), cap.getY(),
                         juce::Colour (0xff232427), cap.getX(), cap.getBottom(), false });
    g.fillRoundedRectangle (cap.reduced (1.0f), 4.0f);
    g.setColour (juce::Colour (0xffe9e6df));
    g.fillRect (cap.getX() + 6.0f, y + 1.0f, 40.0f, 2.0f);
}

} // namespace kv_ui
