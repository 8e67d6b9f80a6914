// What only the processor itself shows: the flags and meters it publishes,
// the all-off request, and when parameter values reach the engine.
#include "BlockBehaviour.h"
#include "KvProcessor.h"

#include <limits>

namespace
{
// The processor is prepared at 48 kHz with 512-sample blocks. block() processes a cleared stereo
// buffer and returns it.
struct Prepared
{
    Prepared() { processor.prepareToPlay (48000.0, 512); }

    juce::AudioBuffer<float> block (juce::MidiBuffer midi = {}, int samples = 512)
    {
        juce::AudioBuffer<float> buffer (2, samples);
        buffer.clear();
        processor.processBlock (buffer, midi);
        return buffer;
    }

    // The peak over both channels for samples 0 to 511, so it assumes the default block size.
    float blockPeak (juce::MidiBuffer midi = {}) { return block (midi).getMagnitude (0, 512); }

    KvProcessor processor;
};

juce::MidiBuffer single (const juce::MidiMessage& m, int position = 0)
{
    juce::MidiBuffer midi;
    midi.addEvent (m, position);
    return midi;
}
} // namespace

TEST (BlockProcessing, NoteOnsRaiseTheActivityFlagAndNothingElseDoes)
{
    struct Case
    {
        const char* what;
        juce::MidiMessage message;
        int flag;
    };
    // A note-on with velocity 0 counts as a note-off, so it must not raise the flag.
    const Case cases[] = {
        { "note-on", juce::MidiMessage::noteOn (1, 60, (juce::uint8) 90), 1 },
        { "note-on on channel 16", juce::MidiMessage::noteOn (16, 20, (juce::uint8) 1), 1 },
        { "velocity 0", juce::MidiMessage::noteOn (1, 60, (juce::uint8) 0), 0 },
        { "note-off", juce::MidiMessage::noteOff (1, 60), 0 },
        { "controller", juce::MidiMessage::controllerEvent (1, 1, 90), 0 },
        { "program change", juce::MidiMessage::programChange (1, 5), 0 },
    };
    for (const auto& c : cases)
    {
        // A new processor for each case, so a flag raised by one case cannot carry into the next.
        Prepared p;
        p.block (single (c.message));
        EXPECT_EQ (p.processor.noteActivity.load(), c.flag) << c.what;
    }
}

TEST (BlockProcessing, ProgramChangesAndSysExLeaveProgramAndSoundAlone)
{
    Prepared p;
    const juce::uint8 sysex[] = { 0x41, 0x10, 0x57, 0x12, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 };
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::programChange (1, 7), 0);
    midi.addEvent (juce::MidiMessage::createSysExMessage (sysex, (int) sizeof sysex), 1);
    EXPECT_EQ (p.blockPeak (midi), 0.0f);
    // The program change asks for program 7, but the processor must stay on program 0.
    EXPECT_EQ (p.processor.getCurrentProgram(), 0);
}

TEST (BlockProcessing, AnEventAtOrBeyondTheBlockEndSoundsFromTheNextBlock)
{
    Prepared p;
    juce::MidiBuffer late;
    // Position 512 is one past the last sample, 511, of a 512-sample block.
    late.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 512);
    EXPECT_EQ (p.blockPeak (late), 0.0f) << "the late note should not sound in its own block";
    EXPECT_EQ (p.processor.noteActivity.load(), 1) << "the late note should still be taken";
    float next = 0.0f;
    // The peak across 20 following blocks, so a note that starts quietly still counts.
    for (int i = 0; i < 20; ++i)
        next = std::max (next, p.blockPeak());
    EXPECT_GT (next, 1.0e-4f) << "the late note should sound in the following blocks";
}

class WithSound : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Note 60 is held through 20 silent blocks. The ASSERT in SetUp stops the test if nothing
        // sounds.
        player.block (single (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100)));
        for (int i = 0; i < 20; ++i)
            player.block();
        ASSERT_GT (player.blockPeak(), 1.0e-4f) << "a held note should sound";
    }

    Prepared player;
};

TEST_F (WithSound, TheMetersFollowTheSoundingVoices)
{
    EXPECT_EQ (player.processor.activeVoices.load(), 1);
    EXPECT_GT (player.processor.toneLevel[0].load(), 0.0f) << "tone A plays in the first factory patch";
}

TEST_F (WithSound, AnAllOffRequestSilencesTheNextBlock)
{
    player.processor.allOffRequest = 1;
    // Measured from sample 64 for 448 samples, leaving out the block's first 64 samples.
    EXPECT_LT (player.block().getMagnitude (64, 448), 1.0e-6f);
    EXPECT_EQ (player.processor.allOffRequest.load(), 0) << "the request should be taken";
    EXPECT_EQ (player.processor.activeVoices.load(), 0);
}

TEST_F (WithSound, ParameterChangesReachTheEngineAtTheNextBlock)
{
    // The whole next block must be silent, so the value takes effect from that block's first
    // sample.
    player.processor.setValue (KV_P_VOLUME, 0.0f);
    EXPECT_EQ (player.blockPeak(), 0.0f) << "VOLUME 0 should silence the next block";
}

TEST_F (WithSound, ANonFiniteParameterValueNeverReachesTheEngine)
{
    const float before = player.blockPeak();
    // A NaN volume is written straight into the parameter. The engine must keep its last finite
    // value, so the peak stays above half of the peak before.
    player.processor.params[KV_P_VOLUME]->setValue (std::numeric_limits<float>::quiet_NaN());
    const float after = player.blockPeak();
    EXPECT_TRUE (std::isfinite (after));
    EXPECT_GT (after, before * 0.5f) << "the engine should keep the last finite VOLUME";
}
