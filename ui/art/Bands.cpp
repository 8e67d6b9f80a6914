/*
 * Splits a row range into bands and runs the work on them in parallel, with the caller's thread
 * taking the first band.
 */
#include "Bands.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace kv_art
{

void inBands (int rows, int threads, const std::function<void (int first, int end)>& work)
{
    // A thread count below one still runs one band.
    const int bands = std::max (1, threads);
    // Band b starts at b * rows / bands, so 10 rows over 3 bands give 0-3, 3-6 and 6-10.
    const auto firstRow = [&] (int band) { return band * rows / bands; };
    std::vector<std::thread> workers;
    workers.reserve ((size_t) bands - 1);
    for (int band = 1; band < bands; ++band)
        workers.emplace_back (work, firstRow (band), firstRow (band + 1));
    work (firstRow (0), firstRow (1));
    for (auto& worker : workers)
        worker.join();
}

} // namespace kv_art
