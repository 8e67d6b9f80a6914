#pragma once
// A processor with exactly the parameters a test gives it, for the remote's
// catalogue rules without the synthesizer's 467 parameters in the way.
#include <juce_audio_processors/juce_audio_processors.h>

class CatalogueProcessor : public juce::AudioProcessor
{
public:
    explicit CatalogueProcessor (int programs = 1) : programCount (programs) {}

    /** Adds a parameter directly below the root of the tree. */
    template <typename P, typename... Args>
    P& add (Args&&... args)
    {
        auto p = std::make_unique<P> (std::forward<Args> (args)...);
        auto& ref = *p;
        addParameter (p.release());
        return ref;
    }

    const juce::String getName() const override { return "TEST"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return programCount; }
    int getCurrentProgram() override { return current; }
    void setCurrentProgram (int index) override { current = index; }
    const juce::String getProgramName (int index) override { return "PROGRAM " + juce::String (index); }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}

    int programCount;
    int current = 0;
};

/** A float parameter of `steps` whole-number steps that is not discrete
    (JUCE's own float parameter always reports the continuous step count). */
struct SteppedFloat : juce::AudioParameterFloat
{
    SteppedFloat (const juce::String& id, int stepCount)
        : juce::AudioParameterFloat (juce::ParameterID { id, 1 }, id,
                                     juce::NormalisableRange<float> (0.0f, (float) (stepCount - 1), 1.0f), 0.0f),
          steps (stepCount)
    {
    }

    int getNumSteps() const override { return steps; }

    int steps;
};

inline std::unique_ptr<juce::AudioParameterFloat> steppedFloat (const juce::String& id, int steps)
{
    return std::make_unique<SteppedFloat> (id, steps);
}

/** A continuous float parameter from 0 to 1. */
inline std::unique_ptr<juce::AudioParameterFloat> plainFloat (const juce::String& id, const juce::String& name,
                                                              float def = 0.0f)
{
    return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, 1 }, name,
                                                        juce::NormalisableRange<float> (0.0f, 1.0f), def);
}
