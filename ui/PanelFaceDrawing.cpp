// What the static face shows, drawn in design units in the order the layers
// lie on the hardware: coats, edges, ears and screws, the printed logo and
// lines, the fixed hardware of the rack, the palette's headers, scales and
// caps, and last every printed legend.
#include "Panel.h"

#include "Dial.h"
#include "Fonts.h"
#include "Knob.h"
#include "Legends.h"
#include "Slider.h"
#include "art/Caps.h"
#include "art/Pieces.h"
#include "art/Xorshift.h"
#include "kova_engine.h"

#include <cmath>

namespace kv_ui
{

namespace
{
// The palette's top edge; the rack ends at 392 (rackH), so the 12 units between them are the dark
// gap filled in drawGapAndEdges.
constexpr float palTop = 404.0f;
constexpr float twoPi = juce::MathConstants<float>::twoPi;
const juce::Colour lampRed (0xffff2f1f);

using Font = juce::Font;
using Rect = juce::Rectangle<float>;

// Returns the square bounds of a circle of radius r about (cx, cy). The caps are drawn into circle
// (cx, cy, (d + 28) / 2), so each cap image reaches 14 units beyond the control's diameter on
// every side.
Rect circle (float cx, float cy, float r) { return { cx - r, cy - r, 2.0f * r, 2.0f * r }; }

/** A point at distance r from (cx, cy), at angle a measured clockwise from the top. */
juce::Point<float> polar (float cx, float cy, float r, float a)
{
    // Because y grows downward, a = 0 gives (cx, cy - r), the top, and a = pi / 2 gives (cx + r,
    // cy), the right.
    return { cx + r * std::sin (a), cy - r * std::cos (a) };
}

// Asks for the parameter the binding names at compose time, so a per-tone binding reports the
// edited tone's parameter; when kv_param finds no info it counts as unipolar.
int kindOf (const std::function<int()>& binding)
{
    const auto* info = kv_param (binding());
    return info != nullptr ? (int) info->kind : (int) KV_UNIPOLAR;
}

/** The 32-bit golden-ratio mix that turns positions and name hashes into seeds. */
uint32_t mixSeed (uint32_t hash, float x, float y)
{
    // The position is truncated to whole units first. For x 274 and y 486 the term is 274 * 31 +
    // 486 * 7919 = 3857128, which is XORed with the hash and multiplied modulo 2^32. The same text
    // at the same place always gets the same seed, so recomposing at a finer scale repeats the
    // same wear.
    return (hash ^ (uint32_t) ((int) x * 31 + (int) y * 7919)) * 0x9E3779B1u;
}

/** The gap between the coats and the coats' edges; the coats themselves are
    in the face already (FaceCoats::copyOnto). */
void drawGapAndEdges (juce::Graphics& g)
{
    // The opaque coats cover all but the gap between them, and their edges
    // fall on whole pixels at every half scale: filling only the gap gives
    // the same pixels as filling everything, at a fraction of the cost.
    g.setColour (juce::Colour (0xff0a0a0b));
    // The gap runs from y 392 to palTop (404) across the full 2000 units.
    g.fillRect (Rect (0, 392, 2000, palTop - 392));

    struct Edge { juce::uint32 colour; float y, thickness; };
    // There are three hairlines: a light one at the rack's top, a dark one just above the rack's
    // bottom at 392, and a faint light one just below the palette's top at 404.
    for (const auto& e : { Edge { 0x28ffffff, 1.0f, 1.2f }, Edge { 0x90000000, 391.2f, 1.6f },
                           Edge { 0x20ffffff, 404.8f, 1.0f } })
    {
        g.setColour (juce::Colour (e.colour));
        g.drawLine (0, e.y, 2000, e.y, e.thickness);
    }
    // The rack part's shadow on the palette.
    g.setGradientFill (juce::ColourGradient (juce::Colour (0x80000000), 0, palTop, juce::Colours::transparentBlack, 0,
                                             430, false));
    // The shadow fades from half-alpha black at 404 to transparent at 430, over these 26 units.
    g.fillRect (Rect (0, palTop, 2000, 26));
}

void drawEarsAndScrews (juce::Graphics& g)
{
    kv_art::rackEar (g, { 0, 0, 72, 392 }, 31);
    kv_art::rackEar (g, { 1928, 0, 72, 392 }, 37);
    // Dark seams at the inner edges of the two 72-unit ears, x 72 and x 1928.
    g.setColour (juce::Colour (0x50000000));
    g.drawLine (72, 0, 72, 392, 1.0f);
    g.drawLine (1928, 0, 1928, 392, 1.0f);

    // Four screws sit near the palette's corners, 22 units in from the sides and 22 units from its
    // top and bottom edges. Each has its own seed value.
    struct Screw { float x, y; uint32_t seed; };
    for (const auto& s : { Screw { 22, 426, 41 }, Screw { 1978, 426, 42 }, Screw { 22, 1078, 43 },
                           Screw { 1978, 1078, 44 } })
        kv_art::screw (g, { s.x, s.y }, 7, s.seed);
}

void drawLogoAndLines (juce::Graphics& g, const Fonts& fonts)
{
    juce::GlyphArrangement glyphs;
    // The line is laid out at the origin with a width of 1e6, so it is never curtailed. Its path
    // is then placed by the shear transform.
    glyphs.addCurtailedLineOfText (Font (fonts.bold).withHeight (50.0f).withExtraKerningFactor (0.02f), "KOVA", 0, 0,
                                   1.0e6f, false);
    juce::Path logo;
    glyphs.createPath (logo);
    // An italic shear about the baseline origin.
    const auto sheared = [] (float x, float y) { return juce::AffineTransform (1.0f, -0.22f, x, 0.0f, 1.0f, y); };
    // A shadow pass 0.8 units left and 1.4 units lower, then the printed pass on top.
    g.setColour (juce::Colour (0x90000000));
    g.fillPath (logo, sheared (101.2f, 73.4f));
    g.setColour (C_PRINT);
    g.fillPath (logo, sheared (102.0f, 72.0f));

    g.setFont (fonts.heading (12.5f));
    g.setColour (C_PRINT.withAlpha (0.9f));
    g.drawText ("TAG. NACHT. DAZWISCHEN.", Rect (104, 82, 300, 20), juce::Justification::centredLeft, false);

    const juce::String model ("24 VOICE  4 TONE  SYNTHESIZER MODULE");
    auto modelFont = fonts.heading (7.8f);
    const float width = modelFont.getStringWidthFloat (model);
    // The model line is squeezed horizontally to fit 250 units: a 300-unit string gets a scale of
    // 0.833. The rule drawn below it is also 250 units wide.
    if (width > 250.0f)
        modelFont = modelFont.withHorizontalScale (250.0f / width);
    g.setFont (modelFont);
    g.setColour (C_DIM);
    g.drawText (model, Rect (104, 102, 252, 18), juce::Justification::centredLeft, false);
    g.setColour (C_PRINT.withAlpha (0.35f));
    g.fillRect (Rect (104, 124, 250, 1));
}

void drawTag (juce::Graphics& g, const juce::Image& tag)
{
    if (! tag.isValid())
        return;
    // The width keeps the tag image's aspect at a height of 14 units. A 200 x 40 image gets 70
    // units, right-aligned at 1908, inside the right ear.
    const float w = (float) tag.getWidth() * 14.0f / (float) tag.getHeight();
    g.setOpacity (0.85f);
    g.drawImage (tag, Rect (1908.0f - w, 356, w, 14), juce::RectanglePlacement::centred);
    // Graphics state persists across the face, so the opacity is reset here; without the reset
    // every later layer would be drawn at 85 %.
    g.setOpacity (1.0f);
}

void drawPowerAndPhones (juce::Graphics& g)
{
    // The power switch: a recessed well, a gradient rocker with a highlight, its printed line and
    // circle marks, and the lamp below it.
    kv_art::recess (g, { 96, 244, 32, 54 }, 3.0f);
    g.setColour (juce::Colour (0xff0d0d0f));
    g.fillRoundedRectangle (96, 244, 32, 54, 3.0f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff3a3b3e), 0, 247, juce::Colour (0xff1d1e20), 0, 295, false));
    g.fillRoundedRectangle (99, 247, 26, 48, 2.5f);
    g.setColour (juce::Colour (0x40ffffff));
    g.drawLine (102, 248, 122, 248, 0.7f);
    g.setColour (juce::Colour (0xc0e9e6df));
    g.drawLine (112, 255.64f, 112, 264.28f, 1.2f);
    g.drawEllipse (109.4f, 277.72f, 5.2f, 5.2f, 1.0f);
    // The lamp is baked into the static face at level 1, so it always shows lit.
    kv_art::led (g, { 112, 318 }, 2.6f, lampRed, 1.0f);

