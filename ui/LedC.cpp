/*
 * Draws a red panel lamp centred in its bounds at the level Panel's poll last stored, clamped to 0
 * to 1; it takes no clicks.
 */
#include "LedC.h"

#include "Button.h"
#include "art/Pieces.h"

namespace kv_ui
{

LedC::LedC (std::function<float()> levelFunction) : level (std::move (levelFunction))
{
    setInterceptsMouseClicks (false, false);
}

void LedC::paint (juce::Graphics& g)
{
    kv_art::led (g, getLocalBounds().toFloat().getCentre(), radius, juce::Colour (Button::lampRed), juce::jlimit (0.0f, 1.0f, last));
}

} // namespace kv_ui
