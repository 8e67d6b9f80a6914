/*
 * Input and display helpers for the kit tests, all run on the message thread that the test itself
 * occupies. showOnScreen must come first: mouse and key input go straight to the window's peer,
 * which exists only once the component is on the desktop. Each mouse event also moves the real
 * pointer and sets the current modifier keys. Its timestamp is drawn from one shared counter that
 * only ever rises. click and showOnScreen pump the queue afterwards so timers and async calls
 * triggered by the input get to run.
 */
#include "kit_test_support.h"

#include "../juce/MessagePump.h"

namespace kit_test
{

bool pumpUntil (const std::function<bool()>& done, int ms)
{
    return juce_test::pumpUntil (done, ms);
}

void pump (int ms)
{
    pumpUntil ([] { return false; }, ms);
}

void showOnScreen (juce::Component& top)
{
    top.setTopLeftPosition (40, 40);
    top.addToDesktop (0);
    top.setVisible (true);
    top.toFront (true);
    // Waits at most 2 s and ignores whether the window came up, then pumps 100 ms more.
    pumpUntil ([&top] { return top.isShowing() && juce::Process::isForegroundProcess(); }, 2000);
    pump (100);
}

namespace
{
// Shared by every event sent, so timestamps only rise.
juce::int64 eventTime = 0;

void send (juce::Component& top, juce::Point<float> at, juce::ModifierKeys mods)
{
    // Keep the real pointer where the event says: the tooltip window asks the
    // window system where the mouse is.
    juce::Desktop::setMousePosition (top.localPointToGlobal (at).roundToInt());
    // Each event is stamped at least 50 ms after the previous one, even when they are sent within
    // the same millisecond.
    eventTime = juce::jmax (eventTime + 50, juce::Time::currentTimeMillis());
    // Code that reads the current modifiers sees the same buttons as the event.
    juce::ModifierKeys::currentModifiers = mods;
    // getPeer is used unchecked, so top must already be on the desktop.
    top.getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, mods,
                                     juce::MouseInputSource::defaultPressure,
                                     juce::MouseInputSource::defaultOrientation, eventTime);
}
} // namespace

void moveMouse (juce::Component& top, juce::Point<float> at)
{
    send (top, at, {});
}

void pressMouse (juce::Component& top, juce::Point<float> at, juce::ModifierKeys buttons)
{
    send (top, at, buttons);
}

void releaseMouse (juce::Component& top, juce::Point<float> at)
{
    send (top, at, {});
}

void click (juce::Component& top, juce::Point<float> at, juce::ModifierKeys buttons)
{
    moveMouse (top, at);
    pressMouse (top, at, buttons);
    releaseMouse (top, at);
    // Lets the work the click posted run before the caller checks it.
    pump (20);
}

bool pressKey (juce::Component& top, const juce::KeyPress& key)
{
    // Returns whether the peer handled the key.
    return top.getPeer()->handleKeyPress (key);
}

juce::File saveSnapshot (juce::Component& top, const juce::String& name)
{
    const auto dir = juce::File (KIT_ARTEFACT_DIR);
    dir.createDirectory();
    const auto file = dir.getChildFile (name + ".png");
    // JUCE's FileOutputStream appends to an existing file, so the old snapshot is deleted first.
    file.deleteFile();

    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (top.createComponentSnapshot (top.getLocalBounds()), out);
    return file;
}

} // namespace kit_test