    g.setColour (juce::Colour (0x80000000));
    g.fillEllipse (180.5f, 286, 31, 31);
    juce::Path nut;
    // Hex nut corners at 30 + 60k degrees, radius 15 about (196, 300), using plain cos/sin from
    // the x axis (not polar). k = 0 lands at about (209, 307.5).
    for (int k = 0; k < 6; ++k)
    {
        const float a = juce::degreesToRadians (30.0f + 60.0f * (float) k);
        const juce::Point<float> corner (196.0f + 15.0f * std::cos (a), 300.0f + 15.0f * std::sin (a));
        // The first corner starts the subpath, and the rest extend it before it is closed.
        k == 0 ? nut.startNewSubPath (corner) : nut.lineTo (corner);
    }
    nut.closeSubPath();
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xffd8d9db), 202, 291, juce::Colour (0xff55575b), 188.5f,
                                             310.5f, true));
    g.fillPath (nut);
    g.setColour (juce::Colour (0x60000000));
    g.strokePath (nut, juce::PathStrokeType (0.6f));
    g.setColour (juce::Colour (0xff0b0b0c));
    g.fillEllipse (188.2f, 292.2f, 15.6f, 15.6f);
    g.setColour (juce::Colour (0x30ffffff));
    g.drawEllipse (188.2f, 292.2f, 15.6f, 15.6f, 0.6f);
}

