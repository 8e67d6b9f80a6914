/*
 * Handles the fader's mouse input and drawing. A left press that pressLeft accepts records the
 * cap's normalised position. Each drag then sets the held parameter from that start, less the
 * vertical drag divided by the travel. Paint draws a cap image at the bound parameter's position,
 * seeded from the name's hash and the component's x, so faders at different places draw different
 * caps.
 */
#include "Slider.h"

#include "art/Caps.h"
#include "kova_engine.h"

#include <cmath>

namespace kv_ui
{

Slider::Slider (ControlLinks linksToUse, std::function<int()> bindingToUse, juce::String controlName)
    : Control (std::move (linksToUse), std::move (bindingToUse), std::move (controlName), 0.04f),
      seed ((juce::uint32) name.hashCode() * 0x9E3779B1u)
{
}

void Slider::mouseDown (const juce::MouseEvent& e)
{
    if (pressLeft (e))
        start = position (held, links.params.value (held));
}

void Slider::mouseDrag (const juce::MouseEvent& e)
{
    if (rightClick || e.mods.isRightButtonDown() || held < 0)
        return;
    const float dy = (float) e.getDistanceFromDragStartY();
    // Dragging up gives a negative dy, which raises the cap. From a start of 0.25, a drag 102
    // units up gives 0.75; with shift the same drag adds only 0.1. The result is clamped to 0..1.
    const float n = juce::jlimit (0.0f, 1.0f, start - dy / (e.mods.isShiftDown() ? fineTravel : travel));
    float v = n * kv_param_max (held);
    // Choice parameters snap to whole steps as the cap moves.
    if (isChoice (held))
        v = std::round (v);
    setValue (held, v);
}

void Slider::paint (juce::Graphics& g)
{
    const int p = binding();
    const float y = capY (position (p, links.params.value (p)));
    const float w = (float) getWidth();
    // Lit as if it stood mid-travel, so the cached image serves every position.
    const auto image = kv_art::cap (seed + 13u * (juce::uint32) getX(), pixelScale (g),
                                    (float) getX() + w / 2.0f, (float) getY() + 120.0f);
    // The cap's centre sits at (26, 20) of its image, so this rectangle puts that centre at x = w
    // / 2 and at y.
    g.drawImage (image, { w / 2.0f - 26.0f, y - 20.0f, 52.0f, 44.0f });
}

// The context's pixel scale rounded up to a multiple of 0.5, from 1 to 4.
float Slider::pixelScale (juce::Graphics& g)
{
    const float physical = g.getInternalContext().getPhysicalPixelScaleFactor();
    // A physical scale of 1.3 gives ceil(2.6) / 2 = 1.5. A scale of 0.8 is raised to 1, and 5 is
    // lowered to 4.
    return juce::jlimit (1.0f, 4.0f, std::ceil (physical * 2.0f) / 2.0f);
}

} // namespace kv_ui
