#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "kova_params.h"

#include <cstdint>
#include <functional>

class KvProcessor;
class ParamFace;

namespace kv_ui
{

class LcdMenu;

/** What the LCD asks of the panel it sits in. */
struct LcdLinks
{
    std::function<void()> choosePatch;       // a tap on the play screen's patch zone
    std::function<void (int)> showHostMenu;  // a right press on a parameter
    std::function<bool()> naming;            // WRITE's name entry is open
    float lightX = 0.0f;                     // the panel's light across the design, for the glass
};

/** The seven effect switches tagged on the play screen, in order. */
struct FxTag
{
    int param;
    const char* tag;
};
inline constexpr FxTag LCD_FX_P[] = {
    { KV_P_DIST_SW, "DS" }, { KV_P_PHASER_SW, "PH" }, { KV_P_SPECTRUM_SW, "SP" }, { KV_P_ENHANCER_SW, "EH" },
    { KV_P_CHORUS_SW, "CH" }, { KV_P_DELAY_SW, "DL" }, { KV_P_REVERB_SW, "RV" },
};

/** The panel's 240 x 64 dot LCD, showing the programs and parameters
    through its menu. Every poll the panel calls refresh(), which composes
    the current screen into the dot buffer and renders the dots into
    an image only when they changed; paint() lays that image under a backlit
    glass. The image has the physical pixel size of the dot area, so each dot
    is a sharp block with its gap at any zoom. */
class Lcd : public juce::Component
{
public:
    static constexpr int DW = 240;
    static constexpr int DH = 64;

    Lcd (KvProcessor& processor, LcdMenu& menu, LcdLinks links);
    ~Lcd() override;

    /** Draws s with its top-left corner at dot (x, y), size 1 or 2 (each
        glyph dot a size x size block). Inverse text cuts the glyphs out of
        solid cells. Characters outside 32..126 show as "?"; what runs past an
        edge is cut off, nothing wraps. */
    void text (int x, int y, const juce::String& s, bool inverse, int size);

    /** Sets the dots of a rectangle, clipped to the display, to v. */
    void fill (int x, int y, int w, int h, uint8_t v);

    /** Composes the current screen and renders the image when the dots
        changed; true when there is a new image to paint. */
    bool refresh();

    /** The dot under a position of the component, not clamped: the bezel
        gives dots outside 0..239 and 0..63. */
    juce::Point<int> dotAt (juce::Point<float> position) const;

    /** Sets parameter p to v inside a host gesture of its own and marks it
        as touched, as a tap on the LCD does. */
    void setParam (int p, float v);

    // Touch: the zones of the play screen, the rows and title of the edit
    // pages, dragging a row up and down, the wheel.
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    void paint (juce::Graphics&) override;

    KvProcessor& proc;
    ParamFace& params;
    LcdMenu& menu;
    LcdLinks links;
    uint8_t dots[DW * DH] = {};
    uint8_t shown[DW * DH] = {};
    juce::Image image;
    int imgW = 960;
    int imgH = 256;
    int dragRow = -1;
    int dragParam = -1;
    float dragY = 0.0f;
    float dragStart = 0.0f;

    /** The millisecond counter that times messages and the parameter screen;
        the menu's stamps come from the same counter. */
    std::function<juce::uint32()> clock = [] { return juce::Time::getMillisecondCounter(); };

private:
    void compose();
    void render();
    void block (int x, int y, int size, uint8_t v);
    void touchPlayScreen (juce::Point<int> dot, bool right, bool shift);
    void touchEditPage (const juce::MouseEvent&, juce::Point<int> dot, bool right);
    void stepParam (int p, bool right, bool shift);
    void endDrag();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lcd)
};

} // namespace kv_ui
