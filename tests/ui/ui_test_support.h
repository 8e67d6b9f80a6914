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

    KvProcessor proc;
    HostView host;
    std::unique_ptr<KvEditor> editor;
};

// Saves an image as build/tests/ui/artefacts/name.png.
juce::File saveArtefact (const juce::Image& image, const juce::String& name);

} // namespace ui_test
