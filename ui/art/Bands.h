#pragma once

#include <functional>

namespace kv_art
{

/** Runs `work (first, end)` over the rows [0, rows) split into `threads`
    bands of consecutive rows, one band per thread, the caller's thread
    included; returns when every band is done. The band edges depend only on
    `rows` and `threads`. */
void inBands (int rows, int threads, const std::function<void (int first, int end)>& work);

} // namespace kv_art
