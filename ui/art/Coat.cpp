#include "Coat.h"

#include "Bands.h"
#include "CoarseFields.h"
#include "LargePages.h"
#include "PowOfUnit.h"
#include "Vec3.h"
#include "Vnoise.h"
#include "Xorshift.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

namespace kv_art
{

namespace
{
#if defined(__x86_64__) || defined(__i386__)
 #define KV_ART_WIDE_LANES 1
#else
 #define KV_ART_WIDE_LANES 0
#endif

constexpr float wearReach = 40.0f;     // how far handling wear fades out around its area
constexpr float printReach = 2.2f;     // squared radii, in print sizes, beyond which a print is skipped
constexpr float printEllipse = 1.2f;   // a print's outline in its own frame
// The bump slope is taken over a whole device pixel, to the next column and
// row; dividing the height step by 1/1.4 of a pixel keeps the grain as strong
// as a slope over half a pixel would show it.
constexpr float slopePerPixel = 1.4f;
// The brush, tint and wear noise change over tens of design units: sampled
// every 2 units and blended, they stay within about 1% of the noise itself.
constexpr float coarseSpacing = 2.0f;

/** One band's working rows, a value per column, so that each step of the
    shading is a plain loop over a row that the compiler runs in vector lanes.
    The heights are kept for this row and the next one and reach one column
    further right: a pixel's slope comes from its right and lower neighbours,
    and the next row's heights serve again when the band moves on. */
struct CoatRow
{
    std::vector<float> x;                    // each column's centre in design units
    std::vector<float> height, heightBelow;  // one more column than the row
    std::vector<float> brush, tint, wearNoise, wear, ridge, oil;
    std::vector<float> red, green, blue;
    std::vector<juce::uint8> levels;         // the rounded red, green and blue rows, one after the other

    explicit CoatRow (int width)
        : x ((size_t) width + 1), height (x.size()), heightBelow (x.size()), brush ((size_t) width),
          tint (brush.size()), wearNoise (brush.size()), wear (brush.size()), ridge (brush.size()),
          oil (brush.size()), red (brush.size()), green (brush.size()), blue (brush.size()),
          levels (3 * brush.size())
    {
    }

    int width() const { return (int) brush.size(); }
};

/** Everything one pixel's colour depends on; shared read-only by all bands.
    Its row steps are always inlined, so that each row renderer below
    compiles them for its own instruction set. */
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

