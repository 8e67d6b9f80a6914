// A small editor-like window for the kit's window tests: a content panel in a
// 2000 x 1100 design space with two zoomable sections, each holding a labelled
// pad that counts its clicks; composed tooltips, the help button and
// click-to-zoom, owned and laid out as an editor owns and lays them out.
#pragma once

#include "help/HelpButton.h"
#include "help/Tips.h"
#include "zoom/Driver.h"

namespace kit_test
{

// Counts the clicks that reach it.
struct Pad : juce::Component
{
    explicit Pad (juce::String text) : label (std::move (text)) {}
    void mouseDown (const juce::MouseEvent&) override { ++clicks; }
    void paint (juce::Graphics& g) override;

    juce::String label;
    int clicks = 0;
};

// The content: section backgrounds and headers, with a pad in each section.
struct Panel : Pad
{
    Panel();
    void paint (juce::Graphics& g) override;

    Pad cutoff { "Cutoff 2" };
    Pad swing { "Swing Amount" };
};

class KitHarness : public juce::Component
{
public:
    static constexpr float designW = 2000.0f, designH = 1100.0f;

    KitHarness();
    void resized() override;
    void paint (juce::Graphics& g) override;

    // The zoomable sections, in design units.
    static std::vector<vzoom::Target> sections();

    Panel panel;
    vzoom::Driver zoom { *this, panel, designW, designH, juce::Colour (0xffe8e8e4), juce::Colour (0xffff2f1f),
                         nullptr };
    vrex::Tips tips;
    vrex::HelpButton help { "rx-dano" };
};

} // namespace kit_test
