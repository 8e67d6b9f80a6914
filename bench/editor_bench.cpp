// The editor's idle cost with the whole panel on screen: the share of one
// core that the whole process spends (the CPU time of all its threads over
// the wall time) while the panel idles, and while 24 held notes keep the tone
// level lamps moving, rendered at real-time pace on an audio thread (whose
// own share is measured too and taken off). An empty window of the panel's
// size, measured alike in the same run, gives the framework's own cost.
//
//   xvfb-run -a -s "-screen 0 2560x1440x24" build/bench/editor_bench
#include "KvEditor.h"
#include "KvProcessor.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <pthread.h>
#include <thread>
#include <time.h>

namespace juce
{
// The framework's one-message step of the Linux event loop; it waits for the
// next message, as the host's loop does.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace
{
constexpr int blockSize = 512;
constexpr double rate = 48000.0;
constexpr int secondsPerRun = 10;

double cpuSeconds (clockid_t clock)
{
    timespec t {};
    clock_gettime (clock, &t);
    return (double) t.tv_sec + (double) t.tv_nsec * 1e-9;
}

// Runs the message loop for ms milliseconds, sleeping while nothing is due.
void runMessageLoop (int ms)
{
    std::atomic<bool> done { false };
    struct Alarm : juce::Timer
    {
        std::atomic<bool>& flag;
        explicit Alarm (std::atomic<bool>& f) : flag (f) {}
        void timerCallback() override { flag = true; }
    } alarm (done);
    alarm.startTimer (ms);
    while (! done)
        juce::dispatchNextMessageOnSystemQueue (false);
}

// Runs the message loop and reports the whole process's CPU time as a share
// of the wall time, in percent of one core; an audio thread's own time
// (audioClock, when given) is left out.
void measureShare (benchmark::State& state, const clockid_t* audioClock = nullptr)
{
    auto cpu = [audioClock] {
        return cpuSeconds (CLOCK_PROCESS_CPUTIME_ID) - (audioClock != nullptr ? cpuSeconds (*audioClock) : 0.0);
    };
    for (auto _ : state)
    {
        const double cpu0 = cpu();
        const auto wall0 = juce::Time::getMillisecondCounterHiRes();
        runMessageLoop (secondsPerRun * 1000);
        const double wall = (juce::Time::getMillisecondCounterHiRes() - wall0) * 1e-3;
        state.SetIterationTime (wall);
        state.counters["core_percent"] = 100.0 * (cpu() - cpu0) / wall;
    }
}

// Blocks of the processor at the pace of a sound card, with every note held.
struct AudioThread
{
    AudioThread (KvProcessor& p, int notes) : processor (p)
    {
        processor.prepareToPlay (rate, blockSize);
        for (int i = 0; i < notes; ++i)
            start.addEvent (juce::MidiMessage::noteOn (1, 36 + (i * 7) % 60, (juce::uint8) 100), 0);
        thread = std::thread ([this] { run(); });
        pthread_getcpuclockid (thread.native_handle(), &clock);
    }

    ~AudioThread()
    {
        stop = true;
        thread.join();
    }

    void run()
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        auto next = std::chrono::steady_clock::now();
        const auto period = std::chrono::microseconds ((int) (1e6 * blockSize / rate));
        processor.processBlock (buffer, start);
        juce::MidiBuffer none;
        while (! stop)
        {
            processor.processBlock (buffer, none);
            next += period;
            std::this_thread::sleep_until (next);
        }
    }

    KvProcessor& processor;
    juce::MidiBuffer start;
    std::atomic<bool> stop { false };
    std::thread thread;
    clockid_t clock {};
};

void panelShare (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    KvProcessor processor;
    processor.uiScale.store (1.0f);
    processor.palette.store (true);
    const int notes = (int) state.range (0);
    std::unique_ptr<AudioThread> audio;
    if (notes > 0)
        audio = std::make_unique<AudioThread> (processor, notes);
    KvEditor editor (processor);
    editor.addToDesktop (0);
    editor.setVisible (true);
    // Let the first paint and the face's upgrade settle.
    runMessageLoop (2000);

    measureShare (state, audio != nullptr ? &audio->clock : nullptr);
}
// The same measure for an empty window of the panel's size: what the
// framework's loop and the window system cost on their own.
void emptyWindowShare (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    juce::Component window;
    window.setSize (2000, 1100);
    window.addToDesktop (0);
    window.setVisible (true);
    runMessageLoop (2000);
    measureShare (state);
}

// One poll of the panel while nothing changes: the controls, LEDs and lamps
// compared, and the LCD's screen composed and compared.
void idlePoll (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    KvProcessor processor;
    kv_ui::Panel panel (processor);
    panel.poll();
    for (auto _ : state)
        benchmark::DoNotOptimize (panel.poll());
}
} // namespace

BENCHMARK (idlePoll);
BENCHMARK (emptyWindowShare)->Iterations (1)->UseManualTime()->Unit (benchmark::kSecond);
BENCHMARK (panelShare)->ArgName ("held_notes")->Arg (0)->Arg (24)->Iterations (1)->UseManualTime()->Unit (benchmark::kSecond);
BENCHMARK_MAIN();
