/*
 * Builds the test processor's three parameters with version-1 IDs, listens to each for the
 * processor's whole life, and appends every gesture start and end with the millisecond counter's
 * time; value changes are ignored.
 */
#include "TestProcessor.h"

namespace remote_test {

TestProcessor::TestProcessor()
{
    addParameter (new juce::AudioParameterFloat ({ "p0", 1 }, "Cutoff", juce::NormalisableRange<float> (0.0f, 1.0f), 0.25f));
    addParameter (new juce::AudioParameterChoice ({ "p1", 1 }, "Mode", juce::StringArray { "LOW", "MID", "HIGH" }, 2));
    addParameter (new juce::AudioParameterChoice ({ "p2", 1 }, "Solo", juce::StringArray { "OFF", "ON" }, 1));
    for (auto* parameter : getParameters())
        parameter->addListener (this);
}

TestProcessor::~TestProcessor()
{
    for (auto* parameter : getParameters())
        parameter->removeListener (this);
}

void TestProcessor::parameterGestureChanged (int index, bool starting)
{
    gestures.push_back ({ index, starting, juce::Time::getMillisecondCounter() });
}

} // namespace remote_test
