// The plug-in's cost per block next to the bare engine's: the same held chord
// of the first factory patch, 512-sample stereo blocks at 48 kHz, once through
// KvProcessor::processBlock (parameter hand-over, MIDI slicing, meters) and
// once straight through kv_render.
//
//   build/bench/processor_bench
#include "KvProcessor.h"

#include <benchmark/benchmark.h>

#include <vector>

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
BENCHMARK (engineBlock)->Arg (0)->Arg (1)->Arg (8);
BENCHMARK_MAIN();
