// The state block through the real wrappers: what one instance saves, a
// fresh one restores, as a host does when it reopens a song.
#include "BlockBehaviour.h"
#include "HostedBuilds.h"
#include "kova_engine.h"

#include <gtest/gtest.h>

#include <map>

namespace juce
{
// The framework's one-message step of the Linux event loop.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace
{
struct Format
{
    const char* name;
    std::unique_ptr<juce::AudioPluginInstance> (*load)();
    bool hostTracksProgram; // an LV2 host knows only the last preset it applied itself
};

class HostedState : public ::testing::TestWithParam<Format>
{
};

// The plug-in's own parameters by name (a wrapper adds bypass, MIDI
// controller stand-ins and the program list, and lists in its own order).
std::map<juce::String, juce::AudioProcessorParameter*> ownParameters (juce::AudioPluginInstance& plugin)
{
    std::map<juce::String, juce::AudioProcessorParameter*> own;
    for (auto* p : plugin.getParameters())
    {
        const auto name = p->getName (100);
        if (p != plugin.getBypassParameter() && ! name.startsWith ("MIDI CC ") && name != "Program")
            own[name] = p;
    }
    return own;
}

juce::AudioBuffer<float> play (juce::AudioPluginInstance& plugin)
{
    constexpr int block = 512;
    juce::AudioBuffer<float> out (2, block * 40);
    for (int b = 0; b < 40; ++b)
    {
        juce::AudioBuffer<float> buffer (2, block);
        buffer.clear();
        juce::MidiBuffer midi;
        if (b == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
        if (b == 20)
            midi.addEvent (juce::MidiMessage::noteOff (1, 60), 0);
        plugin.processBlock (buffer, midi);
        for (int c = 0; c < 2; ++c)
            out.copyFrom (c, b * block, buffer, c, 0, block);
    }
    return out;
}

// What a host sets reaches the plug-in with the next block; what the plug-in
// changes itself (a program, a restored state) reaches the host's view of the
// parameters through the message thread. Plays a few blocks and runs the
// message loop between them, as a host does.
void settle (juce::AudioPluginInstance& plugin)
{
    for (int round = 0; round < 5; ++round)
    {
        juce::AudioBuffer<float> buffer (2, 512);
        juce::MidiBuffer midi;
        plugin.processBlock (buffer, midi);
        const auto end = juce::Time::getMillisecondCounter() + 20;
        while (juce::Time::getMillisecondCounter() < end)
            if (! juce::dispatchNextMessageOnSystemQueue (true))
                juce::Thread::sleep (1);
    }
}
} // namespace

TEST_P (HostedState, AFreshInstanceRestoresParametersProgramAndSound)
{
    const auto source = GetParam().load();
    const auto target = GetParam().load();
    ASSERT_TRUE (source != nullptr && target != nullptr);
    source->prepareToPlay (48000.0, 512);
    target->prepareToPlay (48000.0, 512);

    source->setCurrentProgram (38);
    settle (*source);
    // A sound of its own on top of the program. The edits reach a VST3
    // plug-in some blocks after the program; they leave alone what runs on by
    // itself between notes (the chorus's sweep), whose phase would then differ
    // from that of an instance that had the whole sound from its first block.
    const auto sourceParams = ownParameters (*source);
    const std::pair<const char*, float> edits[] {
        { "A CUTOFF FREQ", 0.61f }, { "A RESONANCE", 0.37f }, { "A PAN", 0.2f }, { "B TVA LEVEL", 0.55f },
        { "C WAVEFORM", 30.0f / (KV_NWAVE - 1) }, { "REVERB TIME", 0.3f },  { "MASTER TUNE", 0.52f },
    };
    for (const auto& [name, v] : edits)
    {
        ASSERT_EQ (sourceParams.count (name), 1u) << name;
        sourceParams.at (name)->setValueNotifyingHost (v);
    }
    settle (*source);

    juce::MemoryBlock state;
    source->getStateInformation (state);
    target->setStateInformation (state.getData(), (int) state.getSize());
    // as many blocks as the source played, so that the parts of the engine
    // that run on by themselves stand at the same place in both
    settle (*target);
    settle (*target);

    // The restored instance saves exactly what it was given: the program
    // number, every parameter and the editor settings came through whole.
    juce::MemoryBlock again;
    target->getStateInformation (again);
    EXPECT_TRUE (again == state) << "the restored instance saves a different state";
    if (GetParam().hostTracksProgram)
        EXPECT_EQ (target->getCurrentProgram(), 38);

    const auto targetParams = ownParameters (*target);
    ASSERT_EQ (targetParams.size(), sourceParams.size());
    for (const auto& [name, p] : sourceParams)
    {
        const auto it = targetParams.find (name);
        ASSERT_NE (it, targetParams.end()) << name;
        // an LV2 host sees real values and normalises them itself
        EXPECT_NEAR (it->second->getValue(), p->getValue(), 1e-6f) << name;
    }

    source->prepareToPlay (48000.0, 512); // both from silence
    target->prepareToPlay (48000.0, 512);
    const auto expected = play (*source);
    const auto restored = play (*target);
    ASSERT_GT (expected.getMagnitude (0, expected.getNumSamples()), 0.001f) << "the note should sound";
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < expected.getNumSamples(); ++i)
            ASSERT_EQ (restored.getSample (c, i), expected.getSample (c, i)) << "channel " << c << " sample " << i;
}

INSTANTIATE_TEST_SUITE_P (Builds, HostedState,
                          ::testing::Values (Format { "VST3", loadVst3, true }, Format { "LV2", loadLv2, false }),
                          [] (const auto& info) { return std::string (info.param.name); });
