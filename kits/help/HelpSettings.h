#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace vrex
{

// The help kit's per-user settings: "plovanikt/help.settings" under the home
// folder (the application-data folder on Windows). One object per process,
// shared by every editor, so a change in one help menu reaches all of them.
class HelpSettings
{
public:
    // The options the file is made with; a second reader of the same file
    // (another process, a test) opens it with these.
    static juce::PropertiesFile::Options options();

    // The shared file, made on first use and kept until the process exits.
    static juce::PropertiesFile& file();

    // The "tooltips" switch, read anew on every call; on when absent or unreadable.
    static bool tooltipsOn();

    // Flips "tooltips" and writes the file at once.
    static void toggleTooltips();
};

} // namespace vrex
