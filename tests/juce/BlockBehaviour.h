#pragma once
// Block processing as a host sees it, run against every build of the
// processor: the processor itself, and the VST3 and LV2 bundles loaded
// through JUCE's hosting classes. Each test executable instantiates the suite
// with the builds it can reach.
#include <juce_audio_processors/juce_audio_processors.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

struct Build
{
    std::string name;
    std::function<std::unique_ptr<juce::AudioProcessor>()> make;
    /** Why blocks longer than the announced maximum cannot be tested, or empty. */
    std::string noLongerBlocks = {};
};

inline void PrintTo (const Build& build, std::ostream* os) { *os << build.name; }

class BlockBehaviour : public ::testing::TestWithParam<Build>
{
};
