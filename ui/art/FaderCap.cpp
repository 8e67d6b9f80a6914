/*
 * Renders one fader cap's image and caches it under a key made from the cap kind, seed and scale.
 * A soft shadow is drawn first. Each pixel is then sampled four times against a tilted rounded-box
 * top and its front face, lit by the panel's lamp and eye as seen from the cap's place. A small
 * speck may be added last. The per-cap values in CapLook come from one Xorshift stream, so the
 * same seed always gives the same cap.
 */
#include "Caps.h"

#include "Light.h"
#include "Vec3.h"
#include "Vnoise.h"
#include "Xorshift.h"

#include <algorithm>
#include <cmath>

namespace kv_art
{

namespace
{
constexpr float centreX = 26.0f, centreY = 20.0f; // the cap's centre in its image
constexpr float normalStep = 0.08f;                // finite difference of the top's normal

float clamp01 (float x) { return std::clamp (x, 0.0f, 1.0f); }

/** Signed distance to a rounded box of half sizes (hx, hy) and corner k, negative inside. */
float boxDistance (float u, float v, float hx, float hy, float k)
{
    // ax and ay measure past a box shrunk by k. Outside, the lengths past it are added as a
    // vector; inside, the larger axis counts. Subtracting k rounds the corners. Example: u 20, v 0
    // with the top's sizes gives ax 4, ay −7.5, so 4 − 3 = 1 unit outside.
    const float ax = std::abs (u) - hx + k, ay = std::abs (v) - hy + k;
    const float ox = std::max (ax, 0.0f), oy = std::max (ay, 0.0f);
    return std::sqrt (ox * ox + oy * oy) + std::min (std::max (ax, ay), 0.0f) - k;
}

// A top face 38 × 21 units with corners of radius 3.
float topDistance (float u, float v) { return boxDistance (u, v, 19.0f, 10.5f, 3.0f); }

/** One cap's random looks and its light, fixed before the pixels are shaded. */
struct CapLook
{
    uint32_t seed;
    float tilt, brightness, worn, polish;
    Vec3 toLamp, toEye, half;

    /** The top face's height: a shallow dish with grip ridges towards both
        ends and a bevelled edge. */
    float height (float u, float v) const
    {
        const float sd = topDistance (u, v);
        const float t = v / 10.5f;
        float h = 4.0f + 0.85f * t * t;
        const float at = std::abs (t);
        // Over |t| from 0.42 to 0.93 the sine's argument runs from 0 to 3π. Squared, it raises
        // three ridges towards each end, which fade out within 1.2 units of the edge.
        if (at > 0.42f && at < 0.93f)
        {
            const float ridge = std::sin ((at - 0.42f) / 0.51f * 3.0f * juce::MathConstants<float>::pi);
            h += 0.16f * ridge * ridge * smoothstep (clamp01 (-sd / 1.2f));
        }
        // Inside 1.6 units of the edge the top drops by 0.55(sd + 1.6)², which is 1.408 at sd 0.
        // The constant outside keeps the bevel continuous.
        if (sd > -1.6f)
            h -= sd < 0.0f ? 0.55f * (sd + 1.6f) * (sd + 1.6f) : 1.408f;
        return h + 0.015f * vnoise (6.0f * u, 6.0f * v, seed * 7 + 3);
    }

    /** Adds one sample's colour when it hits the cap; false when it misses. */
    bool sample (float x, float y, Vec3& sum) const
    {
        // Turns the sample into the cap's own frame by its tilt.
        const float cs = std::cos (tilt), sn = std::sin (tilt);
        const float u = x * cs + y * sn;
        const float v = y * cs - x * sn;
        const float sd = topDistance (u, v);
        if (sd <= 0.0f)
        {
            addTop (u, v, sd, sum);
            return true;
        }
        // Points on the top have already returned. The shifted box spans v from −10.5 to 15.1, so
        // this catches the front face below the top's lower edge.
        if (std::abs (u) < 19.0f && v > 0.0f && v < 15.1f && boxDistance (u, v - 2.3f, 19.0f, 12.8f, 2.0f) <= 0.0f)
        {
            addFront (u, v, sum);
            return true;
        }
        return false;
    }

