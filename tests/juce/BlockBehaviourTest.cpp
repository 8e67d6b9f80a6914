/*
 * Tests that feed each Build notes and controllers through a Player and measure what comes out.
 * Player makes the processor, optionally asks for a mono output, prepares it, then cuts each
 * render call into blocks and hands every block the events that fall inside it. The processor
 * keeps its state across render calls on one Player, so a test can hold a note in one call and
 * listen to its tail in the next. Some tests compare two fresh Players fed inputs that differ in
 * one event and expect identical output; others measure peak level in a time window.
 */
#include "BlockBehaviour.h"

#include <cmath>
#include <vector>

namespace
{
// Every Player is prepared at this rate, and seconds() converts times with it.
constexpr double rate = 48000.0;
constexpr int blockSize = 512;

// position counts samples from the start of one render call, not from the start of a block.
struct Event
{
    int position;
    juce::MidiMessage message;
};

/** One processor, prepared for 48 kHz and 512-sample blocks, played block by
    block; `render` returns the audio of the whole call. */
class Player
{
public:
    // The buses layout must change before prepareToPlay. Only output bus 0 is asked to go mono. If
    // the build refuses, monoRefused is set and the processor is prepared on its old layout. A
    // build that fails to load leaves processor null and unprepared, and each test checks for
    // that.
    explicit Player (const Build& build, int channels = 2, int announcedBlock = blockSize)
        : processor (build.make())
    {
        if (processor == nullptr)
            return;
        if (channels == 1)
        {
            auto layout = processor->getBusesLayout();
            layout.getChannelSet (false, 0) = juce::AudioChannelSet::mono();
            monoRefused = ! processor->setBusesLayout (layout);
        }
        processor->prepareToPlay (rate, announcedBlock);
    }

    // Only a processor that loaded was prepared, so only that one is released.
    ~Player()
    {
        if (processor != nullptr)
            processor->releaseResources();
    }

    // The call is split into blocks of block samples, with a shorter last block. With 24000
    // samples and 512-sample blocks that is 46 full blocks (23552 samples) and one of 448. Each
    // block's buffer is cleared first, so the processor always gets silence as input. channels may
    // differ from the Player's layout, and with 0 the blocks still carry MIDI but nothing is
    // copied out.
    juce::AudioBuffer<float> render (int samples, std::vector<Event> events = {}, int channels = 2, int block = blockSize)
    {
        juce::AudioBuffer<float> out (channels, samples);
        out.clear();
        for (int start = 0; start < samples; start += block)
        {
            const int n = std::min (block, samples - start);
            juce::AudioBuffer<float> buffer (channels, n);
            buffer.clear();
            juce::MidiBuffer midi;
            // An event goes to the block that holds its position, with that block's start
            // subtracted. At 512 samples, position 14400 lands in the block starting at 14336 at
            // offset 64. Events outside [0, samples) are never sent.
            for (const auto& e : events)
                if (e.position >= start && e.position < start + n)
                    midi.addEvent (e.message, e.position - start);
            processor->processBlock (buffer, midi);
            for (int c = 0; c < channels; ++c)
                out.copyFrom (c, start, buffer, c, 0, n);
        }
        return out;
    }

    std::unique_ptr<juce::AudioProcessor> processor;
    bool monoRefused = false;
};

// Largest absolute sample over every channel in [from, to), or 0 for an empty range.
float peak (const juce::AudioBuffer<float>& b, int from, int to)
{
    float p = 0.0f;
    for (int c = 0; c < b.getNumChannels(); ++c)
        for (int i = from; i < to; ++i)
            p = std::max (p, std::abs (b.getSample (c, i)));
    return p;
}

// Only the channels and samples both buffers have are compared, so a 4-channel render can be
// checked against a stereo one.
float maxDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    float d = 0.0f;
    for (int c = 0; c < std::min (a.getNumChannels(), b.getNumChannels()); ++c)
        for (int i = 0; i < std::min (a.getNumSamples(), b.getNumSamples()); ++i)
            d = std::max (d, std::abs (a.getSample (c, i) - b.getSample (c, i)));
    return d;
}

