#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vrex
{

// What the owner's finder reports for the component under the mouse.
struct Found
{
    juce::AudioProcessorParameter* parameter = nullptr; // the host parameter it controls, if any
    juce::String label;                                 // its printed name; may be empty
};

} // namespace vrex
