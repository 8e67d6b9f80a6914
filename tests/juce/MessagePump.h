// Runs the message thread's queue from a test (which is the message thread)
// until a condition holds or the time is up.
#pragma once

#include <functional>

namespace juce_test {

bool pumpUntil (const std::function<bool()>& done, int timeoutMs);
void pumpFor (int ms);

} // namespace juce_test
