/*
 * Body of the harness window. Panel is sized to the design space, holds a pad in each section and
 * paints the section rectangles that sections() lists. KitHarness hands those same rectangles to
 * the zoom driver. It sizes itself after adding the help button, so resized() can place the button
 * and lay out the zoom. The tooltip finder reports the label of any Pad under the pointer.
 */
#include "kit_harness.h"

namespace kit_test
{

namespace
{
// Passed to tips with its count taken by std::size, so added entries are passed too.
const vrex::Tips::Entry harnessTips[] = {
    { "CUTOFF", "The filter's edge. Move it while you play." },
};
} // namespace

void Pad::paint (juce::Graphics& g)
{
    // An 8-pixel inset keeps the 4-pixel outline inside the component.
    const auto r = getLocalBounds().toFloat().reduced (8.0f);
    g.setColour (juce::Colour (0xff2a2d33));
    g.fillEllipse (r);
    g.setColour (juce::Colour (0xffe8e8e4));
    g.drawEllipse (r, 4.0f);
    g.setFont (juce::Font (28.0f, juce::Font::bold));
    g.drawText (label, getLocalBounds().withTrimmedTop (getHeight() - 40), juce::Justification::centred);
}

// Panel is itself a Pad with an empty label, so the finder reports an empty label for it.
Panel::Panel() : Pad ({})
{
    setSize ((int) KitHarness::designW, (int) KitHarness::designH);
    // In design units, inside the left section (x 60 to 960) and the right one (x 1040 to 1940).
    cutoff.setBounds (200, 600, 200, 200);
    swing.setBounds (1200, 600, 200, 200);
    addAndMakeVisible (cutoff);
    addAndMakeVisible (swing);
}

void Panel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff3b3f46));
    g.setFont (juce::Font (30.0f, juce::Font::bold));
    for (const auto& section : KitHarness::sections())
    {
        g.setColour (juce::Colour (0xff23262b));
        g.fillRect (section.area);
        g.setColour (juce::Colour (0xffc8553d));
        g.fillRect (section.tab);
        g.setColour (juce::Colours::white);
        g.drawText ("SECTION", section.tab.reduced (12.0f, 0.0f), juce::Justification::centredLeft);
    }
}

std::vector<vzoom::Target> KitHarness::sections()
{
    // Each target is an area and a header tab, inset 4 units and 40 tall, which Panel::paint
    // draws.
    return { { { 60, 420, 900, 640 }, { 64, 424, 892, 40 } },
             { { 1040, 420, 900, 640 }, { 1044, 424, 892, 40 } } };
}

KitHarness::KitHarness() : tips (this, {}, harnessTips, (int) std::size (harnessTips))
{
    addAndMakeVisible (panel);
    zoom.setTargets (sections());
    addAndMakeVisible (help);
    // setSize calls resized(), and help is already a child by then, so place has a parent to
    // measure.
    setSize (1000, 550);
    tips.finder = [] (juce::Component& c, juce::Point<int>) {
        vrex::Found found;
        if (auto* pad = dynamic_cast<Pad*> (&c))
            found.label = pad->label;
        return found;
    };
}

void KitHarness::resized()
{
    // In a 1000 x 550 window this gives 16 x 16 pixels at (187, 173).
    help.place (0.195f, -0.181f, 0.012f);
    zoom.layout();
}

void KitHarness::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff0a0a0b));
}

} // namespace kit_test
