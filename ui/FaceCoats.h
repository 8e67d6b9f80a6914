#pragma once

#include <juce_graphics/juce_graphics.h>

namespace kv_ui
{

/** The rack and palette coats that every panel of the process draws its face
    on: rendered once per pixel scale, replaced only by finer ones, freed when
    the last editor closes. Message thread only. */
class FaceCoats
{
public:
    static juce::Image rack;
    static juce::Image pal;
    static float scale; // pixel scale of both coats; 0 while there are none

    /** True when the coats exist at `wanted` or finer. */
    static bool cover (float wanted) { return scale > 0.0f && scale >= wanted - 0.01f; }

    /** Installs two coats rendered together at one scale. */
    static void install (juce::Image newRack, juce::Image newPal, float newScale);

    /** Frees both coats; the next face renders them again. */
    static void release();

    /** Puts both coats into an ARGB face of their own scale as opaque pixels:
        the rack at its top edge, the palette at its bottom edge. The same
        pixels as drawing them there, without a graphics context. */
    static void copyOnto (juce::Image& face);
};

} // namespace kv_ui
