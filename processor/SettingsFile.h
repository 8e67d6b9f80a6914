#pragma once

#include <juce_core/juce_core.h>

/** settings.xml in the user folder (nothing is created here). */
juce::File settingsFile();

/** The editor settings every new processor starts from: one element (root
    "RXDANOSETTINGS" when first made) with "uiScale" and "palette". Readers
    ignore the root's name; each saver keeps every other attribute and child
    the file has, so the two savers never undo each other. */
class SettingsFile
{
public:
    static constexpr float minScale = 0.4f;
    static constexpr float maxScale = 1.5f;

    /** "uiScale" clamped to minScale..maxScale; -1 when the file does not
        parse or has no usable value. */
    static float lastScale();
    /** "palette" read as a flag; true when the file does not parse or has no
        such attribute. */
    static bool lastPalette();

    /** Store the scale (clamped) or the palette switch. A file that cannot be
        written is left as it was; a non-finite scale is not stored. */
    static void saveScale (float scale);
    static void savePalette (bool shown);
};
