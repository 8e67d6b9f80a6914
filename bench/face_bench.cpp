// The drawn face's expensive renders, per pixel scale and number of coat
// threads: both coats alone, and the whole first render of a panel's face
// (coats, then the face composed over them with its caps drawn anew), which
// runs on the message thread at scales up to 2; finer scales come from the
// background upgrade. Each run also states the bytes its images hold.
//
//   build/bench/face_bench
#include "FaceCoats.h"
#include "KvProcessor.h"
#include "Panel.h"
#include "art/Caps.h"
#include "art/Coats.h"

#include <benchmark/benchmark.h>

namespace
{
double imageBytes (const juce::Image& image)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    return (double) data.lineStride * image.getHeight();
}

double capCacheBytes()
{
    double bytes = 0;
    for (const auto& entry : kv_art::cache())
        bytes += imageBytes (entry.second);
    return bytes;
}

float scaleOf (const benchmark::State& state) { return (float) state.range (0) / 2.0f; }

void renderCoats (float scale, int threads)
{
    auto rack = kv_art::rackCoat (scale, nullptr, threads);
    auto pal = kv_art::palCoat (scale, nullptr, threads);
    kv_ui::FaceCoats::install (std::move (rack), std::move (pal), scale);
}

void coats (benchmark::State& state)
{
    for (auto _ : state)
        renderCoats (scaleOf (state), (int) state.range (1));
    state.counters["coat MB"] = (imageBytes (kv_ui::FaceCoats::rack) + imageBytes (kv_ui::FaceCoats::pal)) / 1.0e6;
    kv_ui::FaceCoats::release();
}

void firstFace (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    KvProcessor processor;
    kv_ui::Panel panel (processor);
    for (auto _ : state)
    {
        kv_art::cache().clear();
        renderCoats (scaleOf (state), (int) state.range (1));
        panel.composeFace (scaleOf (state));
    }
    state.counters["face MB"] = imageBytes (panel.face) / 1.0e6;
    state.counters["caps MB"] = capCacheBytes() / 1.0e6;
    state.counters["coat MB"] = (imageBytes (kv_ui::FaceCoats::rack) + imageBytes (kv_ui::FaceCoats::pal)) / 1.0e6;
    kv_ui::FaceCoats::release();
    kv_art::cache().clear();
}
} // namespace

// Arguments: twice the pixel scale, coat threads.
BENCHMARK (coats)->ArgsProduct ({ { 2, 4, 6 }, { 2, 8 } })->Unit (benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations (3);
BENCHMARK (firstFace)->ArgsProduct ({ { 2, 4, 6 }, { 2, 8 } })->Unit (benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations (3);

BENCHMARK_MAIN();
