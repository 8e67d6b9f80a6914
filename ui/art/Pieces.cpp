/*
 * Draws the small panel pieces (screws, recessed cut-out shadows, rack ears and LEDs) straight
 * into a caller's juce::Graphics. Each piece is built from fills and strokes in a fixed order, and
 * later layers cover earlier ones. Random details come from Xorshift streams seeded from the
 * caller's seed, so the same seed always draws the same piece. rackEar builds on recess and screw,
 * and led uses towardsWhite to derive its lit and highlight tints.
 */
#include "Pieces.h"

#include "Xorshift.h"

#include <algorithm>
#include <cmath>

namespace kv_art
{

namespace
{
// The square bounds of a circle, in the form that fillEllipse and drawEllipse take.
juce::Rectangle<float> circle (juce::Point<float> centre, float radius)
{
    return { centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius };
}

/** Each channel moved towards white: 255 − (255 − channel) / divisor, truncated. */
juce::Colour towardsWhite (juce::Colour c, float divisor)
{
    // Example: channel 100 with divisor 1.25 gives 255 − 155 / 1.25 = 131. A divisor of 1 leaves
    // the channel unchanged, and larger divisors move it closer to 255.
    const auto lift = [divisor] (juce::uint8 v) { return (juce::uint8) (255.0f - (255.0f - (float) v) / divisor); };
    return juce::Colour (lift (c.getRed()), lift (c.getGreen()), lift (c.getBlue()), c.getAlpha());
}
} // namespace

void screw (juce::Graphics& g, juce::Point<float> centre, float r, uint32_t seed)
{
    const float cx = centre.x, cy = centre.y;
    g.setColour (juce::Colour (0x90000000));
    // Shadow disc, 1.2 units wider than the head and shifted left and down, drawn first so the
    // head covers most of it.
    g.fillEllipse (cx - r - 0.6f, cy - r + 0.9f, 2.0f * r + 1.2f, 2.0f * r + 1.2f);

    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffc9cbcd), cx + 0.5f * r, cy - 0.6f * r,
                                             juce::Colour (0xff4a4c50), cx - 0.6f * r, cy + 0.8f * r, true));
    g.fillEllipse (circle (centre, r));
    g.setColour (juce::Colour (0x50000000));
    g.drawEllipse (circle (centre, r), 0.6f);

    // OR-ing in 1 keeps the state nonzero, since an xorshift seeded with zero stays zero forever.
    Xorshift rng (seed | 1u);
    // One draw fixes the first slot's angle in [0, π). The second slot is a quarter turn on, so
    // the pair forms a cross.
    const float a0 = juce::MathConstants<float>::pi * rng.draw();
    for (float a : { a0, a0 + juce::MathConstants<float>::halfPi })
    {
        const float dx = 0.62f * r * std::cos (a), dy = 0.62f * r * std::sin (a);
        g.setColour (juce::Colour (0xd0141416));
        g.drawLine (cx - dx, cy - dy, cx + dx, cy + dy, 0.28f * r);
        g.setColour (juce::Colour (0x40ffffff));
        g.drawLine (cx - dx + 0.3f, cy - dy + 0.4f, cx + dx + 0.3f, cy + dy + 0.4f, 0.08f * r);
    }

    // Draws come in a fixed order, so whether the scratch appears (about 60% of seeds) and its
    // angle depend on the slot draw before them.
    if (rng.draw() > 0.4f)
    {
        const float a = juce::MathConstants<float>::twoPi * rng.draw();
        g.setColour (juce::Colour (0x30ffffff));
        g.drawLine (cx + 0.3f * r * std::cos (a), cy + 0.3f * r * std::sin (a),
                    cx + 0.9f * r * std::cos (a), cy + 0.9f * r * std::sin (a), 0.3f);
    }
}

