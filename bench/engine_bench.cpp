// Engine speed on its C API: CPU time per second of audio for the standard
// workloads, as a real-time factor, a CPU share (total and per voice), ns per
// tone-sample, the worst block and, for a repeating workload, the worst
// block position.
//
//   build/bench/engine_bench                 the full table
//   build/bench/engine_bench --short         one quick pass (CI proves it runs)
#include "kova_engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <time.h>

#if defined(__SSE__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

namespace {

// CPU time of this thread: what the engine costs, without the time other
// processes take the core away (a shared or virtual machine would otherwise
// show their preemptions as slow blocks).
double cpu_seconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return (double)now.tv_sec + 1e-9 * (double)now.tv_nsec;
}

// The processor renders with flush-to-zero and denormals-are-zero set.
void no_denormals()
{
#if defined(__SSE__) || defined(_M_X64)
    _mm_setcsr(_mm_getcsr() | 0x8040);
#endif
}

struct Engine {
    kv_engine *e;
    explicit Engine(float rate) : e(kv_create(rate)) {}
    ~Engine() { kv_destroy(e); }
    void patch(int preset)
    {
        float v[KV_NPARAMS];
        kv_preset_values(preset, v);
        for (int i = 0; i < KV_NPARAMS; i++)
            kv_set_param(e, i, v[i]);
    }
};

void effects_on(kv_engine *e)
{
    for (int p : { 421, 422, 423, 424, 443, 444, 445 })   // every effect switch
        kv_set_param(e, p, 1);
    for (int p : { 407, 410, 412 })                       // EQ gains away from 0 dB
        kv_set_param(e, p, 0.6f);
}

void hold_chord(kv_engine *e, int notes, int lowest = 36)
{
    for (int i = 0; i < notes; i++)
        kv_note_on(e, lowest + (i * 7) % 60, 0.8f);
}

// One block of the workload: whatever arrives with it (notes, controllers)
// and its rendering, timed together as a host would see them.
using Block = std::function<void(int b, float *left, float *right)>;

// A lone slow block may be the machine's interrupts charged to this thread; the
// lowest cost over repeats of the same work is what the engine itself needs.
// So each block position within the repeat keeps its lowest cost, and the
// dearest position is the workload's worst.
class PositionCosts {
public:
    explicit PositionCosts(int period) : lowest(period, HUGE_VAL) {}

    void add(int b, double cost)
    {
        const int period = (int)lowest.size();
        if (period == 0 || b < period)
            return;   // the first period starts from silent voices: other work
        double &low = lowest[b % period];
        low = std::min(low, cost);
    }

    // False until every position has been seen after the first period.
    bool complete() const
    {
        return !lowest.empty() && worst() < HUGE_VAL;
    }

    double worst() const { return *std::max_element(lowest.begin(), lowest.end()); }

private:
    std::vector<double> lowest;   // per block position, over the repeats
};

// Renders `seconds` of audio in blocks and reports the figures as counters.
// Tone-samples count, per output sample, the voices sounding times the tones
// with any level (a close upper bound of the tones at work). A workload that
// repeats every `period` blocks also reports its worst position.
void run(benchmark::State &state, kv_engine *e, float rate, int block, double seconds,
         Block render = {}, int period = 0)
{
    if (!render)
        render = [&](int, float *l, float *r) { kv_render(e, l, r, block); };
    std::vector<float> left(block), right(block);
    const int blocks = std::max(1, (int)(seconds * rate / block));
    PositionCosts positions(period);
    double worst = 0, total = 0, tone_samples = 0;
    for (auto _ : state) {
        double iteration = 0;
        for (int b = 0; b < blocks; b++) {
            double t0 = cpu_seconds();
            render(b, left.data(), right.data());
            double dt = cpu_seconds() - t0;
            worst = std::max(worst, dt);
            positions.add(b, dt);
            iteration += dt;
            int tones = 0;
            for (int t = 0; t < KV_NTONES; t++)
                tones += kv_tone_level(e, t) > 0 ? 1 : 0;
            tone_samples += (double)kv_voice_count(e) * tones * block;
        }
        state.SetIterationTime(iteration);
        total += iteration;
    }
    const double audio = (double)blocks * block / rate * (double)state.iterations();
    const int voices = std::max(1, kv_voice_count(e));
    state.counters["cpu_%"] = 100.0 * total / audio;
    state.counters["rtf"] = audio / total;
    state.counters["cpu_%_per_voice"] = 100.0 * total / audio / voices;
    state.counters["ns_per_tone_sample"] = tone_samples > 0 ? 1e9 * total / tone_samples : 0;
    state.counters["worst_block_%"] = 100.0 * worst / (block / rate);
    if (positions.complete())
        state.counters["worst_position_%"] = 100.0 * positions.worst() / (block / rate);
}

double seconds_of_audio = 2.0;

void W1_idle(benchmark::State &s)
{
    float rate = (float)s.range(0);
    Engine g(rate);
    run(s, g.e, rate, (int)s.range(1), seconds_of_audio);
}

void W2_effects(benchmark::State &s)
{
    float rate = (float)s.range(0);
    Engine g(rate);
    effects_on(g.e);
    run(s, g.e, rate, (int)s.range(1), seconds_of_audio);
}

// Rich factory patches with all four tones on.
const int RICH[] = { 1, 3, 9, 17 };

void W3_rich(benchmark::State &s)
{
    float rate = (float)s.range(0);
    Engine g(rate);
    g.patch(RICH[s.range(2)]);
    hold_chord(g.e, 24);
    run(s, g.e, rate, (int)s.range(1), seconds_of_audio);
}

