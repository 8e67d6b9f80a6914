// A small processor for the remote's tests: one continuous parameter, a
// three-way choice, an on/off choice and three programs; it counts the host
// gestures of every parameter.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace remote_test {

// Derives privately from the listener interface, so outside code cannot treat the processor as a
// listener through its base.
class TestProcessor : public juce::AudioProcessor, private juce::AudioProcessorParameter::Listener
{
public:
    TestProcessor();
    ~TestProcessor() override;

    // One start or end of a host gesture: the parameter's index, whether it starts, and the
    // millisecond counter at that moment.
    struct Gesture
    {
        int parameter;
        bool starting;
        juce::uint32 ms;
    };
    // Appended in the order gestures arrive; the processor never clears it.
    std::vector<Gesture> gestures;

    const juce::String getName() const override { return "TEST"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    // Three programs; setCurrentProgram stores any index as given, and getProgramName names any
    // index.
    int getNumPrograms() override { return 3; }
    int getCurrentProgram() override { return program; }
    void setCurrentProgram (int index) override { program = index; }
    const juce::String getProgramName (int index) override { return "Program " + juce::String (index); }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}

private:
    // Value changes are ignored; only gestures are recorded.
    void parameterValueChanged (int, float) override {}
    void parameterGestureChanged (int index, bool starting) override;

    int program = 0;
};

} // namespace remote_test
