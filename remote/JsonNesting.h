#pragma once

#include <juce_core/juce_core.h>

namespace vrex::remote
{
/** True when no bracket or brace of `json` (outside string literals) opens
    deeper than `maxDepth` levels. The framework's JSON parser recurses once
    per level with no limit of its own, so text from outside is measured with
    this before it is parsed. */
bool jsonNestingWithin (const juce::String& json, int maxDepth);
} // namespace vrex::remote
