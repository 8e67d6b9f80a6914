// Memory use of the engine: nothing is allocated while rendering or handling
// events, and a line that cannot be had leaves a working engine and no leak.
// The executable is linked with malloc, calloc, realloc and free wrapped.
#include "fx_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

extern "C" {
void *__real_malloc(size_t n);
void *__real_calloc(size_t n, size_t size);
void *__real_realloc(void *p, size_t n);
void __real_free(void *p);
}

namespace {

struct Heap {
    long requests = 0;     // malloc, calloc and realloc calls
    long live = 0;         // blocks handed out and not yet freed
    long fail_after = -1;  // requests to grant before failing; -1 never
};
Heap heap;

void *granted(void *p)
{
    if (p)
        heap.live++;
    return p;
}

bool refuse()
{
    heap.requests++;
    if (heap.fail_after == 0)
        return true;
    if (heap.fail_after > 0)
        heap.fail_after--;
    return false;
}

}  // namespace

extern "C" {
void *__wrap_malloc(size_t n) { return refuse() ? nullptr : granted(__real_malloc(n)); }
void *__wrap_calloc(size_t n, size_t size) { return refuse() ? nullptr : granted(__real_calloc(n, size)); }
void *__wrap_realloc(void *p, size_t n)
{
    if (refuse())
        return nullptr;
    if (p)
        heap.live--;
    return granted(__real_realloc(p, n));
}
void __wrap_free(void *p)
{
    if (p)
        heap.live--;
    __real_free(p);
}
}

using namespace fxtest;

namespace {

TEST(EngineMemory, RenderingAndEventsAllocateNothing)
{
    auto e = make_engine(48000, { { P_DS_SW, 1 }, { P_PH_SW, 1 }, { P_SP_SW, 1 }, { P_EH_SW, 1 },
                                  { P_DL_SW, 1 }, { P_EQ_MID_GAIN, 0.8f } });
    std::vector<float> left(4096), right(4096);
    kv_render(e.get(), left.data(), right.data(), 64);   // first block designs the filters
    long before = heap.requests;
    const int sizes[] = { 1, 0, 1300, 4096, 37, 512 };
    for (int b = 0; b < 6; b++) {
        // settings that make the next block redesign filters or clear the combs
        kv_set_param(e.get(), P_RV_TYPE, (float)(b % 10));
        kv_set_param(e.get(), P_DS_TYPE, (float)(b % 7));
        kv_set_param(e.get(), P_EQ_LOW_GAIN, 0.1f * b);
        kv_set_param(e.get(), P_SP_WIDTH, (float)(b % 5));
        kv_set_mod(e.get(), 0.2f * b);
        kv_note_on(e.get(), 60 + b, 0.8f);
        kv_render(e.get(), left.data(), right.data(), sizes[b]);
        kv_note_off(e.get(), 60 + b);
    }
    kv_set_sustain(e.get(), 1);
    kv_all_off(e.get());
    kv_render(e.get(), left.data(), right.data(), 256);
    EXPECT_EQ(heap.requests - before, 0) << "allocations while rendering";
}

TEST(EngineMemory, ALineThatCannotBeHadLeavesNoLinesAndNoLeak)
{
    auto e = make_engine();
    const int lines = 2 + 1 + KV_COMBS + 1 + KV_ALLPASSES;
    for (int granted_lines = 0; granted_lines < lines; granted_lines++) {
        kv_fx fx{};
        fx.sample_rate = 96000;
        long live = heap.live;
        heap.fail_after = granted_lines;
        int ok = alloc_all(&fx);
        heap.fail_after = -1;
        EXPECT_EQ(ok, 0) << "failing line " << granted_lines;
        EXPECT_EQ(heap.live, live) << "blocks left behind when line " << granted_lines << " failed";
        EXPECT_TRUE(fx.delay_buf == nullptr && fx.pre_buf == nullptr && fx.comb_buf[7] == nullptr
                    && fx.ap_buf[3] == nullptr && fx.chorus_buf[0] == nullptr)
            << "failing line " << granted_lines;
    }
}

TEST(EngineMemory, ARateChangeThatRunsOutOfMemoryKeepsTheEngineWorking)
{
    auto e = make_engine(44100, { { P_DL_SW, 1 } });
    for (int granted_lines : { 0, 5, 15 }) {   // of the 16 lines
        long live = heap.live;
        heap.fail_after = granted_lines;
        kv_set_rate(e.get(), 96000);
        heap.fail_after = -1;
        EXPECT_EQ(heap.live, live) << "blocks left behind, line " << granted_lines;
        EXPECT_EQ(e->host_rate, 44100.0f) << "the old rate stays";
        EXPECT_EQ(e->fx->sample_rate, 44100.0f);
        EXPECT_EQ(e->fx->delay_len, 134513) << "the old lines stay";
        Stereo s = sine(300, 44100, 2048);
        process(e->fx, targets(e.get()), s);
        EXPECT_GT(peak(s), 0.1f) << "the chain still runs";
    }
}

TEST(EngineMemory, CreateWithoutMemoryGivesNullAndNoLeak)
{
    kv_destroy(kv_create(44100));   // the shared tables are built once, first
    for (int granted : { 0, 1, 2, 10 }) {
        long live = heap.live;
        heap.fail_after = granted;
        kv_engine *e = kv_create(44100);
        heap.fail_after = -1;
        EXPECT_EQ(e, nullptr) << "after " << granted << " allocations";
        EXPECT_EQ(heap.live, live) << "after " << granted << " allocations";
        kv_destroy(e);
    }
}

}  // namespace
