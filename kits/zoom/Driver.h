#pragma once

#include "Shade.h"
#include "Sharp.h"
#include "Tab.h"
#include "Target.h"

#include <memory>
#include <vector>

namespace vzoom
{

// Click-to-zoom over a uniformly scaled content component: animates the
// content's transform to fit one section into the host, dims the rest with a
// shade and animates back on Escape or a click outside the section. Only the
// content's transform is touched; the owner keeps its bounds at the natural size.
class Driver : private juce::Timer
{
public:
    Driver (juce::Component& host, juce::Component& content, float naturalW, float naturalH,
            juce::Colour tabColour, juce::Colour closeColour, Sharp* sharp);
    ~Driver() override;

    // A new natural content size; leaves any zoomed view at once. The owner's
    // next layout() sets the content's transform.
    void reset (float naturalW, float naturalH);

    // Replaces the targets and makes one tab per target on the content.
    void setTargets (std::vector<Target> targets);

    // Called from the owner's resized(): the shade covers the host, a running
    // animation ends, and the content takes the final transform for the new size.
    void layout();

    // Zooms to a target; a negative index, one out of range or the current one
    // zooms out.
    void zoomTo (int index);

    // The content transform that shows a target, or the whole content fitted
    // to the host's width when index < 0.
    juce::AffineTransform transformFor (int index) const;

    // Keeps the rendering hint (if any) current: region in content units,
    // scale relative to the unzoomed view.
    void updateSharp (juce::Rectangle<float> region, float scale);

    // One animation frame.
    void step();

    int zoomed() const { return current; } // the zoomed target, -1 when zoomed out
    const Shade& getShade() const { return shade; }
    Shade& getShade() { return shade; } // for an owner that follows its visibility

private:
    static constexpr double animationMs = 240.0;
    static constexpr int frameMs = 16;
    static constexpr float padding = 14.0f;  // content units around a zoomed section
    static constexpr float mostZoom = 3.5f;  // times the zoomed-out scale

    void timerCallback() override;
    juce::Rectangle<float> regionOf (int index) const;
    float baseScale() const;
    void cutAnimation();

    juce::Component& host;
    juce::Component& content;
    float naturalW, naturalH;
    juce::Colour tabColour;
    Sharp* sharp;
    std::vector<Target> targets;
    std::vector<std::unique_ptr<Tab>> tabs;
    int current = -1;
    juce::AffineTransform from, to;
    double startMs = 0.0;
    Shade shade;
};

} // namespace vzoom
