#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace vrex::remote
{
/** How the phone shows a control. The numbers and names are the wire format. */
enum class Kind
{
    knob = 0,   // rotary knob
    fader,      // vertical fader
    hfader,     // full-width horizontal fader
    toggle,     // on/off button
    choice,     // segment buttons or stepper
    trigger,    // push button that sends an action
    pad,        // large push button that sends an action
    hold        // sets 1 while held, 0 on release
};

/** The wire name of a kind; any value outside the eight kinds gives "knob". */
const char* kindName (Kind kind);

/** The kind of an exact, case-sensitive wire name; nothing for any other text. */
std::optional<Kind> kindFromName (const juce::String& name);
} // namespace vrex::remote