void drawLcdBezel (juce::Graphics& g, Rect lcd)
{
    const float x = lcd.getX(), y = lcd.getY();
    // Negative sizes clamp to 0, so a display with no bounds yet still gets an upright frame. The
    // outer frame adds 18 units at each side and 16 at top and bottom: a 400 x 80 display gets a
    // 436 x 112 bezel.
    const float w = std::max (0.0f, lcd.getWidth()), h = std::max (0.0f, lcd.getHeight());
    const Rect outer (x - 18, y - 16, w + 36, h + 32);
    kv_art::recess (g, outer, 6.0f, 5.0f);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff1a1b1d), 0, outer.getY(), juce::Colour (0xff0c0c0d), 0,
                                             outer.getBottom(), false));
    g.fillRoundedRectangle (outer, 6.0f);
    g.setColour (juce::Colour (0x30ffffff));
    g.drawRoundedRectangle (x - 17, y - 15, w + 34, h + 30, 5.0f, 0.7f);
    kv_art::recess (g, { x - 2, y - 2, w + 4, h + 4 }, 2.0f);
}

void drawDial (juce::Graphics& g, const Dial& dial, float faceScale)
{
    const auto centre = dial.getBounds().toFloat().getCentre();
    const float cx = centre.x, cy = centre.y, d = dial.size;
    g.setColour (juce::Colour (0x70000000));
    g.fillEllipse (cx - d / 2 - 7, cy - d / 2 - 6, d + 14, d + 14);
    g.setColour (juce::Colour (0x16ffffff));
    g.drawEllipse (cx - d / 2 - 7, cy - d / 2 - 5, d + 14, d + 14, 0.8f);
    // The dial cap uses a fixed seed, so it looks the same at every compose. Its 24 dots sit 16
    // units outside the dial, every 15 degrees, starting at the top.
    g.drawImage (kv_art::roundThing (d, 53665, true, faceScale), circle (cx, cy, (d + 28) / 2),
                 juce::RectanglePlacement::stretchToFit);
    g.setColour (C_PRINT.withAlpha (0.45f));
    for (int i = 0; i < 24; ++i)
    {
        const auto dot = polar (cx, cy, d / 2 + 16, twoPi * (float) i / 24.0f);
        g.fillEllipse (Rect (dot.x - 1, dot.y - 1, 2, 2));
    }
}

