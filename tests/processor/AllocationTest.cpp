// No allocation on the audio thread: every operator new of this process is
// counted while a block is processed. Its own executable, since it replaces
// the global allocation functions.
#include "KvProcessor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
// thread_local, so only allocations made on the test thread are counted; those made by any other
// thread are not.
thread_local bool counting = false;
thread_local int allocations = 0;

// A zero size is raised to 1, because malloc(0) may return null, and that null would throw
// bad_alloc here.
void* allocate (std::size_t size)
{
    if (counting)
        ++allocations;
    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
} // namespace

// Every plain and array new goes through allocate. Each matching delete, sized or not, releases
// with free, which pairs with the malloc in allocate.
void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }

namespace
{
/** Allocations made by one processBlock call on this thread. */
int allocationsIn (KvProcessor& processor, juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    // Counting is switched on only around processBlock. It is off again before the caller's
    // expectation runs, so the test framework's own allocations are not counted.
    allocations = 0;
    counting = true;
    processor.processBlock (buffer, midi);
    counting = false;
    return allocations;
}

// Eight note-ons 40 samples apart, pitch wheel, channel pressure, aftertouch, seven controllers at
// 80 plus their number, one note-off and controller 123. The buffer is built outside
// allocationsIn, so its own allocations are not counted.
juce::MidiBuffer busyMidi()
{
    juce::MidiBuffer midi;
    for (int i = 0; i < 8; ++i)
        midi.addEvent (juce::MidiMessage::noteOn (1, 48 + 3 * i, (juce::uint8) 100), i * 40);
    midi.addEvent (juce::MidiMessage::pitchWheel (1, 12000), 50);
    midi.addEvent (juce::MidiMessage::channelPressureChange (1, 80), 60);
    midi.addEvent (juce::MidiMessage::aftertouchChange (1, 60, 70), 70);
    for (int cc : { 1, 2, 4, 11, 64, 74, 7 })
        midi.addEvent (juce::MidiMessage::controllerEvent (1, cc, 90), 80 + cc);
    midi.addEvent (juce::MidiMessage::noteOff (1, 48), 400);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 123, 0), 500);
    return midi;
}
} // namespace

TEST (AudioThread, ProcessingBlocksAllocatesNothing)
{
    KvProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    // The changed value must be handed to the engine inside a counted block.
    processor.setValue (KV_P_VOLUME, 0.3f);   // a changed parameter to hand over

    // The channel counts include 0, so a block with no channels must not allocate either.
    for (int channels : { 2, 1, 4, 0 })
    {
        juce::AudioBuffer<float> buffer (channels, 512);
        for (int block = 0; block < 4; ++block)
        {
            // A new buffer for each block, since processBlock takes the MIDI by reference.
            auto midi = busyMidi();
            EXPECT_EQ (allocationsIn (processor, buffer, midi), 0)
                << "block " << block << " with " << channels << " channels";
        }
    }
}

TEST (AudioThread, AnOversizeMonoBlockGrowsTheScratchOnceOnly)
{
    KvProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    juce::MidiBuffer none;

    juce::AudioBuffer<float> upToMinimum (1, 4096);
    EXPECT_EQ (allocationsIn (processor, upToMinimum, none), 0) << "4096 samples fit the prepared scratch";

    juce::AudioBuffer<float> oversize (1, 5000);
    // 5000 samples exceed the scratch prepared for 4096, so exactly one allocation is expected,
    // and none on repeat.
    EXPECT_EQ (allocationsIn (processor, oversize, none), 1) << "the scratch should grow once";
    EXPECT_EQ (allocationsIn (processor, oversize, none), 0) << "and then be big enough";
    EXPECT_EQ (allocationsIn (processor, upToMinimum, none), 0);
}
