#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vzoom
{

class Driver;

// A hotspot over a section's header strip: shows a magnifier while the mouse
// is over it and zooms to its section when clicked.
class Tab : public juce::Component
{
public:
    Tab (Driver& driver, int index, juce::Colour colour);

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

private:
    Driver* driver;
    int index;
    juce::Colour colour;
    bool hover = false;
};

} // namespace vzoom
