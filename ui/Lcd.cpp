/*
 * Draws the LCD as a dot buffer that text and fill write into. refresh rebuilds the dots and
 * compares them with shown, the copy last rendered. render turns them into pixel blocks only when
 * they changed. paint sizes the image to the physical pixels of the dot area and renders again
 * after a size change. It then lays the image under the backlight, bezel shadow, streak and dust.
 */
#include "Lcd.h"

#include "F57.h"
#include "KvProcessor.h"
#include "art/Xorshift.h"

#include <algorithm>
#include <cstring>

namespace kv_ui
{

namespace
{
// Pixel values written straight into the image's premultiplied ARGB data.
constexpr uint32_t dotOn = 0xEC111807;
constexpr uint32_t dotOffWithGap = 0x14010200;    // 3.5 pixels per dot and more
constexpr uint32_t dotOffSolid = 0x0C000100;      // fewer: no gap, a fainter outline

// The dot area's inset from the component's edges.
constexpr int insetX = 10;
constexpr int insetY = 8;
} // namespace

Lcd::Lcd (KvProcessor& processor, LcdMenu& lcdMenu, LcdLinks lcdLinks)
    : proc (processor), params (processor.paramFace), menu (lcdMenu), links (std::move (lcdLinks))
{
}

// An editor closed in mid-drag still ends the gesture the host saw begin.
Lcd::~Lcd()
{
    endDrag();
    image = {};
}

// Writes a size x size square of value v at dot (x, y) and drops dots that fall outside the
// display, so text running past an edge is cut off.
void Lcd::block (int x, int y, int size, uint8_t v)
{
    for (int dy = 0; dy < size; ++dy)
        for (int dx = 0; dx < size; ++dx)
        {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && px < DW && py >= 0 && py < DH)
                dots[py * DW + px] = v;
        }
}

void Lcd::text (int x, int y, const juce::String& s, bool inverse, int size)
{
    int cell = 0;
    for (auto t = s.getCharPointer(); ! t.isEmpty(); ++cell)
    {
        const auto code = (int) t.getAndAdvance();
        // Codes outside 32..126 map to the '?' glyph; the row is the code minus 32, so 'A' (65)
        // reads row 33.
        const auto& glyph = F57[(code < 32 || code > 126 ? '?' : code) - 32];
        // Each cell is six dots wide times size: at size 2 the third character starts 24 dots
        // right of x.
        const int left = x + 6 * size * cell;
        for (int c = 0; c < 6; ++c)
        {
            // The sixth column is the gap between cells, lit in inverse cells.
            const int column = c < 5 ? glyph[c] : 0;
            for (int k = 0; k < 8; ++k)
            {
                const bool on = (column >> k) & 1;
                // Inverse cells write every dot of the 6 x 8 cell and clear the lit ones; plain
                // text only sets dots and leaves what is underneath.
                if (inverse)
                    block (left + size * c, y + size * k, size, on ? 0 : 1);
                else if (on)
                    block (left + size * c, y + size * k, size, 1);
            }
        }
    }
}

void Lcd::fill (int x, int y, int w, int h, uint8_t v)
{
    const int x0 = std::max (x, 0), x1 = std::min (x + w, DW);
    const int y0 = std::max (y, 0), y1 = std::min (y + h, DH);
    for (int row = y0; row < y1; ++row)
        for (int col = x0; col < x1; ++col)
            dots[row * DW + col] = v;
}

bool Lcd::refresh()
{
    std::memset (dots, 0, sizeof (dots));
    compose();
    // Unchanged dots with a valid image skip the render; without an image it renders even when the
    // dots match.
    if (image.isValid() && std::memcmp (dots, shown, sizeof (dots)) == 0)
        return false;
    std::memcpy (shown, dots, sizeof (dots));
    render();
    return true;
}

void Lcd::render()
{
    if (! image.isValid() || image.getWidth() != imgW || image.getHeight() != imgH)
        image = juce::Image (juce::Image::ARGB, imgW, imgH, true);

    const float perDot = (float) imgW / (float) DW;
    const bool gapped = perDot >= 3.5f;
    // At 960 pixels wide, perDot is 4, so the gapped style applies and the gap is roundToInt (0.8)
    // = 1 pixel.
    const int gap = gapped ? std::max (1, juce::roundToInt (perDot / 5.0f)) : 0;
    const uint32_t dotOff = gapped ? dotOffWithGap : dotOffSolid;

    juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < DH; ++y)
    {
        // Integer division spreads any leftover pixels over the rows: with imgH 256 each dot row
        // is 4 pixels, row y covering 4y to 4y + 3.
        const int top = y * imgH / DH, bottom = (y + 1) * imgH / DH;
        for (int py = top; py < bottom; ++py)
        {
            const bool gapRow = py >= bottom - gap;
            auto* line = pixels.getLinePointer (py);
            for (int x = 0; x < DW; ++x)
            {
                const int left = x * imgW / DW, right = (x + 1) * imgW / DW;
                const uint32_t colour = dots[y * DW + x] ? dotOn : dotOff;
                for (int px = left; px < right; ++px)
                {
                    // The last gap pixel rows and columns of each block stay transparent, which
                    // makes the space between dots.
                    const bool inGap = gapRow || px >= right - gap;
                    auto* pixel = reinterpret_cast<uint32_t*> (line + px * pixels.pixelStride);
                    *pixel = inGap ? 0u : colour;
                }
            }
        }
    }
}

