#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace vrex
{

// The small round "?" on an editor's face. Its menu opens the product's manual
// in the web browser and switches the composed tooltips on or off.
class HelpButton : public juce::Component, public juce::SettableTooltipClient
{
public:
    // Opens an address in the user's web browser; tests hand in their own.
    using Launcher = std::function<void (const juce::URL&)>;

    // The manual's address: the maker's manual site, the page name and a closing "/".
    static juce::URL manualUrl (const juce::String& page);

    // What a menu choice does: 1 opens the manual of page, 2 flips the
    // "tooltips" switch and writes it at once, anything else does nothing.
    static void act (int menuResult, const juce::String& page, const Launcher& launch);

    explicit HelpButton (juce::String page);
    ~HelpButton() override = default;

    // Centre at (x × W, y × H) of the parent, or at (x × W, -y × W) when y is
    // negative, with a side of size × W but at least 16 pixels.
    void place (float x, float y, float size);

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

    Launcher launch; // the browser by default

private:
    juce::String page;
    bool hover = false;
};

} // namespace vrex
