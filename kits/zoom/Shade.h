#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vzoom
{

class Driver;

// The overlay of a zoomed view: dims everything but the zoomed section, lets
// clicks on the section through to the content, and zooms out on a click
// anywhere else (the round close box included) or on Escape.
class Shade : public juce::Component
{
public:
    Shade (Driver& driver, juce::Colour closeColour);

    // The zoomed region as it currently appears, in the host's coordinates.
    void setHighlight (juce::Rectangle<float> region);
    juce::Rectangle<float> getHighlight() const { return highlight; }

    // The close box, straddling the highlight's top-right corner but kept
    // 2 pixels inside the shade.
    juce::Rectangle<float> closeBounds() const;

    void mouseMove (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent&) override;
    bool hitTest (int x, int y) override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;

private:
    juce::Rectangle<float> highlight;
    Driver* driver;
    juce::Colour closeColour;
};

} // namespace vzoom
