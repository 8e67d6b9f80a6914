#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace kv_ui
{

/** One row of an LCD edit page: a parameter number, or for a per-tone row
    the number k (0..96) of the tone parameter, shown as k + 97 x the edited
    tone. */
struct Item
{
    int param;
    bool tone;
};

/** One LCD edit page: its name and up to four rows. */
struct Page
{
    juce::String name;
    std::vector<Item> items;
};

} // namespace kv_ui
