/*
 * Fetches the engine's text for a parameter value and converts it from UTF-8.
 */
#include "ValueText.h"

#include "kova_engine.h"

juce::String valueText (int index, float value)
{
    char text[40];
    kv_value_text (index, value, text);
    return juce::String::fromUTF8 (text);
}
