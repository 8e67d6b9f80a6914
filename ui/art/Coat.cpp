#include "Coat.h"

#include "Bands.h"
#include "Vec3.h"
#include "Vnoise.h"
#include "Xorshift.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace kv_art
{

namespace
{
constexpr float wearReach = 40.0f;     // how far handling wear fades out around its area
constexpr float printReach = 2.2f;     // squared radii, in print sizes, beyond which a print is skipped
constexpr float printEllipse = 1.2f;   // a print's outline in its own frame
// The bump slope is taken over a whole device pixel, to the next column and
// row; dividing the height step by 1/1.4 of a pixel keeps the grain as strong
// as a slope over half a pixel would show it.
constexpr float slopePerPixel = 1.4f;

/** Everything one pixel's colour depends on; shared read-only by all bands. */
struct CoatShader
{
    float scale;
    float red, green, blue;
    uint32_t seed;
    Light light;
    float lampDistance;
    float slopeScale; // height step to slope, per device pixel
    const std::vector<juce::Rectangle<float>>& wear;
    const std::vector<Print>& prints;

    float heightField (float x, float y) const
    {
        return 0.55f * vnoise (1.3f * x, 1.3f * y, seed)
             + 0.3f * vnoise (3.1f * x, 3.1f * y, seed + 11)
             + 0.15f * vnoise (7.3f * x, 7.3f * y, seed + 17);
    }

    /** Polish where hands touch the panel: 1 inside a wear area, fading to 0
        at wearReach outside it, broken up by noise. */
    float wearAt (float px, float py) const
    {
        float m = 0.0f;
        for (const auto& r : wear)
        {
            const float dx = std::max ({ r.getX() - px, 0.0f, px - r.getRight() });
            const float dy = std::max ({ r.getY() - py, 0.0f, py - r.getBottom() });
            if (dx > wearReach || dy > wearReach)
                continue;
            const float q = std::sqrt (dx * dx + dy * dy) / wearReach;
            if (q < 1.0f)
                m = std::max (m, 1.0f - smoothstep (q));
        }
        if (m > 0.0f)
            m *= 0.5f * vnoise (0.05f * px, 0.05f * py, seed + 5) + 0.25f * vnoise (0.2f * px, 0.2f * py, seed + 6);
        return m;
    }

    /** The brushed gloss pattern, along the direction (0.8, 0.6). */
    float brushAt (float px, float py) const
    {
        const float gx = 0.8f * px + 0.6f * py;
        const float gy = 0.8f * py - 0.6f * px;
        return (0.5f * vnoise (0.012f * gx, 0.017f * gy, seed + 21)
                + 0.3f * vnoise (0.031f * gx + 7.3f, 0.029f * gy, seed + 22)
                + 0.2f * vnoise (0.083f * gx, 0.077f * gy + 3.1f, seed + 23) - 0.25f) / 0.55f;
    }

    static float glossOf (float brush, float m)
    {
        const float c = brush;
        const float g = c < 0.0f ? 0.3f : (c > 1.0f ? 0.9f : 0.3f + 0.6f * smoothstep (c));
        return g + 0.5f * m;
    }

    float tintAt (float px, float py) const { return vnoise (0.006f * px, 0.006f * py, seed + 3); }

    float columnX (int column) const { return ((float) column + 0.5f) / scale; }
    float rowY (int row) const { return ((float) row + 0.5f) / scale; }

    /** The noise fields of one row, each filled in its own plain loop over the
        columns so that the compiler runs it in vector lanes. The height field
        is kept for this row and the next one, one column wider than the row:
        a pixel's slope comes from its right and lower neighbours, and the
        next row's heights serve again as this row's when the band moves on. */
    struct RowNoise
    {
        std::vector<float> height, heightBelow, brush, tint;

        explicit RowNoise (int width)
            : height ((size_t) width + 1), heightBelow ((size_t) width + 1), brush ((size_t) width),
              tint ((size_t) width)
        {
        }
    };

    void fillHeights (int row, std::vector<float>& heights) const
    {
        const float py = rowY (row);
        for (size_t i = 0; i < heights.size(); ++i)
            heights[i] = heightField (columnX ((int) i), py);
    }

    void fillRow (int row, RowNoise& n) const
    {
        const int width = (int) n.brush.size();
        const float py = rowY (row);
        fillHeights (row + 1, n.heightBelow);
        for (int i = 0; i < width; ++i)
            n.brush[(size_t) i] = brushAt (columnX (i), py);
        for (int i = 0; i < width; ++i)
            n.tint[(size_t) i] = tintAt (columnX (i), py);
    }

    /** The strongest fingerprint ridge and oil film at a point. */
    void printsAt (float px, float py, float& ridge, float& oil) const
    {
        ridge = 0.0f;
        oil = 0.0f;
        for (const auto& p : prints)
        {
            const float dx = px - p.x, dy = py - p.y;
            if (dx * dx + dy * dy > printReach * p.size * p.size)
                continue;
            const float cs = std::cos (p.angle), sn = std::sin (p.angle);
            const float pa = (dx * cs + dy * sn) / p.size;
            const float pb = (dy * cs - dx * sn) / (1.3f * p.size);
            const float inside = pa * pa + pb * pb;
            if (inside > printEllipse)
                continue;
            const float t = (inside - 0.55f) / 0.6f;
            const float fade = t < 0.0f ? 1.0f : (t > 1.0f ? 0.0f : 1.0f - smoothstep (t));
            const float mask = (0.4f * vnoise (0.4f * px, 0.4f * py, p.seed) + 0.6f) * fade;
            const float r = std::sqrt (0.8f * pb * pb + pa * pa);
            const float phi = std::atan2 (pb, pa);
            const float pattern = (0.5f * std::sin (0.3f * phi + 12.0f * r * p.size
                                                    + 1.2f * vnoise (0.6f * px, 0.6f * py, p.seed + 1)) + 0.5f) * mask;
            ridge = std::max (ridge, pattern);
            oil = std::max (oil, 0.03f * mask);
        }
    }

    juce::PixelRGB shade (int column, int row, const RowNoise& noise) const
    {
        const auto i = (size_t) column;
        const float px = columnX (column);
        const float py = rowY (row);

        const float m = wearAt (px, py);
        const float bump = 0.055f * (1.0f - 0.65f * m);

        const float h0 = noise.height[i];
        const float u = -(noise.height[i + 1] - h0) * slopeScale * bump;
        const float v = -(noise.heightBelow[i] - h0) * slopeScale * bump;
        const Vec3 n = Vec3 { u, v, 1.0f }.normalised();

        const float gloss = glossOf (noise.brush[i], m);
        float ridge, oil;
        printsAt (px, py, ridge, oil);

        const Vec3 toLamp { light.lampX - px, light.lampY - py, light.lampHeight };
        const float d = toLamp.length();
        const Vec3 l { toLamp.x / d, toLamp.y / d, toLamp.z / d };
        const Vec3 eye = Vec3 { light.eyeX - px, light.eyeY - py, light.eyeHeight }.normalised();
        const Vec3 half = (l + eye).normalised();
        const float attenuation = 0.35f + 0.65f * lampDistance * lampDistance / (d * d);
        const float diffuse = std::max (0.0f, n.dot (l));
        const float nh = std::max (0.0f, n.dot (half));
        const float spec = std::pow (nh, 18.0f + 90.0f * gloss + 300.0f * ridge);
        const float nh2 = nh * nh;
        const float sheen = nh2 * nh2 * nh2 * nh;

        const float highlight = 255.0f * ((0.03f + 0.13f * gloss * gloss + 0.5f * ridge) * spec * attenuation
                                          + 0.05f * sheen * attenuation);
        const float s = (0.6f + 0.5f * diffuse * attenuation)
                            * (1.0f - oil + 0.05f * (noise.tint[i] - 0.5f))
                        + 0.04f * (h0 - 0.5f);

        juce::PixelRGB pixel;
        pixel.setARGB (255, channel (s * red + highlight), channel (s * green + 0.96f * highlight),
                       channel (s * blue + 0.88f * highlight));
        return pixel;
    }

    /** A colour value rounded half away from zero into 0 to 255, exactly as
        lroundf and a clamp would, without a library call per channel: a
        float plus a half is exact in double, and truncation floors it. */
    static juce::uint8 channel (float value)
    {
        if (! (value > 0.0f))
            return 0;
        if (value >= 255.0f)
            return 255;
        return (juce::uint8) (int) ((double) value + 0.5);
    }
};

/** Rows [first, end) of the image; each band owns its rows, so no two
    threads write the same memory. Stops early, leaving rows unrendered, once
    cancel is set. */
void renderBand (const CoatShader& shader, const juce::Image::BitmapData& bitmap, int first, int end,
                 const std::atomic<bool>* cancel)
{
    CoatShader::RowNoise noise (bitmap.width);
    if (first < end)
        shader.fillHeights (first, noise.height);
    for (int row = first; row < end; ++row)
    {
        if (cancel != nullptr && cancel->load())
            return;
        shader.fillRow (row, noise);
        auto* out = reinterpret_cast<juce::PixelRGB*> (bitmap.getLinePointer (row));
        for (int column = 0; column < bitmap.width; ++column)
            out[column] = shader.shade (column, row, noise);
        std::swap (noise.height, noise.heightBelow);
    }
}

void drawDust (juce::Graphics& g, int w, int h, const Light& light, Xorshift& rng)
{
    for (int i = 0, count = w * h / 2400; i < count; ++i)
    {
        const float x = (float) w * rng.draw();
        const float y = (float) h * rng.draw();
        const float r = rng.draw() * rng.draw() + 0.2f;
        const float grey = 0.55f + 0.35f * rng.draw();
        const float f = 0.14f + 0.32f * rng.draw();
        const float aspect = 0.7f + 0.5f * rng.draw();
        const float dx = x - light.lampX, dy = y - light.lampY;
        const float lit = 0.5f + 0.5f * std::exp (-(dx * dx + dy * dy) / 810000.0f);
        const auto level = (juce::uint8) juce::roundToInt (255.0f * grey);
        g.setColour (juce::Colour (level, level, level).withAlpha (lit * f + 0.05f));
        g.fillEllipse (x, y, r, r * aspect);
    }
}

void drawScratches (juce::Graphics& g, int w, int h, Xorshift& rng)
{
    for (int i = 0, count = w * h / 96000; i < count; ++i)
    {
        const float x0 = (float) w * rng.draw();
        const float y0 = (float) h * rng.draw();
        const float a = juce::MathConstants<float>::twoPi * rng.draw();
        const float length = 3.0f + 9.0f * rng.draw();
        const float sb = std::sin (a + 0.6f * rng.signedDraw());
        const float cb = std::cos (a + 0.6f * rng.signedDraw());
        const float oy = 2.0f * rng.signedDraw();
        const float ox = 2.0f * rng.signedDraw();
        const float alpha = 0.14f + 0.14f * rng.draw();
        const float thickness = 0.18f + 0.15f * rng.draw();

        juce::Path scratch;
        scratch.startNewSubPath (x0, y0);
        scratch.quadraticTo (x0 + 0.5f * length * std::cos (a) + ox, y0 + 0.5f * length * std::sin (a) + oy,
                             x0 + length * cb, y0 + length * sb);
        g.setColour (juce::Colour (0xffb2b2b2).withAlpha (alpha));
        g.strokePath (scratch, juce::PathStrokeType (thickness, juce::PathStrokeType::mitered,
                                                     juce::PathStrokeType::butt));
    }
}
} // namespace

int coatThreads()
{
    return (int) std::clamp (std::thread::hardware_concurrency(), 1u, 16u);
}

juce::Image paint (int w, int h, float scale, juce::Colour base, uint32_t seed, Light light,
                   const std::vector<juce::Rectangle<float>>& wear, const std::vector<Print>& prints,
                   const std::atomic<bool>* cancel, int threads)
{
    const int width = (int) lroundf ((float) w * scale);
    const int height = (int) lroundf ((float) h * scale);
    juce::Image image (juce::Image::RGB, width, height, false, juce::NativeImageType());

    const CoatShader shader { scale, (float) base.getRed(), (float) base.getGreen(), (float) base.getBlue(),
                              seed, light, std::abs (light.lampHeight), slopePerPixel * scale, wear, prints };

    {
        const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);
        inBands (height, threads, [&] (int first, int end) { renderBand (shader, bitmap, first, end, cancel); });
    }
    if (cancel != nullptr && cancel->load())
        return {};

    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (scale));
    Xorshift rng ((seed * 31u + 7u) | 1u);
    drawDust (g, w, h, light, rng);
    drawScratches (g, w, h, rng);
    return image;
}

} // namespace kv_art
