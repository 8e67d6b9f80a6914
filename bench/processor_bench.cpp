// The plug-in's cost per block next to the bare engine's: the same held chord
// of the first factory patch, 512-sample stereo blocks at 48 kHz, once through
// KvProcessor::processBlock (parameter hand-over, MIDI slicing, meters) and
// once straight through kv_render. And the INIT patch (the processor's own
// defaults) with 16 held notes as a share of one core: the rendering thread's
// CPU time per second of audio.
//
//   build/bench/processor_bench
#include "KvProcessor.h"

#include <benchmark/benchmark.h>

#include <vector>

#include <time.h>

namespace
{
constexpr int blockSize = 512;
constexpr double rate = 48000.0;

void chordOn (juce::MidiBuffer& midi, int notes)
{
    for (int i = 0; i < notes; ++i)
        midi.addEvent (juce::MidiMessage::noteOn (1, 36 + (i * 7) % 60, (juce::uint8) 100), 0);
}

void processorBlock (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    KvProcessor processor;
    processor.prepareToPlay (rate, blockSize);
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    chordOn (midi, (int) state.range (0));
    processor.processBlock (buffer, midi);
    midi.clear();
    for (auto _ : state)
    {
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
}

// CPU time of this thread, so that other processes' use of the core does not count.
double threadSeconds()
{
    timespec now;
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return (double) now.tv_sec + 1e-9 * (double) now.tv_nsec;
}

void processorInit16Held (benchmark::State& state)
{
    const int block = (int) state.range (0);
    const juce::ScopedJuceInitialiser_GUI juce;
    KvProcessor processor;
    processor.prepareToPlay (rate, block);
    juce::AudioBuffer<float> buffer (2, block);
    juce::MidiBuffer midi;
    chordOn (midi, 16);
    processor.processBlock (buffer, midi);
    midi.clear();
    double busy = 0.0;
    for (auto _ : state)
    {
        const double start = threadSeconds();
        processor.processBlock (buffer, midi);
        const double seconds = threadSeconds() - start;
        state.SetIterationTime (seconds);
        busy += seconds;
    }
    const double audio = (double) state.iterations() * block / rate;
    state.counters["core_%"] = 100.0 * busy / audio;
    state.SetLabel ("INIT, 16 held notes, 48 kHz");
}

void engineBlock (benchmark::State& state)
{
    kv_engine* e = kv_create ((float) rate);
    std::vector<float> values (KV_NPARAMS), left (blockSize), right (blockSize);
    kv_preset_values (0, values.data());
    for (int i = 0; i < KV_NPARAMS; ++i)
        kv_set_param (e, i, values[(size_t) i]);
    for (int i = 0; i < state.range (0); ++i)
        kv_note_on (e, 36 + (i * 7) % 60, 100.0f / 127.0f);
    const juce::ScopedNoDenormals noDenormals;
    for (auto _ : state)
    {
        kv_render (e, left.data(), right.data(), blockSize);
        benchmark::DoNotOptimize (left.data());
    }
    kv_destroy (e);
}
} // namespace

BENCHMARK (processorBlock)->Arg (0)->Arg (1)->Arg (8);
BENCHMARK (processorInit16Held)->Arg (256)->Arg (512)->UseManualTime();
BENCHMARK (engineBlock)->Arg (0)->Arg (1)->Arg (8);
BENCHMARK_MAIN();
