#pragma once

#include <juce_core/juce_core.h>

#include "Page.h"

#include <functional>
#include <vector>

class ParamFace;

namespace kv_ui
{

/** The LCD's menu: the mode, each mode's page and cursor, the parameter
    touched last and the last message, with the navigation that the panel's
    buttons, its dial and the LCD share. A mode keeps its page and cursor
    while another is shown. */
class LcdMenu
{
public:
    enum Mode : int { PLAY = 0, EDIT = 1, COMMON = 2, EFX = 3 };

    /** stepProgram moves the current program by whole steps, as the value
        controls do in play mode; changed asks for the LCD to be redrawn. */
    LcdMenu (ParamFace& params, std::function<void (int)> stepProgram, std::function<void()> changed);

    /** The edit pages of a mode (one empty page for PLAY), and the page of
        the current mode at its stored index, clamped to the mode's pages.
        The tables are built once: the reference stays valid for good. */
    static std::vector<Page> pages (Mode m);
    const Page& currentPage() const;

    void setMode (int m);
    int cursorParam() const;
    void valueStep (int steps, float fine);
    void pageStep (int d);
    void cursorStep (int d);

    /** Marks p as last touched, so that the LCD shows it for a while. */
    void touch (int p);

    /** Shows text on the LCD for a while, before anything else. */
    void showMessage (const juce::String& text);

    Mode mode = PLAY;
    int page[4] = {};
    int cursor[4] = {};
    int lastParam = -1;
    juce::uint32 lastTime = 0;
    juce::String message;
    juce::uint32 messageTime = 0;

private:
    ParamFace& params;
    std::function<void (int)> stepProgram;
    std::function<void()> changed;
};

} // namespace kv_ui