void recess (juce::Graphics& g, juce::Rectangle<float> area, float corner, float depth)
{
    const float x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();
    // Inner outlines are darker and raised: a soft shadow below the upper lip.
    for (int i = 0; i < 6; ++i)
    {
        // t runs from 0 to 1 over six outlines. The first is darkest (alpha 0.16) and raised by a
        // quarter of the depth; the last is fully transparent and grown by 0.6·depth on each side.
        const float t = (float) i / 5.0f;
        const float e = 0.6f * t * depth;
        g.setColour (juce::Colours::black.withAlpha (0.16f * (1.0f - t)));
        g.drawRoundedRectangle (x - e, y - e - 0.25f * depth * (1.0f - t), std::max (0.0f, w + 2.0f * e),
                                std::max (0.0f, h + 2.0f * e), corner + 0.5f * t * depth, 1.0f);
    }
    // This faint light line just below the bottom edge, inset by the corner radius, is the lit
    // lower lip.
    g.setColour (juce::Colour (0x22ffffff));
    g.drawLine (x + corner, y + h + 0.8f, x + w - corner, y + h + 0.8f, 0.8f);
}

void rackEar (juce::Graphics& g, juce::Rectangle<float> area, uint32_t seed)
{
    const float x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();
    // A dark strip on the right edge and a faint light one on the left give the ear its bevel.
    g.setColour (juce::Colour (0x60000000));
    g.fillRect (x + w - 2.0f, y, 2.0f, h);
    g.setColour (juce::Colour (0x16ffffff));
    g.fillRect (x, y, 1.2f, h);

    const float middle = x + w / 2.0f;
    for (uint32_t k = 0; k < 2; ++k)
    {
        // The two slots sit at 18% and 82% of the ear's height, centred across its width.
        const float d = y + (k == 0 ? 0.18f : 0.82f) * h;
        recess (g, { middle - 17.0f, d - 6.5f, 34.0f, 13.0f }, 6.5f, 3.0f);
        g.setColour (juce::Colour (0xff050506));
        g.fillRoundedRectangle (middle - 15.8f, d - 5.3f, 31.6f, 10.6f, 5.5f);

        // The screw sits a little off the slot's centre; its head is wider than the slot.
        Xorshift rng ((seed + 77u * k) | 1u);
        // Two draws offset the screw by up to ±6 units across and ±0.8 along. The screw itself
        // gets a separate seed, 3·seed + k, for its slot angle and scratch.
        const float u1 = rng.draw(), u2 = rng.draw();
        screw (g, { middle + 6.0f * (2.0f * u1 - 1.0f), d + 0.8f * (2.0f * u2 - 1.0f) }, 9.5f, 3u * seed + k);
    }
}

void led (juce::Graphics& g, juce::Point<float> centre, float r, juce::Colour colour, float brightness)
{
    // Out-of-range brightness acts as off or fully lit. Below 0.02 the halo is skipped entirely.
    const float b = std::clamp (brightness, 0.0f, 1.0f);
    const float cx = centre.x, cy = centre.y;
    if (b > 0.02f)
    {
        // The halo is a radial gradient out to 4.5·r that fades to transparent, with its centre
        // alpha scaled by brightness.
        g.setGradientFill (juce::ColourGradient (colour.withAlpha (0.55f * b), cx, cy,
                                                 colour.withAlpha (0.0f), cx + 4.5f * r, cy, true));
        g.fillEllipse (circle (centre, 4.5f * r));
    }

    g.setColour (juce::Colour (0xc0000000));
    g.fillEllipse (cx - r - 0.8f, cy - r - 0.6f, 2.0f * r + 1.6f, 2.0f * r + 1.6f);

    // The lens runs from a dark, desaturated off tint to the lit tint, where each channel is 255 −
    // 0.8·(255 − channel), as b goes from 0 to 1.
    const auto off = colour.withMultipliedBrightness (0.28f).withMultipliedSaturation (0.7f);
    const auto on = towardsWhite (colour, 1.0f / 0.8f);
    const auto lens = off.interpolatedWith (on, b);
    g.setGradientFill (juce::ColourGradient (towardsWhite (lens, 1.3f), cx + 0.3f * r, cy - 0.4f * r,
                                             lens.darker (0.5f), cx - 0.5f * r, cy + 0.7f * r, true));
    g.fillEllipse (circle (centre, r));

    // The reflection brightens with b, from alpha 0.35 when off up to 0.75 when fully lit.
    g.setColour (juce::Colour (0x90ffffff).withAlpha (0.35f + 0.4f * b));
    g.fillEllipse (cx + 0.05f * r, cy - 0.62f * r, 0.55f * r, 0.4f * r);
}

} // namespace kv_art
