// A processor with its panel, for tests that read what the LCD shows, and a
// reader that turns the LCD's dots back into text.
#pragma once

#include "KvProcessor.h"
#include "Lcd.h"
#include "Panel.h"

#include <memory>

namespace lcd_test
{

/** A processor and a panel on it. The LCD's clock stands still at `now`
    until a test moves it; the panel's poll never runs (no message loop). */
struct PanelRig
{
    PanelRig();

    kv_ui::Lcd& lcd() { return panel->lcd; }

    /** Composes the screen as the poll would at `now`. */
    bool refreshAt (juce::uint32 at);

    KvProcessor proc;
    std::unique_ptr<kv_ui::Panel> panel;
    juce::uint32 now = 100000;
};

/** A mouse event on a component (the LCD, a knob) at a point of it. */
juce::MouseEvent mouseAt (juce::Component&, juce::Point<float> position,
                          juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier);

/** The centre of dot (x, y) in the LCD's component coordinates. */
juce::Point<float> dotCentre (const kv_ui::Lcd&, int x, int y);

/** The characters at dot (x, y): each cell of 6 x 8 dots (12 x 16 at size 2)
    matched against the font, "#" for a cell that is no glyph. */
juce::String readText (const kv_ui::Lcd&, int x, int y, int count, bool inverse = false, int size = 1);

/** The text right-aligned on row y (ending at column 238), read back. */
juce::String readRight (const kv_ui::Lcd&, int y, int count, bool inverse = false);

/** How many dots are on in the rectangle from (x0, y0) to (x1, y1). */
int litDots (const kv_ui::Lcd&, int x0, int y0, int x1, int y1);

} // namespace lcd_test
