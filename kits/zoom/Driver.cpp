/*
 * Zooms the content to one section by animating its transform. setTargets puts one Tab on the
 * content for each target; a tab's click calls zoomTo. zoomTo records the content's present
 * transform as from and the target's transform as to, shows the Shade and starts a 16 ms timer.
 * Each step blends the two transforms with an ease-out curve and moves the shade's highlight; the
 * last frame stops the timer, refreshes the Sharp hint and hides the shade after a zoom-out.
 * layout, called from the owner's resized, skips straight to the final transform for the new host
 * size, and current (-1 when zoomed out) is the state every call shares.
 */
#include "Driver.h"

namespace vzoom
{

Driver::Driver (juce::Component& hostComponent, juce::Component& contentComponent, float width, float height,
                juce::Colour tabInk, juce::Colour closeInk, Sharp* hint)
    : host (hostComponent), content (contentComponent), naturalW (width), naturalH (height), tabColour (tabInk),
      sharp (hint), shade (*this, closeInk)
{
    // addChildComponent adds the shade hidden; only zoomTo shows it.
    host.addChildComponent (shade);
    if (sharp != nullptr)
        sharp->repaint = [&c = content] { c.repaint(); };
}

Driver::~Driver()
{
    stopTimer();
}

void Driver::reset (float width, float height)
{
    naturalW = width;
    naturalH = height;
    // Stops any running animation before current changes, so no later frame can blend toward the
    // old section. The transform itself is left for the owner's next layout().
    cutAnimation();
    if (current >= 0)
    {
        current = -1;
        shade.setVisible (false);
        updateSharp ({}, 1.0f);
    }
}

void Driver::setTargets (std::vector<Target> newTargets)
{
    // Destroying the old tabs also removes them from the content.
    tabs.clear();
    targets = std::move (newTargets);

    for (size_t i = 0; i < targets.size(); ++i)
    {
        auto tab = std::make_unique<Tab> (*this, (int) i, tabColour);
        // Tabs are children of the content, so they sit in content units and move with its
        // transform.
        tab->setBounds (targets[i].tab.getSmallestIntegerContainer());
        content.addAndMakeVisible (*tab);
        tabs.push_back (std::move (tab));
    }
}

void Driver::layout()
{
    shade.setBounds (host.getLocalBounds());
    cutAnimation();
    // cutAnimation runs first, so no pending frame can overwrite this final transform.
    to = transformFor (current);
    content.setTransform (to);

    if (current >= 0)
    {
        const auto region = regionOf (current);
        // For example, a zoom of 1.75 over a base scale of 0.5 gives the hint a scale of 3.5.
        updateSharp (region, to.mat00 / baseScale());
        shade.setHighlight (region.transformedBy (to));
    }
}

void Driver::cutAnimation()
{
    if (isTimerRunning())
    {
        stopTimer();
        // A zoom-out cut short never reaches the frame that hides the shade;
        // left up, it would swallow the next click.
        if (current < 0)
            shade.setVisible (false);
    }
    if (sharp != nullptr)
        sharp->animating = false;
}

float Driver::baseScale() const
{
    // The content is fitted to the host's width only. A host 1000 wide over a natural width of
    // 2000 gives 0.5.
    return (float) host.getWidth() / naturalW;
}

juce::Rectangle<float> Driver::regionOf (int index) const
{
    // No bounds check, so index must name an existing target.
    return targets[(size_t) index].area.getUnion (targets[(size_t) index].tab);
}

// Worked example: host 1000 by 600, natural size 2000 by 1200, so base = 0.5. A region (100, 100,
// 400, 300) padded by 14 becomes (86, 86, 428, 328). s = min(2.336, 1.829, 1.75) = 1.75, tx =
// 125.5 - 150.5 = -25 and ty = 13 - 150.5 = -137.5, and both already lie inside their limits.
juce::AffineTransform Driver::transformFor (int index) const
{
    const auto W = (float) host.getWidth(), H = (float) host.getHeight();
    const auto base = W / naturalW;
    if (index < 0)
        return juce::AffineTransform::scale (base);

    const auto padded = regionOf (index).expanded (padding);
    const auto s = juce::jmin (W / padded.getWidth(), H / padded.getHeight(), mostZoom * base);

    // Centre the section, but never uncover the window beyond the content's edges.
    auto tx = (W - padded.getWidth() * s) / 2 - padded.getX() * s;
    auto ty = (H - padded.getHeight() * s) / 2 - padded.getY() * s;
    // tx at most 0 keeps the content's left edge at or left of the host's, and tx at least W -
    // naturalW * s keeps its right edge at or right of the host's. When the scaled content is
    // narrower than the host, both limits become 0 and tx is pinned to 0.
    tx = juce::jlimit (juce::jmin (W - naturalW * s, 0.0f), 0.0f, tx);
    ty = juce::jlimit (juce::jmin (H - naturalH * s, 0.0f), 0.0f, ty);

    // The arguments are (mat00, mat01, mat02, mat10, mat11, mat12): a uniform scale by s plus the
    // shift (tx, ty).
    return { s, 0.0f, tx, 0.0f, s, ty };
}

void Driver::zoomTo (int index)
{
    // Clicking the section already shown turns into a zoom-out.
    if (index >= (int) targets.size() || index == current)
        index = -1;
    // Any negative index collapses to -1.
    current = juce::jmax (index, -1);

    // Starting from the content's present transform lets a zoom begun mid-animation carry on from
    // where the content stands.
    from = content.getTransform();
    to = transformFor (current);

    startMs = juce::Time::getMillisecondCounterHiRes();
    if (! host.isShowing())
        startMs -= 1000.0; // nothing to watch: the first frame ends it

    if (sharp != nullptr)
        sharp->animating = true;

    // On a zoom-out the shade stays up until the last frame hides it.
    if (current >= 0)
    {
        shade.setVisible (true);
        shade.toFront (false);
        if (host.isShowing())
            shade.grabKeyboardFocus();
    }

    startTimer (frameMs);
    // Draws the first frame at once rather than 16 ms later. When that frame is also the last, it
    // stops the timer itself.
    step();
}

void Driver::step()
{
    const auto t = juce::jlimit (0.0, 1.0, (juce::Time::getMillisecondCounterHiRes() - startMs) / animationMs);
    // For example, t = 0.5 gives e = 1 - 0.125 = 0.875, so most of the movement happens early.
    const auto e = (float) (1.0 - std::pow (1.0 - t, 3.0)); // ease-out cubic

    const auto blend = [e] (float a, float b) { return a + (b - a) * e; };
    // Only scale and translation are blended; the shear terms stay 0.
    const juce::AffineTransform now (blend (from.mat00, to.mat00), 0.0f, blend (from.mat02, to.mat02),
                                     0.0f, blend (from.mat11, to.mat11), blend (from.mat12, to.mat12));
    content.setTransform (now);

    if (current >= 0)
        shade.setHighlight (regionOf (current).transformedBy (now));

    if (t >= 1.0)
    {
        stopTimer();
        if (sharp != nullptr)
            sharp->animating = false;

        if (current >= 0)
            updateSharp (regionOf (current), to.mat00 / baseScale());
        else
        {
            updateSharp ({}, 1.0f);
            shade.setVisible (false);
        }
        content.repaint();
    }
}

void Driver::timerCallback()
{
    step();
}

void Driver::updateSharp (juce::Rectangle<float> region, float scale)
{
    if (sharp == nullptr)
        return;

    sharp->region = region;
    // Never below 1. An empty region, meaning zoomed out, always gets 1.
    sharp->scale = region.isEmpty() ? 1.0f : juce::jmax (scale, 1.0f);
    // Clearing the cached image and its render count makes the content draw the new region afresh.
    sharp->image = {};
    sharp->rendered = 0;
    content.repaint();
}

} // namespace vzoom
