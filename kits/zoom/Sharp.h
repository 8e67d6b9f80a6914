#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <functional>

namespace vzoom
{

// A rendering hint for content that wants to draw the zoomed section at full
// resolution. The content owns it and the zoom driver keeps it current; the
// driver drops image whenever region or scale change.
struct Sharp
{
    juce::Rectangle<float> region; // in content units; empty when zoomed out
    float scale = 1.0f;            // zoom relative to the unzoomed view, at least 1
    bool animating = false;        // a zoom animation is running: render cheaply
    juce::Image image;             // the content's cached rendering of region
    std::uint32_t rendered = 0;    // the content's count of renders into image
    std::function<void()> repaint; // repaints the content; set by the driver
};

} // namespace vzoom
