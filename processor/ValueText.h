#pragma once

#include <juce_core/juce_core.h>

/** The text a user sees for a real value of parameter `index` ("452.9 Hz",
    "C4", a step's name), as the engine writes it; "?" for a number outside
    the catalogue. The host's value texts, the LCD and the phone all show it. */
juce::String valueText (int index, float value);