void Lcd::paint (juce::Graphics& g)
{
    const float w = (float) getWidth(), h = (float) getHeight();
    const auto whole = getLocalBounds().toFloat();

    // Backlight, a glow from below and nine hot spots along the top edge.
    g.setGradientFill ({ juce::Colour (0xffeaa443), 0.5f * w, 0.5f * h,
                         juce::Colour (0xffbb7a26), 0.0f, 0.0f, true });
    g.fillRect (whole);
    g.setGradientFill ({ juce::Colour (0x30ffe0a8), 0.0f, h,
                         juce::Colour (0x00ffe0a8), 0.0f, 0.65f * h, false });
    g.fillRect (whole);
    for (int i = 0; i <= 8; ++i)
    {
        const float cx = (float) i * w * 0.125f;
        g.setGradientFill ({ juce::Colour (0x0cffffff), cx, 0.0f,
                             juce::Colour (0x00ffffff), cx + 0.06f * w, 0.0f, true });
        g.fillRect (whole);
    }

    // The dots, rendered anew when the physical pixel size of their area changed.
    const float aw = std::max (w - 2.0f * insetX, 0.0f), ah = std::max (h - 2.0f * insetY, 0.0f);
    // scale turns component units into physical pixels, so the image matches the screen's own
    // pixels.
    const float scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    // Never fewer than one pixel per dot: a 100-unit-wide area at scale 1 still gives a 240-pixel
    // image.
    const int wantW = std::max (juce::roundToInt (aw * scale), DW);
    const int wantH = std::max (juce::roundToInt (ah * scale), DH);
    if (wantW != imgW || wantH != imgH)
    {
        image = {};
        imgW = wantW;
        imgH = wantH;
        std::memset (shown, 255, sizeof (shown));
    }
    if (! image.isValid())
        refresh();

    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    // Maps the image back onto the area in component units, since imgW and imgH were multiplied by
    // the pixel scale.
    const auto toArea = juce::AffineTransform::scale (aw / (float) imgW, ah / (float) imgH);
    g.setOpacity (0.18f);    // every dot's soft shadow
    // The shadow copy sits 0.9 right of and 1.2 below the dots' own position.
    g.drawImageTransformed (image, toArea.translated (10.9f, 9.2f));
    g.setOpacity (1.0f);
    g.drawImageTransformed (image, toArea.translated ((float) insetX, (float) insetY));

    // Inner shadow of the bezel.
    for (int i = 0; i < 8; ++i)
    {
        const float f = (float) i;
        // Eight one-unit rings step inward, with alpha falling from 0.09 x 255 = 23 at the edge to
        // about 3 at the innermost ring.
        g.setColour (juce::Colour ((uint8_t) 0, (uint8_t) 5, (uint8_t) 0,
                                   (uint8_t) juce::roundToInt ((1.0f - 0.125f * f) * 0.09f * 255.0f)));
        g.drawRect (juce::Rectangle<float> (f, f, std::max (w - 2.0f * f, 0.0f), std::max (h - 2.0f * f, 0.0f)), 1.0f);
    }

    g.reduceClipRegion (getLocalBounds());

    // A streak on the glass, placed by where the panel's light stands.
    const float j = 0.55f * w + (links.lightX - 1600.0f) * 0.05f;
    juce::Path streak;
    streak.startNewSubPath (j, 0.0f);
    streak.lineTo (j + 0.22f * w, 0.0f);
    streak.lineTo (j + 0.02f * w, h);
    streak.lineTo (j - 0.16f * w, h);
    streak.closeSubPath();
    g.setGradientFill ({ juce::Colour (0x2affffff), j + 0.1f * w, 0.0f,
                         juce::Colour (0x00ffffff), j - 0.06f * w, 0.8f * h, false });
    g.fillPath (streak);

    g.setGradientFill ({ juce::Colour (0x40fffbe8), 0.88f * w, 4.0f,
                         juce::Colour (0x00fffbe8), 0.98f * w, 0.35f * h, true });
    g.fillRect (whole);

    // Dust on the glass: the same 40 specks every time.
    kv_art::Xorshift r (461);
    for (int i = 0; i < 40; ++i)
    {
        const float x = r.draw() * w;
        const float y = r.draw() * h;
        const float alpha = r.draw() * 0.08f + 0.05f;
        const float height = r.draw() * 0.6f + 0.5f;
        const float width = r.draw() + 0.5f;
        g.setColour (juce::Colours::white.withAlpha ((uint8_t) juce::roundToInt (alpha * 255.0f)));
        g.fillEllipse (x, y, width, height);
    }
}

} // namespace kv_ui
