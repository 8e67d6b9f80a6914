/*
 * Renders a knob or dial cap as a square ARGB image and stores it under a key built from kind,
 * seed, diameter and scale, so a repeat request returns the stored image. A cap is drawn in four
 * passes that share one Xorshift stream: shadow and skirt, knurl lines, the lathe-turned top, then
 * highlights. The passes consume draws from that stream in order, so reordering them or changing
 * any draw count changes every later detail for the same seed. The two Knurl constants pick
 * between the knob look and the dial look.
 */
#include "Caps.h"

#include "Xorshift.h"

#include <cmath>

namespace kv_art
{

namespace
{
constexpr float twoPi = juce::MathConstants<float>::twoPi;
constexpr float pi = juce::MathConstants<float>::pi;

juce::Rectangle<float> circle (float cx, float cy, float radius)
{
    return { cx - radius, cy - radius, 2.0f * radius, 2.0f * radius };
}

/** The knurled skirt's look, which differs between knobs and the dial. */
struct Knurl
{
    // Number of groove and ridge pairs around the skirt.
    int lines;
    float topRatio;     // top radius over skirt radius
    float groove, ridge; // line thicknesses
    juce::uint32 topColour;
    // Spacing between the lathe rings on the top, in design units.
    float ringStep;
    float arcThickness;
};

constexpr Knurl knobKnurl { 40, 0.8f, 1.3f, 0.8f, 0xff45474c, 1.4f, 1.0f };
constexpr Knurl dialKnurl { 84, 0.82f, 1.5f, 0.9f, 0xff55585e, 1.6f, 1.4f };

// Angles run clockwise from straight up on screen. Angle 0 reaches (c, c − to) and a quarter turn
// reaches (c + to, c).
void radialLine (juce::Graphics& g, float c, float angle, float from, float to, float thickness)
{
    const float s = std::sin (angle), k = std::cos (angle);
    g.drawLine (c + from * s, c - from * k, c + to * s, c - to * k, thickness);
}

void drawShadowAndSkirt (juce::Graphics& g, float c, float radius)
{
    // Eight growing discs, with alpha falling from 0.11 to 0 and offset left and down, stack into
    // a soft shadow reaching 11 units past the skirt.
    for (int i = 0; i < 8; ++i)
    {
        const float t = (float) i / 7.0f;
        g.setColour (juce::Colours::black.withAlpha (0.11f * (1.0f - t)));
        g.fillEllipse (circle (c - 2.5f, c + 3.5f, radius + 2.0f + 9.0f * t));
    }
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff3a3b3f), c + 0.6f * radius, c - 0.7f * radius,
                                             juce::Colour (0xff09090a), c - 0.6f * radius, c + 0.8f * radius, true));
    g.fillEllipse (circle (c, c, radius));
}

void drawKnurl (juce::Graphics& g, float c, float radius, float top, const Knurl& look, Xorshift& rng)
{
    for (int j = 0; j < look.lines; ++j)
    {
        // Grooves are evenly spaced, with a jitter of at most ±0.004 rad per line.
        const float a = twoPi * (float) j / (float) look.lines + 0.004f * rng.signedDraw();
        g.setColour (juce::Colour (0xff080808).withAlpha (0.9f));
        radialLine (g, c, a, 1.02f * top, 0.995f * radius, look.groove);
        // Each ridge sits halfway between two grooves. k peaks at 1 for ridges facing angle 0.78,
        // so those reach grey 0.58, while ridges on the opposite side fall to 0.16.
        const float ridgeAngle = a + pi / (float) look.lines;
        const float k = 0.5f + 0.5f * std::cos (ridgeAngle - 0.78f);
        const float level = 0.16f + 0.42f * k * k;
        g.setColour (juce::Colour::fromFloatRGBA (level, level, level, 0.85f));
        radialLine (g, c, ridgeAngle, 1.02f * top, 0.99f * radius, look.ridge);
    }
    g.setColour (juce::Colour (0x90000000));
    g.drawEllipse (circle (c, c, radius), 1.0f);
}

