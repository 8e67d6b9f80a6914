// The phone's state document, rebuilt every 83 ms while the remote is on:
// time and heap allocations per build, for the built-in pages (45 controls)
// and for pages holding every control of the catalogue.
//
//   build/bench/remote_bench
#include "KvProcessor.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<long> allocations { 0 };

void stateDocument (benchmark::State& state, bool everyControl)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    KvProcessor processor;
    auto& remote = processor.remote;
    remote.prepare();
    if (everyControl)
    {
        constexpr size_t itemsPerPage = 64;
        for (size_t i = 0; i < remote.controls.size(); ++i)
        {
            if (i % itemsPerPage == 0)
                remote.custom.push_back ({ "PAGE", {} });
            remote.custom.back().items.push_back ({ (int) i, remote.controls[i].kinds.front(), remote.controls[i].label });
        }
        remote.layoutChanged();
    }

    long allocated = 0;
    for (auto _ : state)
    {
        const long before = allocations.load (std::memory_order_relaxed);
        auto json = remote.stateJson();
        allocated += allocations.load (std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize (json.getCharPointer().getAddress());
    }
    state.counters["controls"] = (double) remote.shown.size();
    state.counters["allocs_per_build"] = benchmark::Counter ((double) allocated, benchmark::Counter::kAvgIterations);
}
} // namespace

// Every heap allocation of the process is counted.
void* operator new (std::size_t size)
{
    allocations.fetch_add (1, std::memory_order_relaxed);
    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }

BENCHMARK_CAPTURE (stateDocument, builtInPages, false);
BENCHMARK_CAPTURE (stateDocument, everyControl, true);

// The processor reads the user's folders: the run gets a home of its own.
int main (int argc, char** argv)
{
    char home[] = "/tmp/kova-bench-home-XXXXXX";
    if (mkdtemp (home) == nullptr || setenv ("HOME", home, 1) != 0)
        return 1;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    juce::File (home).deleteRecursively();
    return 0;
}
