// The general synthesizer words every tooltip can fall back on.
#include "Tips.h"

namespace vrex
{

namespace
{
// First equal key wins; several keys of one word share a text.
const Tips::Entry g[] = {
    { "ATTACK", "How fast it fades in." },
    { "DECAY", "How fast it falls after the start." },
    { "SUSTAIN", "The level while you hold the key." },
    { "RELEASE", "How long it rings after you let go." },
    { "CUTOFF", "Bright or dark." },
    { "FREQ", "The frequency: pitch, or speed." },
    { "FREQUENCY", "The frequency: pitch, or speed." },
    { "RESONANCE", "The whistle at the cutoff." },
    { "RESO", "The whistle at the cutoff." },
    { "RES", "The whistle at the cutoff." },
    { "RATE", "Speed." },
    { "SPEED", "Speed." },
    { "AMOUNT", "How much." },
    { "AMT", "How much." },
    { "DEPTH", "How much." },
    { "LEVEL", "Loudness." },
    { "VOLUME", "Loudness." },
    { "PAN", "Left or right." },
    { "MIX", "Dry or wet, or the balance." },
    { "WAVE", "The waveform." },
    { "SHAPE", "The waveform's shape." },
    { "DEST", "Where it goes." },
    { "DESTINATION", "Where it goes." },
    { "SOURCE", "What moves it." },
    { "GLIDE", "Notes slide into each other." },
    { "PORTAMENTO", "Notes slide into each other." },
    { "DETUNE", "A little out of tune: wider, fatter." },
    { "FINE", "Fine tuning." },
    { "TUNE", "Tuning." },
    { "COARSE", "Tuning in semitones." },
    { "OCTAVE", "Octave up or down." },
    { "NOISE", "Hiss." },
    { "SYNC", "Locks to the tempo, or to the other oscillator." },
    { "TRACK", "High notes brighter (keyboard tracking)." },
    { "KB TRACK", "High notes brighter (keyboard tracking)." },
    { "KEYTRACK", "High notes brighter (keyboard tracking)." },
    { "VELOCITY", "Play harder: more of it." },
    { "VELO", "Play harder: more of it." },
    { "DRIVE", "Dirt." },
    { "PW", "Pulse width: hollow to thin." },
    { "PULSE WIDTH", "Pulse width: hollow to thin." },
    { "FEEDBACK", "How often it repeats." },
    { "TIME", "Time." },
    { "SWING", "Groove: every second step later." },
    { "TEMPO", "Speed." },
    { "BPM", "Speed." },
    { "SPREAD", "Wider in stereo." },
    { "WIDTH", "Stereo width." },
    { "GATE", "Note length." },
    { "LENGTH", "How many steps." },
    { "DELAY", "Echo, or a wait before it starts." },
    { "REVERB", "Room." },
    { "CHORUS", "Wider, shimmering." },
    { "HOLD", "Notes keep playing." },
    { "LATCH", "Notes keep playing after you let go." },
    { "UNISON", "All voices on one note: fat." },
    { "SUB", "An octave below." },
    { "RING", "Ring modulation: bells and metal." },
    { "ENV", "Envelope amount." },
    { "ENV AMT", "How much the envelope moves it." },
    { "MONO", "One note at a time." },
    { "LOOP", "Repeats like an LFO." },
};
static_assert (sizeof (g) / sizeof (g[0]) == 62, "the general table has 62 rows");
} // namespace

// The row count is fixed at 62 here, so a row added to or removed from the table stops the build
// until this count is changed to match.
juce::String Tips::generic (const juce::String& key)
{
    // Upper-cases the title and splits it at blanks. For example, "lfo-rate" becomes "LFO RATE",
    // which gives the words LFO and RATE. The pair "LFO RATE" has no row, so the last word alone,
    // RATE, gives "Speed.". For "env amt", the pair "ENV AMT" matches before AMT is ever tried.
    auto words = juce::StringArray::fromTokens (upperWithBlanks (key), " ", "");
    // Doubled or trailing separators leave empty tokens. Dropping them keeps words[n - 1] and
    // words[n - 2] real words.
    words.removeEmptyStrings();

    const int n = words.size();
    // Counted from the array itself, so it always equals the asserted row count.
    constexpr int rows = (int) (sizeof (g) / sizeof (g[0]));

    // The last words carry the meaning: "SWING AMOUNT" is an amount, "LFO RATE" a rate.
    if (n >= 2)
        if (auto text = lookup (g, rows, words[n - 2] + " " + words[n - 1]); text.isNotEmpty())
            return text;
    // Reached when there is one word or the last pair has no row. An unknown last word gives
    // lookup's empty result, so the title has no general explanation.
    if (n >= 1)
        return lookup (g, rows, words[n - 1]);
    // A title with no words after splitting, such as "" or "--", explains nothing.
    return {};
}

} // namespace vrex