juce::MidiMessage noteOn (int note, int velocity = 100) { return juce::MidiMessage::noteOn (1, note, (juce::uint8) velocity); }
juce::MidiMessage noteOff (int note) { return juce::MidiMessage::noteOff (1, note); }
juce::MidiMessage controller (int number, int value) { return juce::MidiMessage::controllerEvent (1, number, value); }

// Truncates, so 0.3 s gives 14400 samples.
int seconds (double s) { return (int) (s * rate); }
} // namespace

TEST_P (BlockBehaviour, ANoteSoundsAndItsNoteOffReleasesIt)
{
    Player player (GetParam());
    ASSERT_NE (player.processor, nullptr) << "the build did not load";
    // The peak is taken over the last 0.1 s of the held note, samples 19200 to 24000.
    const auto held = player.render (seconds (0.5), { { 0, noteOn (60) } });
    const float heldPeak = peak (held, seconds (0.4), seconds (0.5));
    EXPECT_GT (heldPeak, 1.0e-3f) << "a held note should sound";

    // The same player goes on, so the note-off lands on the note that is still sounding.
    player.render (seconds (10.0), { { 0, noteOff (60) } });
    const auto after = player.render (seconds (0.1));
    EXPECT_LT (peak (after, 0, after.getNumSamples()), heldPeak * 0.01f)
        << "ten seconds after its note-off the note should have died away";
}

TEST_P (BlockBehaviour, VelocityZeroEndsTheNoteLikeANoteOff)
{
    // Two separate instances, so neither render can affect the other's state.
    Player withOff (GetParam()), withZero (GetParam());
    const auto a = withOff.render (seconds (1.0), { { 0, noteOn (60) }, { seconds (0.3), noteOff (60) } });
    const auto b = withZero.render (seconds (1.0), { { 0, noteOn (60) }, { seconds (0.3), noteOn (60, 0) } });
    EXPECT_EQ (maxDifference (a, b), 0.0f) << "a note-on with velocity 0 should act exactly as a note-off";
}

TEST_P (BlockBehaviour, ANoteStartsExactlyAtItsSampleOffset)
{
    Player player (GetParam());
    // 300 lies inside the first 512-sample block, so the note must start inside a block, not at
    // its edge.
    const int offset = 300;
    const auto out = player.render (seconds (0.2), { { offset, noteOn (60) } });
    EXPECT_EQ (peak (out, 0, offset), 0.0f) << "no sample before the note's offset may sound";
    EXPECT_GT (peak (out, offset, out.getNumSamples()), 1.0e-4f) << "the note should sound after its offset";
}

TEST_P (BlockBehaviour, SustainPedalHoldsFrom64AndNotBelow)
{
    // A pedal of -1 sends no controller. Otherwise the controller goes first, at position 0, ahead
    // of the note-on.
    const auto play = [] (const Build& build, int pedal)
    {
        Player player (build);
        std::vector<Event> events { { 0, noteOn (60) }, { seconds (0.3), noteOff (60) } };
        if (pedal >= 0)
            events.insert (events.begin(), { 0, controller (64, pedal) });
        return player.render (seconds (2.0), events);
    };
    const auto free = play (GetParam(), -1);
    EXPECT_EQ (maxDifference (play (GetParam(), 63), free), 0.0f) << "a pedal at 63 should be up";

    const auto held = play (GetParam(), 64);
    // Both renders are measured over their last 0.1 s, 1.7 s after the note-off at 0.3 s.
    EXPECT_GT (peak (held, seconds (1.9), seconds (2.0)), 2.0f * peak (free, seconds (1.9), seconds (2.0)))
        << "a pedal at 64 should keep the released note sounding";
}

