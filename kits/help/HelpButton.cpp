/*
 * Builds the manual's address from a fixed base and the page name, draws a round "?" disc that
 * brightens under the mouse, and on a click released inside opens a two-item menu. The static act
 * carries out the choice, so tests can drive it with their own launcher and no menu.
 */
#include "HelpButton.h"

#include "HelpSettings.h"

namespace vrex
{

namespace
{
// Every product of the maker keeps its manual in a folder of its own below this.
constexpr const char* manualBase = "https://manuals.plovanikt.com/manuals/";

// Menu item ids start at 1 because a dismissed popup menu reports 0, which act ignores.
constexpr int openManual = 1, switchTooltips = 2;

const juce::Colour discFill { 0xff0b1012 };
const juce::Colour cyan { 0xff00f6ff };
constexpr float smallestSide = 16.0f;
} // namespace

juce::URL HelpButton::manualUrl (const juce::String& page)
{
    return juce::URL (juce::String (manualBase) + page + "/");
}

void HelpButton::act (int menuResult, const juce::String& page, const Launcher& launch)
{
    // An empty launcher opens nothing, so a choice of 1 then does nothing.
    if (menuResult == openManual && launch)
        launch (manualUrl (page));
    else if (menuResult == switchTooltips)
        HelpSettings::toggleTooltips();
}

HelpButton::HelpButton (juce::String pageName)
    : launch ([] (const juce::URL& url) { url.launchInDefaultBrowser(); }), page (std::move (pageName))
{
    setTooltip ("HELP\nThe manual, and tooltips on / off.");
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setTitle ("Help");
    setDescription ("The manual, and tooltips on or off");
}

void HelpButton::place (float x, float y, float size)
{
    auto* parent = getParentComponent();
    if (parent == nullptr)
        return;

    const auto w = (float) parent->getWidth();
    // With a parent 400 wide and size 0.05 the side is 20 px; with a parent 200 wide it would be
    // 10, so the 16 px floor applies.
    const auto side = juce::jmax (w * size, smallestSide);
    const auto cx = w * x;
    // A negative y is measured in widths, for faces whose height follows their width.
    const auto cy = y < 0.0f ? -y * w : y * (float) parent->getHeight();

    setBounds (juce::roundToInt (cx - side / 2), juce::roundToInt (cy - side / 2),
               juce::roundToInt (side), juce::roundToInt (side));
    // Raises it above its siblings without taking keyboard focus.
    toFront (false);
}

void HelpButton::mouseEnter (const juce::MouseEvent&)
{
    hover = true;
    repaint();
}

void HelpButton::mouseExit (const juce::MouseEvent&)
{
    hover = false;
    repaint();
}

void HelpButton::mouseUp (const juce::MouseEvent& event)
{
    // A press dragged off the button and released outside it opens no menu.
    if (! getLocalBounds().contains (event.getPosition()))
        return;

    juce::PopupMenu menu;
    menu.addItem (openManual, "Open the manual");
    menu.addItem (switchTooltips, "Tooltips", true, HelpSettings::tooltipsOn());

    // The menu may outlive the button: the callback keeps its own copies.
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (this),
                        [page = page, launch = launch] (int result) { act (result, page, launch); });
}

void HelpButton::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    // Insets the disc by 2 px so the 1.2 px ring stays inside the bounds; the clamp keeps the
    // diameter from going negative on tiny bounds.
    const auto d = juce::jmax (juce::jmin (w - 2.0f, h - 2.0f), 0.0f);
    const auto disc = juce::Rectangle<float> (d, d).withCentre ({ w / 2, h / 2 });
    const auto ink = cyan.withAlpha (hover ? 1.0f : 0.75f);

    g.setColour (discFill.withAlpha (hover ? 1.0f : 0.85f));
    g.fillEllipse (disc);

    g.setColour (ink);
    g.drawEllipse (disc.reduced (0.6f), 1.2f);

    g.setFont (juce::Font (0.68f * d, juce::Font::bold));
    g.drawText ("?", disc.translated (0.0f, -0.3f), juce::Justification::centred, false);
}

} // namespace vrex
