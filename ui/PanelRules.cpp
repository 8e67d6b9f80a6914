// What the panel's buttons do and what their LEDs and lamps show: each rule a
// function the layout hands to the control it builds.
#include "Panel.h"

#include "KvProcessor.h"

#include <cmath>

namespace kv_ui
{

float Panel::lit (bool on)
{
    return on ? 1.0f : 0.0f;
}

std::function<int()> Panel::toneSwitch (int t)
{
    return fixedParam (kv_tone_param_number (t, KV_TP_TONE_SW));
}

std::function<void()> Panel::rackAction (RackAction action, int arg)
{
    switch (action)
    {
        case RackAction::palette:    return [this] { if (onPalette) onPalette(); };
        case RackAction::phone:      return [this] { if (onPhone) onPhone(); };
        case RackAction::mode:       return [this, arg] { menu.setMode (arg); };
        case RackAction::importSyx:  return [this] { chooseSyx(); };
        case RackAction::write:      return [this] { startWrite(); };
        case RackAction::selectTone: return setEditTone (arg, true);
        case RackAction::toneSwitch: return toggleParam (toneSwitch (arg));
        case RackAction::page:       return [this, arg] { menu.pageStep (arg); };
        case RackAction::cursor:     return [this, arg] { menu.cursorStep (arg); };
        case RackAction::value:      return [this, arg] { menu.valueStep (arg, 0.0f); };
    }
    return [] {};
}

std::function<float()> Panel::rackLed (RackLed led, int arg)
{
    switch (led)
    {
        case RackLed::palette:    return [this] { return lit (proc.palette.load()); };
        case RackLed::phone:      return [this] { return lit (phoneRunning && phoneRunning()); };
        case RackLed::mode:       return modeIs (arg);
        case RackLed::nameEntry:  return nameEntryBlink();
        case RackLed::editedTone: return editedToneIs (arg);
        case RackLed::toneSwitch: return paramOn (toneSwitch (arg));
        case RackLed::none:       break;
    }
    return {};
}

// The MIDI lamp: lit for a poll after any note came in.
std::function<float()> Panel::noteActivity()
{
    return [this] { return lit (proc.noteActivity.exchange (0) != 0); };
}

std::function<void()> Panel::toggleParam (std::function<int()> p)
{
    return [this, p] {
        const int q = p();
        paramFace.setInGesture (q, paramFace.value (q) > 0.5f ? 0.0f : 1.0f);
        menu.touch (q);
    };
}

std::function<float()> Panel::paramOn (std::function<int()> p)
{
    return [this, p] { return lit (paramFace.value (p()) > 0.5f); };
}

// The edit-tone buttons change EDIT TONE without a host gesture.
std::function<void()> Panel::setEditTone (int t, bool fromSelect)
{
    return [this, t, fromSelect] {
        paramFace.set (KV_P_EDIT_TONE, (float) t);
        if (fromSelect)
        {
            menu.lastParam = -1;
            repaintLcd();
        }
    };
}

// Sets a choice of the edited tone to one step: the filter type buttons.
std::function<void()> Panel::setToneChoice (int row, int step)
{
    return [this, row, step] {
        const int p = toneParam (row)();
        paramFace.setInGesture (p, (float) step);
        menu.touch (p);
    };
}

std::function<float()> Panel::toneChoiceIs (int row, int step)
{
    return [this, row, step] { return lit (std::lroundf (paramFace.value (toneParam (row)())) == step); };
}

// The WAVE button: the edited tone's LFO waveform one step on, CHS back to TRI.
std::function<void()> Panel::stepLfoWave (int row)
{
    return [this, row] {
        const int p = toneParam (row)();
        paramFace.setInGesture (p, (float) ((std::lroundf (paramFace.value (p)) + 1) % lfoWaveCount));
        menu.touch (p);
    };
}

std::function<float()> Panel::modeIs (int m)
{
    return [this, m] { return lit (menu.mode == m); };
}

std::function<float()> Panel::editedToneIs (int t)
{
    return [this, t] { return lit (tone() == t); };
}

// WRITE blinks four times a second while its name entry is open.
std::function<float()> Panel::nameEntryBlink()
{
    return [this] {
        return lit (naming() && std::fmod (juce::Time::getMillisecondCounter() * 0.004, 1.0) < 0.5);
    };
}

} // namespace kv_ui