void drawSections (juce::Graphics& g, const std::vector<Panel::Section>& sections, const Fonts& fonts)
{
    for (size_t k = 0; k < sections.size(); ++k)
    {
        const auto& s = sections[k];
        const auto a = s.area;
        g.setColour (s.colour.withAlpha (0.92f));
        g.fillRect (a);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0x18ffffff), 0, a.getY(), juce::Colour (0x14000000), 0,
                                                 a.getBottom(), false));
        g.fillRect (a);

        // Worn specks in the printed strip.
        kv_art::Xorshift rng ((uint32_t) (5 + k) | 1u);
        for (int i = 0, count = (int) (a.getWidth() / 9.0f); i < count; ++i)
        {
            const float px = a.getX() + rng.draw() * a.getWidth();
            const float py = a.getY() + rng.draw() * a.getHeight();
            g.setColour (juce::Colour (0xff2b2c2f).withAlpha (0.25f + 0.4f * rng.draw()));
            const float height = 0.4f + 0.8f * rng.draw();
            const float width = 0.5f + 1.6f * rng.draw();
            g.fillEllipse (px, py, width, height);
        }

        g.setFont (fonts.heading (12.0f));
        g.setColour (juce::Colour (0xff17181a).withAlpha (0.9f));
        g.drawText (s.title, a.reduced (8.0f, 0.0f), juce::Justification::centredLeft, false);
        g.setColour (s.colour.withAlpha (0.4f));
        // A thin vertical line in the section's colour runs 300 units down from the strip's lower
        // left corner.
        g.drawLine (a.getX(), a.getBottom(), a.getX(), a.getBottom() + 300.0f, 1.0f);
    }
}

void drawFaderSlot (juce::Graphics& g, const Slider& slider)
{
    const auto b = slider.getBounds();
    const float x = (float) b.getX(), y = (float) b.getY(), w = (float) b.getWidth();
    const juce::Point<float> o (x + w / 2 - 2.5f, y + 18);
    // The slot is 7 units wide and 212 tall, starting 14 below the slider's top. o sits 4 units
    // below the slot's top, just left of its centre.
    const Rect slot (x + w / 2 - 3.5f, y + 14, 7, 212);

    g.setColour (juce::Colour (0xff050506));
    g.fillRoundedRectangle (slot, 3.5f);
    g.setColour (juce::Colour (0x60000000));
    g.drawRoundedRectangle (slot.getX() - 0.8f, slot.getY() - 0.8f, 8.6f, 213.6f, 3.5f, 1.2f);
    g.setColour (juce::Colour (0x1effffff));
    g.drawLine (slot.getX() + 7.9f, slot.getY() + 3, slot.getX() + 7.9f, slot.getY() + 209, 0.6f);

    for (int j = 0; j <= 10; ++j)
    {
        // There are eleven ticks, 20.4 units apart, from o.y + 204 (j = 0) up to o.y (j = 10);
        // those at j = 0, 5 and 10 are longer and brighter.
        const float ty = o.y + 204.0f - 20.4f * (float) j;
        const bool major = j % 5 == 0;
        g.setColour (C_PRINT.withAlpha ((juce::uint8) (major ? 0xbf : 0x66)));
        g.drawLine (o.x - (major ? 14.0f : 11.0f), ty, o.x - 5.0f, ty, major ? 1.0f : 0.7f);
    }
    if (kindOf (slider.binding) == KV_BIPOLAR)
    {
        g.setColour (C_PRINT.withAlpha (0.8f));
        // A bipolar fader gets a centre mark on the slot's right at o.y + 102, level with the j =
        // 5 tick.
        g.drawLine (o.x + 10, o.y + 102, o.x + 17, o.y + 102, 1.0f);
    }
}