void drawTop (juce::Graphics& g, float c, float top, const Knurl& look, Xorshift& rng)
{
    g.setColour (juce::Colour (0xff050506));
    // This dark disc is 1.2 units larger than the top and centred 0.8 units lower, forming the
    // step between top and skirt.
    g.fillEllipse (c - top - 1.2f, c - top - 0.4f, 2.0f * top + 2.4f, 2.0f * top + 2.4f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (look.topColour), c + 0.55f * top, c - 0.7f * top,
                                             juce::Colour (0xff121315), c - 0.6f * top, c + 0.75f * top, true));
    g.fillEllipse (circle (c, c, top));

    // Rings left by spinning the top on a lathe.
    for (float rho = 0.96f * top; rho > 2.0f; rho -= look.ringStep)
    {
        // One draw per ring picks a faint light or dark tint. The ring count, and so the number of
        // draws used, depends on top and ringStep.
        g.setColour (juce::Colour (rng.draw() > 0.5f ? 0x0cffffff : 0x0c000000));
        g.drawEllipse (circle (c, c, rho), 0.6f);
    }

    g.setColour (juce::Colour (0x40ffffff));
    g.drawEllipse (c - top + 0.5f, c - top + 0.5f, 2.0f * top - 1.0f, 2.0f * top - 1.0f, 0.7f);
}

void drawHighlights (juce::Graphics& g, float c, float top, const Knurl& look, Xorshift& rng)
{
    for (int j = 0; j < 9; ++j)
    {
        const float u1 = rng.draw();
        // u1 is drawn before the skip test, so a skipped arc still uses two draws and later arcs
        // keep their place in the stream.
        if (rng.draw() < 0.3f)
            continue;
        // Nine arcs start 0.17 rad apart from −0.15. Strength is 0.9 for arcs 3 and 4, falling to
        // 0.3 at j = 0 and 0.1 at j = 8.
        const float from = 0.17f * (float) j - 0.15f;
        juce::Path arc;
        arc.addCentredArc (c, c, 0.985f * top, 0.985f * top, 0.0f, from, from + 0.1f + 0.05f * u1, true);
        const float strength = 1.0f - std::abs ((float) j - 3.5f) / 5.0f;
        g.setColour (juce::Colour (0xfffff6e6).withAlpha (0.12f + 0.3f * strength * rng.draw()));
        g.strokePath (arc, juce::PathStrokeType (look.arcThickness));
    }

    for (int i = 0; i < 14; ++i)
    {
        const float u1 = rng.draw(), u2 = rng.draw(), u3 = rng.draw(), u4 = rng.draw();
        // Fourteen faint smudges lie around angle −0.7 ± 0.35 rad, at 0.35 to 0.6 of the top
        // radius, raised by 0.15·top.
        const float a = (2.0f * u1 - 1.0f) * 0.35f - 0.7f;
        const float l = (0.35f + 0.25f * u2) * top;
        const float x = c + l * std::cos (a), y = c + 0.9f * l * std::sin (a) - 0.15f * top;
        const float p = (0.12f + 0.12f * u3) * top;
        g.setColour (juce::Colours::white.withAlpha (0.02f + 0.03f * u4));
        g.fillEllipse (x - p, y - p, 2.0f * p, 1.6f * p);
    }

    // About half of seeds get one tiny speck within 0.6·top of the centre.
    if (rng.draw() > 0.5f)
    {
        const float u1 = rng.draw(), u2 = rng.draw();
        g.setColour (juce::Colour (0x60b0b0b0));
        g.fillEllipse (c + 0.6f * top * (2.0f * u1 - 1.0f), c + 0.6f * top * (2.0f * u2 - 1.0f), 0.6f, 0.5f);
    }
}
} // namespace

juce::Image roundThing (float d, uint32_t seed, bool dial, float scale)
{
    const uint64_t key = capKey (dial ? CapKind::dial : CapKind::knob, seed, d, scale);
    if (const auto found = cache().find (key); found != cache().end())
        return found->second;

    // A 14-unit margin on each side leaves room for the shadow. Scale applies both to the pixel
    // size and to the drawing transform, so drawing stays in design units; d = 40 at scale 2 gives
    // a 136-pixel side.
    const int side = (int) (scale * (d + 28.0f));
    // Cleared to transparent, so the corners outside the round cap stay empty.
    juce::Image image (juce::Image::ARGB, side, side, true, juce::NativeImageType());
    {
        // The Graphics lives in its own scope, so it is destroyed before the image is stored and
        // returned.
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (scale));
        const Knurl& look = dial ? dialKnurl : knobKnurl;
        const float c = (d + 28.0f) / 2.0f;
        const float radius = d / 2.0f;
        const float top = look.topRatio * radius;
        // Kept odd so the xorshift state is never zero.
        Xorshift rng (seed | 1u);

        drawShadowAndSkirt (g, c, radius);
        drawKnurl (g, c, radius, top, look, rng);
        drawTop (g, c, top, look, rng);
        drawHighlights (g, c, top, look, rng);
    }
    cache()[key] = image;
    return image;
}

} // namespace kv_art
