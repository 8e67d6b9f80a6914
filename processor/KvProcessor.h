#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "ParamFace.h"
#include "Remote.h"
#include "kova_engine.h"

#include <array>
#include <atomic>
#include <vector>

/** One user program in memory: its name and exactly KV_NPARAMS real values,
    each already clamped to its parameter's range. */
struct UserPatch
{
    juce::String name;
    std::vector<float> values;
};

/** The audio processor every build hands to its host wrapper. It owns the
    467 host parameters and the sound engine and is the one object the editor
    talks to. Real values (what the engine uses) are 0..1 for the continuous
    parameters and the step index for choices and switches; the host
    parameters hold them normalised. */
class KvProcessor : public juce::AudioProcessor
{
public:
    KvProcessor();
    ~KvProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    /** The panel. Made where the plug-in is put together, above both the
        processor and the panel, so that this layer never includes the panel. */
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    static juce::AudioProcessorValueTreeState::ParameterLayout createLayout();

    /** The real value of parameter `index` (0..466); a choice gives its index.
        A value that is not finite reads as the parameter's default. */
    float value (int index) const;

    /** Clamps `v` to the parameter's range, sets it and notifies the host and
        listeners. Opens no change gesture; non-finite values are ignored. */
    void setValue (int index, float v);

    /** Rebuilds userPatches from the patch files of the patch folder. The
        current program keeps its number; the host is not told. */
    void loadUserPresets();

    /** Stores the current sound as a user patch named `name` (trimmed,
        upper-cased, at most 16 characters) and selects it. Returns its
        program number, or -1 when the name is empty or the file could not
        be written. */
    int writePatch (const juce::String& name);

    /** Imports the JD-990 patches of a SysEx file as user patches, one file
        each, and selects the first one written. Returns how many were
        written: 0 when the file cannot be read, is empty or larger than
        16 MiB, holds no complete patch, or no patch file could be written. */
    int importSyx (const juce::File& file);

    /** The editor settings of settings.xml: the last scale (-1 when unknown)
        and palette switch, and their savers (each keeps the other's value). */
    static float lastScale();
    static bool lastPalette();
    static void saveScale (float scale);
    static void savePalette (bool shown);

    std::vector<UserPatch> userPatches;
    juce::AudioProcessorValueTreeState apvts;
    std::atomic<int> allOffRequest { 0 };
    std::atomic<float> uiScale { -1.0f };     // editor width / 2000, -1 while unknown
    std::atomic<bool> palette { false };
    std::array<std::atomic<float>, KV_NTONES> toneLevel;
    std::atomic<int> activeVoices { 0 };
    std::atomic<int> noteActivity { 0 };

private:
    void pushParams (bool force);
    void handleMidi (const juce::MidiMessage&);
    void renderSlice (float* left, float* right, int from, int to);
    void setupRemote();
    void selectUserPatch (const juce::String& name);

    kv_engine* engine = nullptr;

public:
    std::vector<juce::RangedAudioParameter*> params;

    /** The parameters as the panel, the LCD and the phone bind to them. */
    ParamFace paramFace { *this };

private:
    std::vector<std::atomic<float>*> rawValues;
    std::array<float, KV_NPARAMS> lastPushed;
    std::vector<float> scratch;

public:
    int currentProgram = 0;

private:
    juce::CriticalSection audioLock;

public:
    /** The phone remote: its catalogue is filled by the constructor; it
        serves only while switched on. */
    vrex::remote::Remote remote { "KOVA", juce::Colour (0xff3fb5ff), this };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KvProcessor)
};