void drawKnobScaleAndCap (juce::Graphics& g, const Knob& knob, float faceScale)
{
    const auto b = knob.getBounds();
    const float cx = (float) b.getX() + (float) b.getWidth() / 2.0f;
    const float cy = (float) b.getY() + (float) b.getHeight() / 2.0f;
    const float d = knob.size;

    // A choice parameter gets 32 steps, any other kind 10.
    const int n = kindOf (knob.binding) == KV_CHOICE ? 32 : 10;
    const float r = d / 2 + 8;
    for (int j = 0; j <= n; ++j)
    {
        // The ticks span 270 degrees, from -135 through the top to +135. With n = 10 each step is
        // 27 degrees and the majors fall at both ends and the top. With n = 32 the majors every 8
        // steps fall at -135, -67.5, 0, 67.5 and 135.
        const float a = -0.75f * juce::MathConstants<float>::pi + (float) j * 1.5f * juce::MathConstants<float>::pi / (float) n;
        const bool major = n == 10 ? j % 5 == 0 : j % 8 == 0;
        const float length = major ? 5.0f : 3.0f;
        g.setColour (C_PRINT.withAlpha ((juce::uint8) (major ? 0xcc : 0x73)));
        g.drawLine (juce::Line<float> (polar (cx, cy, r, a), polar (cx, cy, r + length, a)), major ? 1.0f : 0.7f);
    }

    // Name and position vary the caps between knobs, while one knob keeps its cap across
    // recomposes.
    const uint32_t seed = mixSeed ((uint32_t) knob.name.hashCode(), (float) b.getX(), (float) b.getY());
    g.drawImage (kv_art::roundThing (d, seed, false, faceScale), circle (cx, cy, (d + 28) / 2),
                 juce::RectanglePlacement::stretchToFit);
}

void drawLegends (juce::Graphics& g, const std::vector<Panel::Text>& texts)
{
    for (size_t i = 0; i < texts.size(); ++i)
    {
        const auto& t = texts[i];
        if (t.text.isEmpty())
            continue;
        // The layout takes the whole list and the index, not just this entry.
        const auto layout = layOutLegend (texts, i);
        // Printing is never quite straight: a seeded hair of tilt and shift.
        const uint32_t h = mixSeed ((uint32_t) t.text.hashCode(), t.pos.x, t.pos.y);
        // Maps one byte of h to -1..1: byte 0 gives -1, byte 255 gives 1. Different shifts give
        // independent tilt, x shift, y shift and alpha.
        const auto spread = [h] (int shift) { return (float) ((h >> shift) & 255u) / 255.0f * 2.0f - 1.0f; };

        // The saved state restores the transform after each legend, so tilts and shifts never add
        // up from one legend to the next.
        const juce::Graphics::ScopedSaveState saved (g);
        const auto centre = layout.box.getCentre();
        g.addTransform (juce::AffineTransform::rotation (spread (3) * 0.002f, centre.x, centre.y)
                            .translated (spread (11) * 0.3f, spread (19) * 0.25f));
        g.setFont (layout.font);
        g.setColour (juce::Colour (0x70000000));
        g.drawText (t.text, layout.box.translated (-0.4f, 0.8f), layout.justification, false);
        // The alpha runs from 0.8 to 0.98 with bits 9 and up of the hash, over a dark shadow pass
        // offset by (-0.4, 0.8).
        g.setColour (t.colour.withAlpha (0.8f + 0.18f * (float) ((h >> 9) & 255u) / 255.0f));
        g.drawText (t.text, layout.box, layout.justification, false);
    }
}
} // namespace

// Later calls paint over earlier ones, so legends come last and sit on top of the caps. Positions
// come from the children's current bounds, so the face shows wherever the layout had put them when
// it was composed.
void Panel::paintFace (juce::Graphics& g)
{
    const auto& fonts = Fonts::get();
    drawGapAndEdges (g);
    drawEarsAndScrews (g);
    drawLogoAndLines (g, fonts);
    drawTag (g, tag);
    drawPowerAndPhones (g);
    drawLcdBezel (g, lcd.getBounds().toFloat());
    // Without a dial, only the dial's printed surround is left out.
    if (dial != nullptr)
        drawDial (g, *dial, faceScale);
    drawSections (g, sections, fonts);
    for (const auto* slider : sliders)
        drawFaderSlot (g, *slider);
    for (const auto* knob : knobs)
        drawKnobScaleAndCap (g, *knob, faceScale);
    drawLegends (g, texts);
}

} // namespace kv_ui
