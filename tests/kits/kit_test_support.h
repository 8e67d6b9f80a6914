// Helpers shared by the help and zoom kit tests: a message pump, mouse and key
// input delivered through a window's peer, and snapshots.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace kit_test
{

// Runs the message loop for ms milliseconds: timers, repaints, async calls.
void pump (int ms);

// Runs the message loop until done() holds or ms milliseconds have passed.
bool pumpUntil (const std::function<bool()>& done, int ms);

// Puts top on the desktop as a window of its own and gives it the focus.
void showOnScreen (juce::Component& top);

// Mouse and key input as the window system delivers it, at a point of top.
void moveMouse (juce::Component& top, juce::Point<float> at);
void pressMouse (juce::Component& top, juce::Point<float> at, juce::ModifierKeys buttons);
void releaseMouse (juce::Component& top, juce::Point<float> at);
void click (juce::Component& top, juce::Point<float> at,
            juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier);
bool pressKey (juce::Component& top, const juce::KeyPress& key);

// Saves what top shows, children included, as a PNG in the test artefacts folder.
juce::File saveSnapshot (juce::Component& top, const juce::String& name);

} // namespace kit_test
