// Hosts create instances on several threads at once: the shared tables are
// built once, completely, before any of them reads them.
#include "engine_state.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Runs first in this process: nothing has built the wavetables yet.
TEST(SharedTables, WavetablesReadSilenceUntilBuilt)
{
    EXPECT_EQ(table_read(5, 0.0f, 0.25f), 0.0f) << "expected silence before the first build";
}

TEST(SharedTables, ManyEnginesCreatedAtOnceSeeCompleteTables)
{
    const int threads = 16;
    std::atomic<int> ready{0};
    std::vector<std::thread> pool;
    std::vector<int> failures(threads, 0);
    for (int t = 0; t < threads; t++) {
        pool.emplace_back([&, t] {
            ready++;
            while (ready.load() < threads) {}
            kv_engine *e = kv_create(44100.0f + t);
            if (e == nullptr) { failures[t]++; return; }
            double sum = 0;
            for (float tap : HB) sum += tap;
            if (std::fabs(sum - 1.0) > 1e-6) failures[t]++;
            for (int i = 0; i < KV_NPARAMS; i++)
                if (e->params[i] != kv_param(i)->def) failures[t]++;
            if (std::strcmp(kv_param(292)->name, "D WAVEFORM") != 0) failures[t]++;
            if (kv_param(292)->choices[88] == nullptr) failures[t]++;
            if (std::fabs(table_read(5, 0.0f, 0.25f) - 1.0f) > 1e-5f) failures[t]++;
            float left[64], right[64];
            kv_render(e, left, right, 64);
            kv_destroy(e);
        });
    }
    for (auto &th : pool) th.join();
    for (int t = 0; t < threads; t++)
        EXPECT_EQ(failures[t], 0) << "thread " << t;
}

}  // namespace
