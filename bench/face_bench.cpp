// The drawn face's expensive renders: both coats at each pixel scale on a
// given number of threads (the message thread renders them at most at scale
// 2 when an editor first opens; finer ones come from the upgrade thread).
#include "art/Coats.h"

#include <benchmark/benchmark.h>

namespace
{
void coats (benchmark::State& state)
{
    const float scale = (float) state.range (0) / 2.0f;
    const int threads = (int) state.range (1);
    for (auto _ : state)
    {
        auto rack = kv_art::rackCoat (scale, nullptr, threads);
        auto pal = kv_art::palCoat (scale, nullptr, threads);
        benchmark::DoNotOptimize (rack);
        benchmark::DoNotOptimize (pal);
    }
    state.SetLabel ("scale " + std::to_string (scale).substr (0, 3) + ", " + std::to_string (threads) + " threads");
}
} // namespace

// Arguments: twice the scale, threads.
BENCHMARK (coats)->ArgsProduct ({ { 2, 4, 6 }, { 2, 8 } })->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);

BENCHMARK_MAIN();