    void addTop (float u, float v, float sd, Vec3& sum) const
    {
        const float h = height (u, v);
        // The normal comes from forward differences of normalStep in u and in v.
        const Vec3 n = Vec3 { -(height (u + normalStep, v) - h) / normalStep,
                              -(height (u, v + normalStep) - h) / normalStep, 1.0f }.normalised();
        float face = 0.15f + brightness;
        // Polish is strongest along v = 0 and is gone at |v| = 8.4.
        const float p = polish * (1.0f - smoothstep (std::min (std::abs (v) / 8.4f, 1.0f)));
        const bool onIndicator = std::abs (v) < 0.8f && std::abs (u) < 16.8f;
        if (onIndicator)
        {
            // Wear is greatest near the middle and is gone past |u| = 9, and noise breaks it into
            // patches. Worn paint blends 60% towards the cap's own face.
            const float w = worn * (1.0f - smoothstep (clamp01 ((std::abs (u) - 2.0f) / 7.0f)))
                          * smoothstep (clamp01 ((vnoise (0.7f * u, 0.5f, seed * 7 + 12) - 0.55f) / 0.3f));
            face = (0.82f - 0.1f * vnoise (3.0f * u, 3.0f * v, seed * 7 + 5)) * (1.0f - 0.6f * w)
                 + 0.6f * w * (0.15f + brightness);
        }
        const float diffuse = std::max (0.0f, n.dot (toLamp));
        const float nh = std::max (0.0f, n.dot (half));
        const float rim = std::pow (1.0f - std::max (0.0f, n.dot (toEye)), 4.0f);
        // edge is 1 at the outline and 0 from 1.6 units inside, adding a bright bevel highlight.
        const float edge = 1.0f - smoothstep (clamp01 (-sd / 1.6f));
        float q = (0.22f + 0.4f * p) * std::pow (nh, 22.0f + 70.0f * p) + 0.06f * std::pow (nh, 5.0f)
                + 0.12f * rim + 0.55f * edge * std::pow (nh, 14.0f);
        if (onIndicator)
            q *= 0.5f;
        const float a = (0.38f + 0.85f * diffuse) * face;
        sum = { sum.x + q + a, sum.y + 0.97f * q + a, sum.z + 0.9f * q + 1.04f * a };
    }

