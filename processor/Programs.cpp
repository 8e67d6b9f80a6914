/*
 * Helpers for the program list: which parameters a program change leaves alone, and a program's
 * short label.
 */
#include "Programs.h"

#include "kova_engine.h"

bool isGlobalParam (int index)
{
    return index == KV_P_MASTER_TUNE || index == KV_P_VOLUME || index == KV_P_EDIT_TONE;
}

juce::String patchNumber (int program)
{
    const bool factory = program < KV_NPRESETS;
    // With 60 factory patches, program 4 is "I-05" and program 60 is "U-01".
    const int number = (factory ? program : program - KV_NPRESETS) + 1;
    return (factory ? "I-" : "U-") + juce::String (number).paddedLeft ('0', 2);
}
