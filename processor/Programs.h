#pragma once

#include <juce_core/juce_core.h>

/** MASTER TUNE, VOLUME and EDIT TONE: settings of the instrument rather than
    of a patch, which a program change leaves alone. */
bool isGlobalParam (int index);

/** The label of a program: "I-01" to "I-60" for the factory patches, "U-01"
    onward for the user patches (two digits at least). */
juce::String patchNumber (int program);
