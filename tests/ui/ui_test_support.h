// Shared support of the front panel tests: a processor with its editor on
// screen, mouse input delivered through the window's peer as the window
// system would, a host's view of parameter gestures, and snapshots.
#pragma once

#include "KvEditor.h"
#include "KvProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <map>
#include <memory>

namespace ui_test
{

// Runs the message loop for ms milliseconds, or until done() holds.
void pump (int ms);
bool pumpUntil (const std::function<bool()>& done, int ms);

// What a host hears of the parameters: begin and end of each change gesture
// and every value change, per parameter index.
struct HostView : juce::AudioProcessorListener
{
    std::map<int, int> begins, ends, changes;
    juce::String order; // "b12 c12 e12 ..." in the order the events came

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override;
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override;
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override;
    void clear();
};

// A processor and its editor at a given scale, shown as a window of its own.
struct Editor
{
    explicit Editor (float scale = 1.0f, bool palette = true);
    ~Editor();

    // The panel's design point p in the editor's coordinates.
    juce::Point<float> at (juce::Point<float> p) const;
    juce::Point<float> centreOf (const juce::Component& child) const;

    // Mouse input at editor coordinates, as the window system delivers it.
    void move (juce::Point<float> p, juce::ModifierKeys mods = {});
    void press (juce::Point<float> p, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier);
    void drag (juce::Point<float> from, juce::Point<float> to, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier,
               int steps = 8);
    void release (juce::Point<float> p, juce::ModifierKeys mods = {});
    void click (juce::Point<float> p, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier);
    void doubleClick (juce::Point<float> p);
    void wheel (juce::Point<float> p, float deltaY);

    // A design-unit drag of a panel control by (0, dy) from its centre.
    void dragControl (const juce::Component& control, float dy, juce::ModifierKeys extra = {});

    kv_ui::Panel& panel() { return editor->panel; }

    // The knob or fader bound to parameter p now, and the button named name.
    kv_ui::Control& control (int p);
    kv_ui::Button& button (const juce::String& name);

    // True once every button LED within the window has been drawn.
    bool ledsInViewPainted() const;

    KvProcessor proc;
    HostView host;
    std::unique_ptr<KvEditor> editor;
};

// Saves an image as build/tests/ui/artefacts/name.png.
juce::File saveArtefact (const juce::Image& image, const juce::String& name);

// Runs a command to its end (at most 30 s) and returns what it printed.
juce::String run (const juce::StringArray& command);

// The frame of the top window of that title on the screen; empty when none.
juce::Rectangle<int> windowFrame (const juce::String& title);

// The standalone program (KOVA_STANDALONE) started in a home folder of its
// own, whose settings hold the given scale and palette switch, and its window
// on the screen. The program runs through `sh -c`, so a test may set up its
// process first (prefix: shell commands run before the program starts).
struct Standalone
{
    explicit Standalone (float scale, bool palette = true, const juce::String& prefix = {});
    ~Standalone();

    // The "KOVA" window's frame from the window system's tree of windows,
    // read again before every click and screenshot: the window may move or
    // grow after it first appeared.
    bool findWindow();

    // Where the panel's design point p lies on the screen at scale 1: the
    // editor sits at the bottom of the frame, inside a thin border.
    juce::Point<int> onScreen (juce::Point<float> p) const;

    // A screenshot, kept as an artefact, once the window held still while it
    // was taken and the screen shows what ready() looks for (at once without
    // it), or the last one taken when 60 s pass without it: the first paint
    // takes its time on a busy machine. `frame` is the window's frame in it.
    juce::Image screenshot (const juce::String& name, const std::function<bool (const juce::Image&)>& ready = {});

    // How many of the LCD's dots in rows from .. to-1, read at their centres
    // from a screenshot, differ from what `expected` has composed.
    int lcdDotsDiffering (const juce::Image& shot, const kv_ui::Lcd& expected, int from, int to) const;

    // Real input through the X server (xdotool): a click at a design point,
    // typed text and named keys.
    void click (juce::Point<float> p);
    void type (const juce::String& text);
    void key (const juce::String& name);

    const float scale;
    const bool palette;
    juce::TemporaryFile homeFolder;
    juce::File home { homeFolder.getFile() };
    juce::ChildProcess program;
    juce::Rectangle<int> frame;
};

} // namespace ui_test
