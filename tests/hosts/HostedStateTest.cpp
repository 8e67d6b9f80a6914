// The state block through the real wrappers: what one instance saves, a
// fresh one restores, as a host does when it reopens a song.
#include "BlockBehaviour.h"
#include "HostedBuilds.h"
#include "kova_engine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>

namespace juce
{
// The framework's one-message step of the Linux event loop.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace
{
// The plug-in's own state block as the text of its XML document.
using BlockChange = std::function<juce::String (const juce::String&)>;

struct Format
{
    const char* name;
    std::unique_ptr<juce::AudioPluginInstance> (*load)();
    bool hostTracksProgram; // an LV2 host knows only the last preset it applied itself
    // a host's saved state with the plug-in's own block inside it changed
    juce::MemoryBlock (*changeBlock) (const juce::MemoryBlock& hostState, const BlockChange&);
};

class HostedState : public ::testing::TestWithParam<Format>
{
};

// The plug-in's block at the start of `bytes` (magic, length, text, a zero)
// with its text changed; whatever follows the block stays.
juce::MemoryBlock withChangedBlock (const juce::MemoryBlock& bytes, const BlockChange& change)
{
    const auto* data = static_cast<const char*> (bytes.getData());
    const auto length = (size_t) juce::ByteOrder::littleEndianInt (data + 4);
    const auto text = change (juce::String::fromUTF8 (data + 8, (int) length)).toStdString();

    juce::MemoryBlock changed;
    juce::MemoryOutputStream out (changed, false);
    out.write (data, 4);
    out.writeInt ((int) text.size());
    out.write (text.data(), text.size());
    out.writeByte (0);
    out.write (data + 9 + length, bytes.getSize() - 9 - length);
    out.flush();
    return changed;
}

// A VST3 host keeps the component's state in Base64 inside XML of its own;
// there the plug-in's block comes first and the wrapper's data follows it.
juce::MemoryBlock changeVst3Block (const juce::MemoryBlock& hostState, const BlockChange& change)
{
    auto outer = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    auto* component = outer != nullptr ? outer->getChildByName ("IComponent") : nullptr;
    juce::MemoryBlock stream;
    if (component == nullptr || ! stream.fromBase64Encoding (component->getAllSubText()))
    {
        ADD_FAILURE() << "no component state in the host's state";
        return {};
    }
    component->deleteAllTextElements();
    component->addTextElement (withChangedBlock (stream, change).toBase64Encoding());
    juce::MemoryBlock changed;
    juce::AudioProcessor::copyXmlToBinary (*outer, changed);
    return changed;
}

// An LV2 host keeps the plug-in's block in Base64 as one string of its
// Turtle text.
juce::MemoryBlock changeLv2Block (const juce::MemoryBlock& hostState, const BlockChange& change)
{
    const auto turtle = hostState.toString();
    for (int open = turtle.indexOfChar ('"'); open >= 0;)
    {
        const int close = turtle.indexOfChar (open + 1, '"');
        if (close < 0)
            break;
        const auto quoted = turtle.substring (open + 1, close);
        juce::MemoryBlock block;
        if (block.fromBase64Encoding (quoted) && block.getSize() > 9 && std::memcmp (block.getData(), "VC2!", 4) == 0)
        {
            const auto replaced = turtle.replaceSection (open + 1, quoted.length(),
                                                         withChangedBlock (block, change).toBase64Encoding());
            return { replaced.toRawUTF8(), replaced.getNumBytesAsUTF8() };
        }
        open = turtle.indexOfChar (close + 1, '"');
    }
    ADD_FAILURE() << "no plug-in state in the host's state";
    return {};
}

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

// What a host saves, with the plug-in's block replaced as a damaged project
// file or a later version would have it: the block saved after it must load
// into a fresh instance, or the sound is lost at the next session reload.
TEST_P (HostedState, BlocksSavedAfterForeignOrDamagedOnesLoadAgain)
{
    const auto document = [] (const juce::String& children) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><RXDANO>" + children + "</RXDANO>";
    };
    const auto beforeTheEnd = [] (const juce::String& children) {
        return [children] (const juce::String& xml) { return xml.replace ("</RXDANO>", children + "</RXDANO>"); };
    };
    juce::String laterParameters;
    for (int i = KV_NPARAMS; i < KV_NPARAMS + 554; ++i)
        laterParameters << "<PARAM id=\"p" << i << "\" value=\"0.5\"/>";

    const std::pair<const char*, BlockChange> cases[] {
        { "600 children of an unknown id",
          [&] (const juce::String&) { return document (juce::String::repeatedString ("<PARAM id=\"x\" value=\"0\"/>", 600)); } },
        { "600 copies of a known parameter",
          [&] (const juce::String&) { return document (juce::String::repeatedString ("<PARAM id=\"p0\" value=\"0\"/>", 600)); } },
        { "a later version's 554 extra parameters", beforeTheEnd (laterParameters) },
        { "unknown children", beforeTheEnd (juce::String::repeatedString ("<JUNK/>", 200) + "<PARAM value=\"1\"><a/></PARAM>") },
    };

    const auto first = GetParam().load();
    ASSERT_TRUE (first != nullptr);
    first->prepareToPlay (48000.0, 512);
    // a sound apart from the defaults, which a refused block would lose
    first->setCurrentProgram (38);
    settle (*first);
    juce::MemoryBlock own;
    first->getStateInformation (own);

    for (const auto& [what, change] : cases)
    {
        const auto given = GetParam().changeBlock (own, change);
        first->setStateInformation (given.getData(), (int) given.getSize());
        settle (*first);
        juce::MemoryBlock saved;
        first->getStateInformation (saved);

        const auto fresh = GetParam().load();
        ASSERT_TRUE (fresh != nullptr);
        fresh->prepareToPlay (48000.0, 512);
        fresh->setStateInformation (saved.getData(), (int) saved.getSize());
        settle (*fresh);

        juce::MemoryBlock again;
        fresh->getStateInformation (again);
        EXPECT_TRUE (again == saved) << what << ": the fresh instance saves a different state";
        const auto expected = ownParameters (*first);
        const auto restored = ownParameters (*fresh);
        ASSERT_EQ (restored.size(), expected.size());
        int differing = 0;
        for (const auto& [name, p] : expected)
            if (std::abs (restored.at (name)->getValue() - p->getValue()) > 1e-6f)
                ++differing;
        EXPECT_EQ (differing, 0) << what << ": parameters the fresh instance did not restore";
    }
}

INSTANTIATE_TEST_SUITE_P (Builds, HostedState,
                          ::testing::Values (Format { "VST3", loadVst3, true, changeVst3Block },
                                            Format { "LV2", loadLv2, false, changeLv2Block }),
                          [] (const auto& info) { return std::string (info.param.name); });
