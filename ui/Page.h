#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace kv_ui
{

/** One row of an LCD edit page: a parameter number, or for a per-tone row
    a row of a tone's block (KV_TP_*), shown for the edited tone. */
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
