#include "LedC.h"

namespace kv_ui
{

LedC::LedC (std::function<float()> levelFunction) : level (std::move (levelFunction))
{
    setInterceptsMouseClicks (false, false);
}

void LedC::paint (juce::Graphics& g)
{
    paint (g, getLocalBounds().toFloat().getCentre(), radius, juce::jlimit (0.0f, 1.0f, last));
}

void LedC::paint (juce::Graphics& g, juce::Point<float> centre, float r, float level)
{
    const juce::Colour red (0xffff2f1f);
    const auto lens = juce::Rectangle<float> (2.0f * r, 2.0f * r).withCentre (centre);
    if (level > 0.0f)
    {
        g.setGradientFill ({ red.withAlpha (0.45f * level), centre, red.withAlpha (0.0f), centre.translated (3.0f * r, 0.0f), true });
        g.fillEllipse (lens.expanded (2.0f * r));
    }
    g.setColour (juce::Colour (0xff3a0d0a).interpolatedWith (red, level));
    g.fillEllipse (lens);
    g.setColour (juce::Colour (0x80000000));
    g.drawEllipse (lens, 0.6f);
}

} // namespace kv_ui