    [[gnu::always_inline]] float heightField (float x, float y) const
    {
        return 0.55f * vnoise (1.3f * x, 1.3f * y, seed)
             + 0.3f * vnoise (3.1f * x, 3.1f * y, seed + 11)
             + 0.15f * vnoise (7.3f * x, 7.3f * y, seed + 17);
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

    float tintAt (float px, float py) const { return vnoise (0.006f * px, 0.006f * py, seed + 3); }

    /** What breaks up the polish of handling wear. */
    float wearNoiseAt (float px, float py) const
    {
        return 0.5f * vnoise (0.05f * px, 0.05f * py, seed + 5) + 0.25f * vnoise (0.2f * px, 0.2f * py, seed + 6);
    }

    /** The brush, tint and wear noise at the points (x[a], y), each in its
        own loop over the points, which runs in vector lanes. */
    void fillSlowFields (float y, const float* x, int points, const CoarseFields::Rows& out) const
    {
        for (int a = 0; a < points; ++a)
            out[0][a] = brushAt (x[a], y);
        for (int a = 0; a < points; ++a)
            out[1][a] = tintAt (x[a], y);
        for (int a = 0; a < points; ++a)
            out[2][a] = wearNoiseAt (x[a], y);
    }

    float rowY (int row) const { return ((float) row + 0.5f) / scale; }

    /** The columns [first, end) whose centres may lie between left and right. */
    std::pair<int, int> columnsBetween (float left, float right, int width) const
    {
        const auto column = [&] (float x) { return std::clamp ((int) std::floor (x * scale), 0, width); };
        return { column (left), std::min (column (right) + 1, width) };
    }

    [[gnu::always_inline]] void fillHeights (int row, const std::vector<float>& x, std::vector<float>& heights) const
    {
        const float py = rowY (row);
        for (size_t i = 0; i < heights.size(); ++i)
            heights[i] = heightField (x[i], py);
    }

    /** Polish where hands touch the panel: 1 inside a wear area, fading to 0
        at wearReach outside it, broken up by noise. */
    [[gnu::always_inline]] void fillWear (float py, CoatRow& row) const
    {
        std::fill (row.wear.begin(), row.wear.end(), 0.0f);
        for (const auto& r : wear)
        {
            const float dy = std::max ({ r.getY() - py, 0.0f, py - r.getBottom() });
            if (dy > wearReach)
                continue;
            const auto [first, end] = columnsBetween (r.getX() - wearReach, r.getRight() + wearReach, row.width());
            for (int i = first; i < end; ++i)
            {
                const float px = row.x[(size_t) i];
                const float dx = std::max ({ r.getX() - px, 0.0f, px - r.getRight() });
                const float q = std::min (std::sqrt (dx * dx + dy * dy) / wearReach, 1.0f);
                row.wear[(size_t) i] = std::max (row.wear[(size_t) i], 1.0f - smoothstep (q));
            }
        }
        for (size_t i = 0; i < row.wear.size(); ++i)
            row.wear[i] *= row.wearNoise[i];
    }

    /** The strongest fingerprint ridge and oil film along a row. */
    [[gnu::always_inline]] void fillPrints (float py, CoatRow& row) const
    {
        std::fill (row.ridge.begin(), row.ridge.end(), 0.0f);
        std::fill (row.oil.begin(), row.oil.end(), 0.0f);
        for (const auto& p : prints)
        {
            const float dy = py - p.y;
            const float reach = printReach * p.size * p.size;
            if (dy * dy > reach)
                continue;
            const float halfWidth = std::sqrt (reach - dy * dy);
            const float cs = std::cos (p.angle), sn = std::sin (p.angle);
            const auto [first, end] = columnsBetween (p.x - halfWidth, p.x + halfWidth, row.width());
            for (int i = first; i < end; ++i)
            {
                const float px = row.x[(size_t) i];
                const float dx = px - p.x;
                if (dx * dx + dy * dy > reach)
                    continue;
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
                row.ridge[(size_t) i] = std::max (row.ridge[(size_t) i], pattern);
                row.oil[(size_t) i] = std::max (row.oil[(size_t) i], 0.03f * mask);
            }
        }
    }

    /** The lit colour of every pixel of a row, one branch-free loop. */
    [[gnu::always_inline]] void shadeRow (float py, CoatRow& row) const
    {
        const float* __restrict x = row.x.data();
        const float* __restrict height = row.height.data();
        const float* __restrict below = row.heightBelow.data();
        const float* __restrict wearOf = row.wear.data();
        const float* __restrict brush = row.brush.data();
        const float* __restrict tint = row.tint.data();
        const float* __restrict ridgeOf = row.ridge.data();
        const float* __restrict oilOf = row.oil.data();
        float* __restrict outRed = row.red.data();
        float* __restrict outGreen = row.green.data();
        float* __restrict outBlue = row.blue.data();

        const float lampDy = light.lampY - py, eyeDy = light.eyeY - py;
        const float lampDistance2 = lampDistance * lampDistance;
        // The rows are separate buffers: no lane waits for another.
#if defined(__clang__)
 #pragma clang loop vectorize (assume_safety)
#else
 #pragma GCC ivdep
#endif
        for (int i = 0, width = row.width(); i < width; ++i)
        {
            const float m = wearOf[i];
            const float bump = 0.055f * (1.0f - 0.65f * m) * slopeScale;
            const float h0 = height[i];
            const Vec3 n = Vec3 { -(height[i + 1] - h0) * bump, -(below[i] - h0) * bump, 1.0f }.unit();

            const float c = std::min (std::max (brush[i], 0.0f), 1.0f);
            const float gloss = 0.3f + 0.6f * smoothstep (c) + 0.5f * m;
            const float ridge = ridgeOf[i];

            const Vec3 toLamp { light.lampX - x[i], lampDy, light.lampHeight };
            const float d2 = toLamp.dot (toLamp);
            const Vec3 l = toLamp * (1.0f / std::sqrt (d2));
            const Vec3 eye = Vec3 { light.eyeX - x[i], eyeDy, light.eyeHeight }.unit();
            const Vec3 half = (l + eye).unit();
            const float attenuation = 0.35f + 0.65f * lampDistance2 / d2;
            const float diffuse = std::max (0.0f, n.dot (l));
            const float nh = std::max (0.0f, n.dot (half));
            const float spec = powOfUnit (nh, 18.0f + 90.0f * gloss + 300.0f * ridge);
            const float nh2 = nh * nh;
            const float sheen = nh2 * nh2 * nh2 * nh;

            const float highlight = 255.0f * ((0.03f + 0.13f * gloss * gloss + 0.5f * ridge) * spec * attenuation
                                              + 0.05f * sheen * attenuation);
            const float s = (0.6f + 0.5f * diffuse * attenuation) * (1.0f - oilOf[i] + 0.05f * (tint[i] - 0.5f))
                          + 0.04f * (h0 - 0.5f);
            outRed[i] = s * red + highlight;
            outGreen[i] = s * green + 0.96f * highlight;
            outBlue[i] = s * blue + 0.88f * highlight;
        }
    }

    /** A colour value rounded half away from zero into 0 to 255, exactly as
        lroundf and a clamp would, in vector lanes: the fraction left after
        truncation is exact, so comparing it with a half decides the rounding. */
    [[gnu::always_inline]] static juce::uint8 channel (float value)
    {
        const float level = std::min (std::max (0.0f, value), 255.0f); // NaN gives 0
        const auto whole = (int) level;
        return (juce::uint8) (whole + (level - (float) whole >= 0.5f ? 1 : 0));
    }

    /** The row's colours into the image's 3-byte pixels: each channel is
        rounded in its own loop, which runs in vector lanes, and then the
        three are interleaved. */
    [[gnu::always_inline]] static void storeRow (CoatRow& row, juce::uint8* out)
    {
        const auto width = (size_t) row.width();
        const auto round = [width] (const std::vector<float>& values, juce::uint8* __restrict levels) {
            const float* __restrict v = values.data();
            for (size_t i = 0; i < width; ++i)
                levels[i] = channel (v[i]);
        };
        juce::uint8* red = row.levels.data();
        juce::uint8* green = red + width;
        juce::uint8* blue = green + width;
        round (row.red, red);
        round (row.green, green);
        round (row.blue, blue);
        for (size_t i = 0; i < width; ++i)
        {
            out[3 * i + juce::PixelRGB::indexR] = red[i];
            out[3 * i + juce::PixelRGB::indexG] = green[i];
            out[3 * i + juce::PixelRGB::indexB] = blue[i];
        }
    }

    [[gnu::always_inline]] void renderRow (int rowIndex, CoatRow& row, CoarseFields& slow, juce::uint8* out) const
    {
        const float py = rowY (rowIndex);
        fillHeights (rowIndex + 1, row.x, row.heightBelow);
        slow.row (py, { row.brush.data(), row.tint.data(), row.wearNoise.data() });
        fillWear (py, row);
        fillPrints (py, row);
        shadeRow (py, row);
        storeRow (row, out);
        std::swap (row.height, row.heightBelow);
    }
};

/** Rows [first, end) of the image, each through the working rows of its
    band. Stops early, leaving rows unrendered, once cancel is set. Inlined
    into both variants below, each compiled for its own instruction set. */
[[gnu::always_inline]] inline void renderRows (const CoatShader& shader, const juce::Image::BitmapData& bitmap,
                                               int first, int end, const std::atomic<bool>* cancel, CoatRow& row,
                                               CoarseFields& slow)
{
    shader.fillHeights (first, row.x, row.height);
    for (int rowIndex = first; rowIndex < end; ++rowIndex)
    {
        if (cancel != nullptr && cancel->load())
            return;
        shader.renderRow (rowIndex, row, slow, bitmap.getLinePointer (rowIndex));
    }
}

using RowRenderer = void (*) (const CoatShader&, const juce::Image::BitmapData&, int, int, const std::atomic<bool>*,
                              CoatRow&, CoarseFields&);

void renderRowsPortable (const CoatShader& shader, const juce::Image::BitmapData& bitmap, int first, int end,
                         const std::atomic<bool>* cancel, CoatRow& row, CoarseFields& slow)
{
    renderRows (shader, bitmap, first, end, cancel, row, slow);
}

#if KV_ART_WIDE_LANES
/** The same rows in AVX2's lanes of eight. Without FMA every operation rounds
    exactly as in the portable code, so the pixels are the same bytes. */
[[gnu::target ("avx2")]] void renderRowsWide (const CoatShader& shader, const juce::Image::BitmapData& bitmap,
                                              int first, int end, const std::atomic<bool>* cancel, CoatRow& row,
                                              CoarseFields& slow)
{
    renderRows (shader, bitmap, first, end, cancel, row, slow);
}
#endif

RowRenderer rowRendererFor (Lanes lanes)
{
#if KV_ART_WIDE_LANES
    if (lanes == Lanes::widest && __builtin_cpu_supports ("avx2"))
        return renderRowsWide;
#else
    juce::ignoreUnused (lanes);
#endif
    return renderRowsPortable;
}

/** One band of rows; each band owns its rows, so no two threads write the
    same memory. */
void renderBand (const CoatShader& shader, const juce::Image::BitmapData& bitmap, int first, int end,
                 const std::atomic<bool>* cancel, RowRenderer renderer)
{
    if (first >= end)
        return;
    CoatRow row (bitmap.width);
    for (size_t i = 0; i < row.x.size(); ++i)
        row.x[i] = ((float) i + 0.5f) / shader.scale;
    CoarseFields slow ([&shader] (float y, const float* x, int points, const CoarseFields::Rows& out) {
                           shader.fillSlowFields (y, x, points, out);
                       },
                       coarseSpacing, shader.scale, bitmap.width);
    renderer (shader, bitmap, first, end, cancel, row, slow);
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
                   const std::atomic<bool>* cancel, int threads, Lanes lanes)
{
    const int width = (int) lroundf ((float) w * scale);
    const int height = (int) lroundf ((float) h * scale);
    juce::Image image (juce::Image::RGB, width, height, false, juce::NativeImageType());
    preferLargePages (image);

    const CoatShader shader { scale, (float) base.getRed(), (float) base.getGreen(), (float) base.getBlue(),
                              seed, light, std::abs (light.lampHeight), slopePerPixel * scale, wear, prints };

    {
        const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::writeOnly);
        const auto renderer = rowRendererFor (lanes);
        inBands (height, threads,
                 [&] (int first, int end) { renderBand (shader, bitmap, first, end, cancel, renderer); });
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
