// What the phone shows first: the tone, effect and performance controls on
// the built-in pages, the one command without a parameter, and the program
// buttons. Every other parameter reaches the phone as an extra control.
#include "KvProcessor.h"

#include <array>

namespace
{
using vrex::remote::Kind;

struct RemoteControl
{
    const char* label;
    int parameter;      // parameter number; tone controls give the row of a tone's block
    Kind kind;
};

constexpr std::array<const char*, KV_NTONES> toneGroups { "TONE A", "TONE B", "TONE C", "TONE D" };

constexpr std::array<RemoteControl, 8> toneControls { {
    { "Cutoff", KV_TP_CUTOFF, Kind::knob },
    { "Resonance", KV_TP_RESONANCE, Kind::knob },
    { "Env Depth", KV_TP_FENV_DEPTH, Kind::knob },
    { "Level", KV_TP_TVA_LEVEL, Kind::knob },
    { "A Attack", KV_TP_AENV_T1, Kind::knob },
    { "A Decay", KV_TP_AENV_T2, Kind::knob },
    { "A Sustain", KV_TP_AENV_LS, Kind::knob },
    { "A Release", KV_TP_AENV_T4, Kind::knob },
} };

constexpr std::array<RemoteControl, 8> effectControls { {
    { "Distortion", KV_P_DIST_DRIVE, Kind::knob },
    { "Phaser", KV_P_PHASER_MIX, Kind::knob },
    { "Chorus", KV_P_CHORUS_LEVEL, Kind::knob },
    { "Delay", KV_P_DELAY_CENTER_LVL, Kind::knob },
    { "Feedback", KV_P_DELAY_FEEDBACK, Kind::knob },
    { "Reverb", KV_P_REVERB_LEVEL, Kind::knob },
    { "Rev Time", KV_P_REVERB_TIME, Kind::knob },
    { "FX Balance", KV_P_FX_BALANCE, Kind::knob },
} };

constexpr std::array<RemoteControl, 4> performControls { {
    { "Portamento", KV_P_PORTA_SW, Kind::toggle },
    { "Solo", KV_P_SOLO_SW, Kind::toggle },
    { "Porta Time", KV_P_PORTA_TIME, Kind::knob },
    { "Level", KV_P_PATCH_LEVEL, Kind::knob },
} };

// Adds a table's controls to a group; a tone's controls name rows of its
// block, which starts at parameter number `first`.
template <size_t N>
void addControls (vrex::remote::Remote& remote, const std::array<RemoteControl, N>& table,
                  const juce::String& group, int first = 0)
{
    for (const auto& c : table)
        remote.addParam ("p" + juce::String (first + c.parameter), c.label, group, c.kind);
}
} // namespace

void KvProcessor::setupRemote()
{
    for (int t = 0; t < KV_NTONES; ++t)
        addControls (remote, toneControls, toneGroups[(size_t) t], kv_tone_param_number (t, 0));
    addControls (remote, effectControls, "FX");
    addControls (remote, performControls, "PERFORM");
    remote.addAction ("alloff", "All Off", "PERFORM", [this] { allOffRequest.exchange (1); });

    // The phone's program buttons wrap from the last program to the first and
    // back; a current program beyond the list (user patches vanished) counts
    // as the last one.
    remote.presetStep = [this] (int step)
    {
        const int n = getNumPrograms();
        if (n < 1)
            return;
        const int c = juce::jlimit (0, n - 1, currentProgram);
        setCurrentProgram ((n + step + c) % n);
    };
    remote.presetName = [this] { return getProgramName (currentProgram); };

    remote.finishSetup();
}
