#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>

namespace kv_art
{

/** A Phillips screw head of radius r with its shadow; the slot angle and a
    scratch come from the seed. */
void screw (juce::Graphics& g, juce::Point<float> centre, float r, uint32_t seed);

/** The soft shadow of a cut-out around a control and its lit lower lip. */
void recess (juce::Graphics& g, juce::Rectangle<float> area, float corner, float depth = 3.0f);

/** A rack ear: its edges and two mounting slots, each with a screw. */
void rackEar (juce::Graphics& g, juce::Rectangle<float> area, uint32_t seed);

/** An LED lamp: bezel, lens and reflection, glowing when lit (brightness 0
    off to 1 fully lit). */
void led (juce::Graphics& g, juce::Point<float> centre, float r, juce::Colour colour, float brightness);

} // namespace kv_art
