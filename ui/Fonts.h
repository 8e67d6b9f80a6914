#pragma once

#include <juce_graphics/juce_graphics.h>

namespace kv_ui
{

/** The panel's three typefaces, made from the fonts compiled into every
    build, so the face prints alike on every machine. One holder exists per
    process at most: made by the first get(), freed by release() when the
    last editor closes (UiResources). Message thread only. */
class Fonts
{
public:
    /** The holder, loading the typefaces when there is none. */
    static Fonts& get();

    /** Drops the typefaces and the holder; the next get() loads them anew.
        Fonts already made from them keep their typeface alive. */
    static void release();

    /** The panel's heading font: the semibold face at 1.6 x size design
        units, a little spaced out; heading (12) is 19.2 units high. */
    juce::Font heading (float size) const;

    juce::Typeface::Ptr semibold;
    juce::Typeface::Ptr bold;
    juce::Typeface::Ptr mono;

private:
    Fonts();
};

} // namespace kv_ui
