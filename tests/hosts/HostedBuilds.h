#pragma once
// The built VST3 and LV2 bundles, loaded through JUCE's hosting classes.
#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

std::unique_ptr<juce::AudioPluginInstance> loadVst3();
std::unique_ptr<juce::AudioPluginInstance> loadLv2();
