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
    int parameter;      // parameter number; tone controls give tone A's
    Kind kind;
};

constexpr int toneStride = 97;  // parameter numbers from one tone to the next

constexpr std::array<const char*, KV_NTONES> toneGroups { "TONE A", "TONE B", "TONE C", "TONE D" };

constexpr std::array<RemoteControl, 8> toneControls { {
    { "Cutoff", 24, Kind::knob },       // CUTOFF FREQ
    { "Resonance", 25, Kind::knob },    // RESONANCE
    { "Env Depth", 27, Kind::knob },    // TVF ENV DEPTH
    { "Level", 39, Kind::knob },        // TVA LEVEL
    { "A Attack", 49, Kind::knob },     // A-ENV T1
    { "A Decay", 50, Kind::knob },      // A-ENV T2
    { "A Sustain", 55, Kind::knob },    // A-ENV LS
    { "A Release", 52, Kind::knob },    // A-ENV T4
} };

constexpr std::array<RemoteControl, 8> effectControls { {
    { "Distortion", 426, Kind::knob },  // DIST DRIVE
    { "Phaser", 432, Kind::knob },      // PHASER MIX
    { "Chorus", 450, Kind::knob },      // CHORUS LEVEL
    { "Delay", 452, Kind::knob },       // DELAY CENTER LVL
    { "Feedback", 457, Kind::knob },    // DELAY FEEDBACK
    { "Reverb", 463, Kind::knob },      // REVERB LEVEL
    { "Rev Time", 462, Kind::knob },    // REVERB TIME
    { "FX Balance", 413, Kind::knob },  // DRY/FX A:FX B
} };

constexpr std::array<RemoteControl, 4> performControls { {
    { "Portamento", 396, Kind::toggle },  // PORTAMENTO SW
    { "Solo", 400, Kind::toggle },        // SOLO SW
    { "Porta Time", 399, Kind::knob },    // PORTAMENTO TIME
    { "Level", 388, Kind::knob },         // PATCH LEVEL
} };

template <size_t N>
void addControls (vrex::remote::Remote& remote, const std::array<RemoteControl, N>& table,
                  const juce::String& group, int offset = 0)
{
    for (const auto& c : table)
        remote.addParam ("p" + juce::String (c.parameter + offset), c.label, group, c.kind);
}
} // namespace

void KvProcessor::setupRemote()
{
    for (int t = 0; t < KV_NTONES; ++t)
        addControls (remote, toneControls, toneGroups[(size_t) t], toneStride * t);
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