    void addFront (float u, float v, Vec3& sum) const
    {
        // A fixed unit normal tilted down the image and towards the viewer.
        const Vec3 front { 0.0f, 0.86193424f, 0.5070201f };
        // e runs from 0 at the top's edge (v 10.5) to 1 at the bottom (v 15.1), dimming the face
        // downwards. side dims the last 2 units at each end, to 0.6 at |u| = 19.
        const float e = (v - 10.5f) / 4.6f;
        const float side = std::abs (u) > 17.0f ? 1.0f - 0.2f * (std::abs (u) - 17.0f) : 1.0f;
        const float fl = front.dot (toLamp);
        const float a = (0.12f + brightness) * (fl > 0.0f ? 0.32f + 0.6f * fl : 0.32f) * (1.0f - 0.35f * e) * side;
        const float q = 0.08f * std::pow (std::max (0.0f, front.dot (half)), 8.0f) + 0.05f * (1.0f - e);
        sum = { sum.x + a + q, sum.y + a + q, sum.z + 1.04f * a + 0.92f * q };
    }
};

void drawShadow (juce::Image& image, float scale)
{
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (scale));
    // Ten rounded rectangles grow by 10 units as alpha fades from 0.085 to 0, giving a soft
    // penumbra. The darker core drawn after them sits under the cap.
    for (int i = 0; i < 10; ++i)
    {
        const float t = (float) i / 9.0f;
        g.setColour (juce::Colours::black.withAlpha (0.085f * (1.0f - t)));
        g.fillRoundedRectangle (4.5f - 5.0f * t, 14.5f - 5.0f * t, 38.0f + 10.0f * t, 25.0f + 10.0f * t, 3.0f + 4.0f * t);
    }
    g.setColour (juce::Colour (0x90000000));
    g.fillRoundedRectangle (6.5f, 11.5f, 38.0f, 25.0f, 3.0f);
}

/** Four samples per pixel; the cap's edge blends over the shadow beneath. */
void shadeCap (juce::Image& image, float scale, const CapLook& look)
{
    const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::readWrite);
    // A 2 × 2 grid of samples at the quarter points of each pixel.
    constexpr float offsets[] { 0.25f, 0.75f };
    for (int row = 0; row < image.getHeight(); ++row)
        for (int column = 0; column < image.getWidth(); ++column)
        {
            Vec3 sum { 0.0f, 0.0f, 0.0f };
            int hits = 0;
            for (float oy : offsets)
                for (float ox : offsets)
                    hits += look.sample (((float) column + ox) / scale - centreX,
                                         ((float) row + oy) / scale - centreY, sum) ? 1 : 0;
            // Pixels with no hits keep the shadow beneath them untouched.
            if (hits == 0)
                continue;
            const float n = (float) hits;
            const auto colour = juce::Colour::fromFloatRGBA (clamp01 (sum.x / n), clamp01 (sum.y / n),
                                                             clamp01 (sum.z / n), 1.0f);
            // The colour is averaged over hits only and then laid over the shadow by coverage. For
            // example, 2 hits blend halfway. Alpha keeps the larger of coverage and the shadow's.
            const float coverage = n / 4.0f;
            const auto under = bitmap.getPixelColour (column, row);
            bitmap.setPixelColour (column, row, under.interpolatedWith (colour, coverage)
                                                    .withAlpha (std::max (coverage, under.getFloatAlpha())));
        }
}
} // namespace

juce::Image cap (uint32_t seed, float scale, float x, float y)
{
    const uint64_t key = capKey (CapKind::fader, seed, 0.0f, scale);
    if (const auto found = cache().find (key); found != cache().end())
        return found->second;

    // 52 × 44 design units, rounded up to whole pixels and cleared to transparent.
    juce::Image image (juce::Image::ARGB, (int) std::ceil (52.0f * scale), (int) std::ceil (44.0f * scale), true,
                       juce::NativeImageType());
    drawShadow (image, scale);

    // The draws below must keep their order: each value depends on its place in the stream, so
    // reordering changes every cap.
    Xorshift rng (seed | 1u);
    CapLook look;
    look.seed = seed;
    look.tilt = 0.012f * rng.signedDraw();
    look.brightness = 0.018f * rng.signedDraw();
    look.worn = rng.draw();
    look.polish = 0.3f + 0.5f * rng.draw();
    // The panel's lamp and eye, seen from the cap's place.
    look.toLamp = Vec3 { LAMP.lampX - x, LAMP.lampY - y, LAMP.lampHeight }.normalised();
    look.toEye = Vec3 { LAMP.eyeX - x, LAMP.eyeY - y, LAMP.eyeHeight }.normalised();
    look.half = (look.toLamp + look.toEye).normalised();
    shadeCap (image, scale, look);

    // Adds a speck within ±14 by ±7 units of the centre, only when this draw exceeds 0.45.
    if (rng.draw() > 0.45f)
    {
        const float u1 = rng.draw(), u2 = rng.draw(), u3 = rng.draw(), u4 = rng.draw();
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (scale));
        g.setColour (juce::Colour (0x70c8c8c4));
        g.fillEllipse (centreX + 14.0f * (2.0f * u1 - 1.0f), centreY + 7.0f * (2.0f * u2 - 1.0f),
                       0.35f + 0.4f * u4, 0.3f + 0.3f * u3);
    }
    cache()[key] = image;
    return image;
}

} // namespace kv_art
