// temporary, not committed: the VST3 and LV2 builds' share of one core for INIT with 16 held notes
#include "HostedBuilds.h"
#include <gtest/gtest.h>
#include <time.h>
#include <cstdio>
#include <algorithm>
// CPU time of the calling thread alone, so work by other threads is not counted.
static double threadSeconds(){timespec t;clock_gettime(CLOCK_THREAD_CPUTIME_ID,&t);return t.tv_sec+1e-9*t.tv_nsec;}
static void share(juce::AudioPluginInstance* p, const char* name, int block)
{
    ASSERT_NE(p, nullptr);
    p->prepareToPlay(48000.0, block);
    juce::AudioBuffer<float> buffer(2, block);
    juce::MidiBuffer midi;
    // Sixteen notes held from offset 0. Since 7 and 60 share no factor, 36 + (7 i mod 60) gives
    // distinct keys; i = 9 gives 36 + 3 = 39.
    for (int i = 0; i < 16; ++i) midi.addEvent(juce::MidiMessage::noteOn(1, 36 + (i * 7) % 60, (juce::uint8) 100), 0);
    // The notes go in with one block; clearing midi leaves the timed blocks playing held notes
    // only.
    buffer.clear(); p->processBlock(buffer, midi); midi.clear();
    // Two seconds of blocks: 96000 / 256 = 375.
    const int blocks = (int)(2.0 * 48000 / block);
    double best = 1e9;
    for (int round = 0; round < 8; ++round) {
        double busy = 0;
        for (int b = 0; b < blocks; ++b) { buffer.clear(); double t0 = threadSeconds(); p->processBlock(buffer, midi); busy += threadSeconds() - t0; }
        best = std::min(best, busy);
    }
    // Busy seconds over the 2 s played, times 100: 0.1 s gives 5 %.
    std::printf("SHARE %s 48k/%d INIT 16 held: %.3f %% of a core (lowest of 8 x 2 s)\n", name, block, 100.0 * best / 2.0);
    p->releaseResources();
}
TEST(HostedShare, Vst3) { auto p = loadVst3(); share(p.get(), "VST3", 256); share(p.get(), "VST3", 512); }
TEST(HostedShare, Lv2) { auto p = loadLv2(); share(p.get(), "LV2", 256); }
