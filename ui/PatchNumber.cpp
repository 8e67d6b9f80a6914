/*
 * Formats a program index as its panel label, numbered from one within the factory or user bank.
 */
#include "PatchNumber.h"

#include "KvProcessor.h"

juce::String patchNumber (KvProcessor&, int index)
{
    const bool factory = index < KV_NPRESETS;
    const int number = factory ? index + 1 : index - KV_NPRESETS + 1;
    return (factory ? "I-" : "U-") + juce::String (number).paddedLeft ('0', 2);
}
