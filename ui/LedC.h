#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace kv_ui
{

// An LED lamp of the panel: it shows the level its function gave at the last
// poll and lets every click through to what lies beneath.
class LedC : public juce::Component
{
public:
    explicit LedC (std::function<float()> level);

    void paint (juce::Graphics&) override;

    std::function<float()> level;
    float radius = 3.0f;
    float last = -1.0f; // the level shown
};

} // namespace kv_ui
