#pragma once

#include <juce_core/juce_core.h>

class KvProcessor;

/** The label of program `index` as the panel shows it: "I-01" to "I-60" for
    the factory patches, then "U-01", "U-02" ... for the user patches (three
    digits from the hundredth on). The processor is not consulted. */
juce::String patchNumber (KvProcessor& processor, int index);
