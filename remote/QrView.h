#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace vrex::remote
{
/** Shows a text as a QR code, dark modules on a light square with its quiet
    zone, or a hint to switch the remote on while there is no text. */
class QrView : public juce::Component
{
public:
    QrView() = default;
    ~QrView() override = default;

    /** Encodes `text` when it differs from the last one (cheap to call often). */
    void setText (const juce::String& text);

    const juce::String& getText() const noexcept { return text; }

    /** The code's modules, [y][x], true = dark; empty without a code. */
    const std::vector<std::vector<bool>>& getModules() const noexcept { return modules; }

    void paint (juce::Graphics& g) override;

private:
    juce::String text;
    std::vector<std::vector<bool>> modules;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QrView)
};
} // namespace vrex::remote