void W4_waves(benchmark::State &s)
{
    float rate = (float)s.range(0);
    int wave = (int)s.range(2);
    Engine g(rate);
    for (int t = 0; t < KV_NTONES; t++) {
        kv_set_param(g.e, t * KV_NTONE_PARAMS, 1);
        kv_set_param(g.e, t * KV_NTONE_PARAMS + 1, (float)wave);
    }
    for (int p : { 443, 444, 445 })
        kv_set_param(g.e, p, 0);
    hold_chord(g.e, 24);
    s.SetLabel(KV_WAVES[wave].name);
    run(s, g.e, rate, (int)s.range(1), seconds_of_audio / 4);
}

// The INIT patch (factory patch 0: one tone, every other setting at its
// default) with 16 held notes: the lightest musical load, so its figures are
// mostly the per-tone control updates and the per-block overhead.
void INIT_16_held(benchmark::State &s)
{
    float rate = (float)s.range(0);
    Engine g(rate);
    g.patch(0);
    hold_chord(g.e, 16);
    run(s, g.e, rate, (int)s.range(1), seconds_of_audio);
}

// A 24-note chord struck every 50 ms, rounded down to whole blocks so the
// pattern repeats exactly; the note-ons count in their block. Each strike
// after the first retriggers the same 24 voices on the same notes.
void W5_strikes(benchmark::State &s)
{
    float rate = (float)s.range(0);
    int block = (int)s.range(1);
    Engine g(rate);
    g.patch(RICH[0]);
    const int every = std::max(1, (int)(0.05 * rate / block));
    run(s, g.e, rate, block, seconds_of_audio, [&](int b, float *l, float *r) {
        if (b % every == 0)
            hold_chord(g.e, 24);
        kv_render(g.e, l, r, block);
    }, every);
}

// W3 with a controller message every 8 samples: the host splits its block
// at each message, so the engine renders 8 samples at a time.
void W6_controllers(benchmark::State &s)
{
    float rate = (float)s.range(0);
    int block = (int)s.range(1);
    Engine g(rate);
    g.patch(RICH[s.range(2)]);
    hold_chord(g.e, 24);
    run(s, g.e, rate, block, seconds_of_audio, [&](int b, float *l, float *r) {
        for (int i = 0; i + 8 <= block; i += 8) {
            kv_set_mod(g.e, (float)((b * block + i) % 128) / 127.0f);
            kv_render(g.e, l + i, r + i, 8);
        }
    });
}

void W7_tail(benchmark::State &s)
{
    float rate = (float)s.range(0);
    int block = (int)s.range(1);
    Engine g(rate);
    g.patch(RICH[0]);
    hold_chord(g.e, 12);
    std::vector<float> left(block), right(block);
    for (int i = 0; i < (int)(0.5 * rate / block); i++)
        kv_render(g.e, left.data(), right.data(), block);
    for (int n = 0; n < 128; n++)
        kv_note_off(g.e, n);
    for (int i = 0; i < (int)(5.0 * rate / block); i++)
        kv_render(g.e, left.data(), right.data(), block);
    run(s, g.e, rate, block, seconds_of_audio);
}

void W8_set_rate(benchmark::State &s)
{
    Engine g(44100);
    for (auto _ : s) {
        double t0 = cpu_seconds();
        kv_set_rate(g.e, 96000);
        s.SetIterationTime(cpu_seconds() - t0);
        kv_set_rate(g.e, 44100);
    }
}

void rates_and_blocks(benchmark::internal::Benchmark *b)
{
    for (long rate : { 44100, 48000, 96000 })
        for (long block : { 64, 512 })
            b->Args({ rate, block });
}

void init_blocks(benchmark::internal::Benchmark *b)
{
    for (long rate : { 48000, 96000 })
        for (long block : { 256, 512 })
            b->Args({ rate, block });
}

void rich_patches(benchmark::internal::Benchmark *b)
{
    for (long rate : { 44100, 48000, 96000 })
        for (long block : { 64, 512 })
            for (long p = 0; p < 4; p++)
                b->Args({ rate, block, p });
}

void every_wave(benchmark::internal::Benchmark *b)
{
    for (long w = 0; w < KV_NWAVE; w++)
        b->Args({ 48000, 512, w });
}

void strike_blocks(benchmark::internal::Benchmark *b)
{
    for (long rate : { 44100, 48000, 96000 })
        for (long block : { 32, 64 })
            b->Args({ rate, block });
}

}  // namespace

BENCHMARK(W1_idle)->Apply(rates_and_blocks)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(W2_effects)->Apply(rates_and_blocks)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(W3_rich)->Apply(rich_patches)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(INIT_16_held)->Apply(init_blocks)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(W4_waves)->Apply(every_wave)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(W5_strikes)->Apply(strike_blocks)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(W6_controllers)->Apply(rich_patches)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(W7_tail)->Apply(rates_and_blocks)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(W8_set_rate)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    no_denormals();
    // W8: the first engine of the process builds the shared tables.
    double t0 = cpu_seconds();
    kv_engine *first = kv_create(48000);
    double first_ms = 1000.0 * (cpu_seconds() - t0);
    kv_destroy(first);
    std::printf("W8 first kv_create (table builds): %.1f ms\n", first_ms);

    std::vector<char *> args(argv, argv + argc);
    for (auto it = args.begin(); it != args.end(); ++it) {
        if (std::strcmp(*it, "--short") == 0) {
            seconds_of_audio = 0.05;
            args.erase(it);
            break;
        }
    }
    int n = (int)args.size();
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