TEST_P (BlockBehaviour, AllNotesOffAndAllSoundOffCutTheTail)
{
    // A fresh player for each number; its note is released at 0.3 s, so the controller arrives
    // during the release tail.
    for (int number : { 120, 123 })
    {
        Player player (GetParam());
        player.render (seconds (0.5), { { 0, noteOn (60) }, { seconds (0.3), noteOff (60) } });
        const auto cut = player.render (seconds (0.5), { { 0, controller (number, 0) } });
        // the decimator's few samples of history may still ring out
        EXPECT_LT (peak (cut, 64, cut.getNumSamples()), 1.0e-6f) << "controller " << number << " should silence the tail";
    }
}

TEST_P (BlockBehaviour, BendAtCentreChangesNothing)
{
    Player bent (GetParam()), plain (GetParam());
    // 8192 is the centre of the 14-bit pitch-wheel range 0 to 16383.
    const auto a = bent.render (seconds (0.5), { { 0, juce::MidiMessage::pitchWheel (1, 8192) }, { 0, noteOn (64) } });
    const auto b = plain.render (seconds (0.5), { { 0, noteOn (64) } });
    EXPECT_EQ (maxDifference (a, b), 0.0f) << "pitch bend 0x2000 should give no detune";
}

TEST_P (BlockBehaviour, MonoOutputIsTheAverageOfStereo)
{
    Player stereo (GetParam()), mono (GetParam(), 1);
    if (mono.monoRefused)
        GTEST_SKIP() << GetParam().name << " has fixed stereo ports";
    const std::vector<Event> events { { 0, noteOn (60) }, { 100, noteOn (67) } };
    const auto s = stereo.render (seconds (0.5), events);
    // The buffer gets one channel to match the mono layout asked for in the constructor.
    const auto m = mono.render (seconds (0.5), events, 1);
    float worst = 0.0f;
    for (int i = 0; i < m.getNumSamples(); ++i)
        worst = std::max (worst, std::abs (m.getSample (0, i) - 0.5f * (s.getSample (0, i) + s.getSample (1, i))));
    EXPECT_LT (worst, 1.0e-6f) << "the mono channel should be (left + right) / 2";
}

TEST_P (BlockBehaviour, FourChannelBuffersGetStereoAndSilence)
{
    Player four (GetParam()), two (GetParam());
    const std::vector<Event> events { { 10, noteOn (60) } };
    // The processor was prepared for stereo but is handed four-channel buffers.
    const auto wide = four.render (seconds (0.3), events, 4);
    const auto stereo = two.render (seconds (0.3), events);
    EXPECT_EQ (maxDifference (wide, stereo), 0.0f) << "channels 0 and 1 should carry the stereo signal";
    for (int c = 2; c < 4; ++c)
        EXPECT_EQ (wide.getMagnitude (c, 0, wide.getNumSamples()), 0.0f) << "channel " << c << " should be silent";
}

TEST_P (BlockBehaviour, ABlockWithoutChannelsStillTakesItsMidi)
{
    Player player (GetParam());
    // One block of blockSize samples with no channels at all, holding only the note-on.
    player.render (blockSize, { { 0, noteOn (60) } }, 0);
    const auto out = player.render (seconds (0.3));
    EXPECT_GT (peak (out, 0, out.getNumSamples()), 1.0e-4f) << "the note-on of the channel-less block should sound";
}

TEST_P (BlockBehaviour, ABlockLongerThanAnnouncedRendersWhole)
{
    if (! GetParam().noLongerBlocks.empty())
        GTEST_SKIP() << GetParam().noLongerBlocks;
    // Four blocks of 2048 make 8192 samples, and the note at 1500 falls inside the first block.
    const int announced = 256, block = 2048, offset = 1500;
    Player player (GetParam(), 2, announced);
    const auto out = player.render (4 * block, { { offset, noteOn (60) } }, 2, block);
    EXPECT_EQ (peak (out, 0, offset), 0.0f) << "no sample before the note's offset may sound";
    // The blocks starting at 2048, 4096 and 6144 are checked over their last 256 samples, e.g.
    // 3840 to 4096. That part lies past the announced maximum in each block.
    for (int start = block; start < out.getNumSamples(); start += block)
        EXPECT_GT (peak (out, start + block - announced, start + block), 1.0e-4f)
            << "the end of the long block at " << start << " should sound too";
}
