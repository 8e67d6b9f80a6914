// The LCD as a display: its 5 x 7 font, text and fill in the dot buffer,
// rendering the dots only when they change, and the dot image at the pixel
// size the screen needs.
#include "F57.h"
#include "lcd_test_support.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

using kv_ui::Lcd;
using lcd_test::PanelRig;

// The font as its glyph sheet lists it: five column bytes per glyph, five
// glyphs per line, from the first to the last character code of the line.
const char* const glyphSheet = R"(
32 to 36: 00 00 00 00 00 | 00 00 5F 00 00 | 00 07 00 07 00 | 14 7F 14 7F 14 | 24 2A 7F 2A 12
37 to 41: 23 13 08 64 62 | 36 49 56 20 50 | 00 08 07 03 00 | 00 1C 22 41 00 | 00 41 22 1C 00
42 to 46: 2A 1C 7F 1C 2A | 08 08 3E 08 08 | 00 80 70 30 00 | 08 08 08 08 08 | 00 00 60 60 00
47 to 51: 20 10 08 04 02 | 3E 51 49 45 3E | 00 42 7F 40 00 | 72 49 49 49 46 | 21 41 49 4D 33
52 to 56: 18 14 12 7F 10 | 27 45 45 45 39 | 3C 4A 49 49 31 | 41 21 11 09 07 | 36 49 49 49 36
57 to 61: 46 49 49 29 1E | 00 00 14 00 00 | 00 40 34 00 00 | 00 08 14 22 41 | 14 14 14 14 14
62 to 66: 00 41 22 14 08 | 02 01 59 09 06 | 3E 41 5D 59 4E | 7C 12 11 12 7C | 7F 49 49 49 36
67 to 71: 3E 41 41 41 22 | 7F 41 41 41 3E | 7F 49 49 49 41 | 7F 09 09 09 01 | 3E 41 41 51 73
72 to 76: 7F 08 08 08 7F | 00 41 7F 41 00 | 20 40 41 3F 01 | 7F 08 14 22 41 | 7F 40 40 40 40
77 to 81: 7F 02 1C 02 7F | 7F 04 08 10 7F | 3E 41 41 41 3E | 7F 09 09 09 06 | 3E 41 51 21 5E
82 to 86: 7F 09 19 29 46 | 26 49 49 49 32 | 03 01 7F 01 03 | 3F 40 40 40 3F | 1F 20 40 20 1F
87 to 91: 3F 40 38 40 3F | 63 14 08 14 63 | 03 04 78 04 03 | 61 59 49 4D 43 | 00 7F 41 41 41
92 to 96: 02 04 08 10 20 | 00 41 41 41 7F | 04 02 01 02 04 | 40 40 40 40 40 | 00 03 07 08 00
97 to 101: 20 54 54 78 40 | 7F 28 44 44 38 | 38 44 44 44 28 | 38 44 44 28 7F | 38 54 54 54 18
102 to 106: 00 08 7E 09 02 | 18 A4 A4 9C 78 | 7F 08 04 04 78 | 00 44 7D 40 00 | 20 40 40 3D 00
107 to 111: 7F 10 28 44 00 | 00 41 7F 40 00 | 7C 04 78 04 78 | 7C 08 04 04 78 | 38 44 44 44 38
112 to 116: FC 18 24 24 18 | 18 24 24 18 FC | 7C 08 04 04 08 | 48 54 54 54 24 | 04 04 3F 44 24
117 to 121: 3C 40 40 20 7C | 1C 20 40 20 1C | 3C 40 30 40 3C | 44 28 10 28 44 | 4C 90 90 90 7C
122 to 126: 44 64 54 4C 44 | 00 08 36 41 00 | 00 00 77 00 00 | 00 41 36 08 00 | 02 01 02 04 02
)";

// Parses each sheet line into its first character code, the number before " to ", and its cells
// split on "|". Cell i holds code first + i, so the third cell of "37 to 41" is code 39. Each
// cell's five hex bytes are checked against F57[code - 32], because the font table starts at code
// 32.
TEST (LcdFont, EveryGlyphHasTheColumnsOfTheSheet)
{
    int glyphs = 0;
    // trim drops the raw string's leading and trailing newline, so every line read is a sheet
    // line.
    for (const auto& line : juce::StringArray::fromLines (juce::String (glyphSheet).trim()))
    {
        const int first = line.upToFirstOccurrenceOf (" to ", false, false).getIntValue();
        const auto cells = juce::StringArray::fromTokens (line.fromFirstOccurrenceOf (":", false, false), "|", "");
        for (int i = 0; i < cells.size(); ++i)
        {
            const int code = first + i;
            const auto bytes = juce::StringArray::fromTokens (cells[i].trim(), " ", "");
            // A cell without five bytes ends the test here, before its columns are indexed.
            ASSERT_EQ (5, bytes.size()) << "code " << code;
            for (int c = 0; c < 5; ++c)
                EXPECT_EQ (bytes[c].getHexValue32(), kv_ui::F57[code - 32][c])
                    << "code " << code << " ('" << (char) code << "') column " << c;
            ++glyphs;
        }
    }
    // 19 lines of 5 glyphs cover codes 32 to 126, so a dropped or extra line changes this count.
    EXPECT_EQ (95, glyphs);
}

// ---- text and fill in the dot buffer

class LcdDots : public ::testing::Test
{
protected:
    // Every test starts from an all-off dot buffer, whatever the rig drew before.
    void SetUp() override { clear(); }
    void clear() { std::memset (lcd().dots, 0, sizeof (lcd().dots)); }
    Lcd& lcd() { return rig.lcd(); }
    // The buffer is row-major with DW dots a row. There is no bounds check, so callers stay inside
    // the display.
    bool at (int x, int y) { return lcd().dots[y * Lcd::DW + x] != 0; }

    PanelRig rig;
};

TEST_F (LcdDots, NormalTextSetsTheGlyphDotsAndLeavesTheRest)
{
    struct Case { const char* text; int x, y, size; };
    const Case cases[] = { { "K", 10, 5, 1 }, { "gq", 100, 40, 1 }, { "A7", 30, 20, 2 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        clear();
        // The 100-dot line sits one row above the text and ends before it, so it adds exactly 100
        // lit dots, which is where expected starts.
        lcd().fill (c.x - 1, c.y - 1, 100, 1, 1);      // a line above must stay
        lcd().text (c.x, c.y, c.text, false, c.size);
        EXPECT_EQ (juce::String (c.text), lcd_test::readText (lcd(), c.x, c.y, (int) strlen (c.text), false, c.size));
        // Each set bit of a column byte is one font dot, and size scales it to a size x size
        // block. At size 2 one font dot lights 4 dots. k runs over all 8 bits, so descender rows
        // count as well.
        int expected = 100;
        for (const char* t = c.text; *t; ++t)
            for (int col = 0; col < 5; ++col)
                for (int k = 0; k < 8; ++k)
                    expected += ((kv_ui::F57[*t - 32][col] >> k) & 1) * c.size * c.size;
        // The total catches any dot the text lit outside its glyph bits, and any dot of the line
        // it cleared.
        EXPECT_EQ (expected, lcd_test::litDots (lcd(), 0, 0, Lcd::DW - 1, Lcd::DH - 1));
    }
}

TEST_F (LcdDots, TextOrsIntoWhatIsAlreadyDrawn)
{
    // With every dot already lit, the count stays at DW * DH only if normal text sets dots and
    // never clears them.
    lcd().fill (0, 0, Lcd::DW, Lcd::DH, 1);
    lcd().text (50, 20, "HELLO", false, 1);
    EXPECT_EQ (Lcd::DW * Lcd::DH, lcd_test::litDots (lcd(), 0, 0, Lcd::DW - 1, Lcd::DH - 1));
}

// An inverse cell is 6 columns wide, the 5 glyph columns plus a spacing column, and 8 rows tall.
// "EFX" at x 20 therefore spans columns 20..37: 18 x 8 lit dots minus the glyph dots cut out of
// them.
TEST_F (LcdDots, InverseTextCutsGlyphsOutOfASolidBlockWithItsLastColumnLit)
{
    lcd().text (20, 10, "EFX", true, 1);
    EXPECT_EQ (juce::String ("EFX"), lcd_test::readText (lcd(), 20, 10, 3, true));
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE (at (20 + 17, 10 + k)) << "the sixth column of the last cell, row " << k;
    for (int k = 0; k < 8; ++k)
        EXPECT_FALSE (at (20 + 18, 10 + k)) << "nothing right of the block";
    int glyphDots = 0;
    for (const char* t = "EFX"; *t; ++t)
        for (int col = 0; col < 5; ++col)
            for (int k = 0; k < 8; ++k)
                glyphDots += (kv_ui::F57[*t - 32][col] >> k) & 1;
    EXPECT_EQ (18 * 8 - glyphDots, lcd_test::litDots (lcd(), 0, 0, Lcd::DW - 1, Lcd::DH - 1));
}

TEST_F (LcdDots, CharactersOutsideTheFontShowAsQuestionMarks)
{
    // The UTF-8 bytes decode to four characters: 'a', one accented letter, a tab and 'b'. The
    // middle two lie outside codes 32..126.
    lcd().text (0, 0, juce::String (juce::CharPointer_UTF8 ("a\xc3\xa9\tb")), false, 1);
    EXPECT_EQ (juce::String ("a??b"), lcd_test::readText (lcd(), 0, 0, 4));
}

TEST_F (LcdDots, TextPastTheEdgesIsCutOffDotByDotWithoutWrapping)
{
    // Only the first M's columns 234..238 and its rows 0..3 (dots 60..63) fit.
    lcd().text (234, 60, "MMM", false, 1);
    // Only bits 0..3 of each column count, rows 60..63. An equal total shows that the second and
    // third M, which start at column 240 or later, left no dots anywhere, not even on a wrapped
    // line.
    int expected = 0;
    for (int col = 0; col < 5; ++col)
        for (int k = 0; k < 4; ++k)
            expected += (kv_ui::F57['M' - 32][col] >> k) & 1;
    EXPECT_EQ (expected, lcd_test::litDots (lcd(), 0, 0, Lcd::DW - 1, Lcd::DH - 1));

    clear();
    // At size 2, column c covers x -3 + 2c .. -2 + 2c and row k covers y -2 + 2k .. -1 + 2k.
    // Column 1 thus spans x -1..0 and row 1 spans y 0..1, so dot (0, 0) is part of the glyph. Row
    // 7 ends at y 13, so nothing lies at row 20 or below.
    lcd().text (-3, -2, "M", false, 2);
    EXPECT_TRUE (at (0, 0)) << "the second column's top dot, partly off the edge";
    EXPECT_EQ (0, lcd_test::litDots (lcd(), 0, 20, Lcd::DW - 1, Lcd::DH - 1));
}

TEST_F (LcdDots, FillIsClippedToTheDisplayAndEmptyRectanglesDrawNothing)
{
    // Expected counts: 5 x 3 = 15. (-5, -5, 10, 10) clips to 0..4 x 0..4 = 25. (235, 60, 20, 20)
    // clips to 235..239 x 60..63 = 5 x 4 = 20. Zero width, negative height and a start past the
    // right edge light nothing.
    struct Case { int x, y, w, h, lit; };
    const Case cases[] = {
        { 10, 10, 5, 3, 15 },
        { -5, -5, 10, 10, 25 },
        { 235, 60, 20, 20, 20 },
        { 10, 10, 0, 5, 0 },
        { 10, 10, 5, -1, 0 },
        { 300, 10, 5, 5, 0 },
    };
    for (const auto& c : cases)
    {
        clear();
        lcd().fill (c.x, c.y, c.w, c.h, 1);
        EXPECT_EQ (c.lit, lcd_test::litDots (lcd(), 0, 0, Lcd::DW - 1, Lcd::DH - 1))
            << "fill (" << c.x << ", " << c.y << ", " << c.w << ", " << c.h << ")";
    }
}

// ---- rendering

uint32_t pixel (const juce::Image& image, int x, int y)
{
    // The pixel's four bytes are read as one 32-bit word, so the expected values below are raw
    // words of a 32-bit-per-pixel image.
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    return *reinterpret_cast<const uint32_t*> (data.getPixelPointer (x, y));
}

TEST (LcdRendering, OnlyChangedDotsRenderANewImage)
{
    PanelRig rig;
    // refreshAt reports whether a new image was rendered.
    EXPECT_TRUE (rig.refreshAt (rig.now)) << "the first frame renders";
    // The first image's pixel pointer is kept, so a later render can be checked to reuse the same
    // buffer.
    const auto* pixels = juce::Image::BitmapData (rig.lcd().image, juce::Image::BitmapData::readOnly).data;
    EXPECT_FALSE (rig.refreshAt (rig.now)) << "the same screen again";
    // Time passing with no change of dots renders nothing.
    EXPECT_FALSE (rig.refreshAt (rig.now + 5000));

    rig.proc.setValue (444, 1.0f);     // DELAY SW lights its tag on the play screen
    // Changing a parameter shown on the play screen changes dots, and only that triggers a render.
    EXPECT_TRUE (rig.refreshAt (rig.now));
    EXPECT_FALSE (rig.refreshAt (rig.now));
    EXPECT_EQ (pixels, juce::Image::BitmapData (rig.lcd().image, juce::Image::BitmapData::readOnly).data)
        << "an image of the same size is drawn over, not made anew";
}

TEST (LcdRendering, FourPixelsPerDotLeaveAOnePixelGap)
{
    PanelRig rig;
    rig.refreshAt (rig.now);
    const auto& image = rig.lcd().image;
    // 960 x 256 is 240 x 64 dots at 4 pixels each. In each dot, pixels 0..2 carry its colour and
    // pixel 3 is the gap.
    ASSERT_EQ (960, image.getWidth());
    ASSERT_EQ (256, image.getHeight());
    // Dot (0, 0) is the lit title bar of the play screen; dot (0, 63) is off
    // at the bottom left, left of the first effect tag.
    EXPECT_EQ (0xEC111807u, pixel (image, 0, 0));
    EXPECT_EQ (0xEC111807u, pixel (image, 2, 2));
    EXPECT_EQ (0u, pixel (image, 3, 0)) << "gap column";
    EXPECT_EQ (0u, pixel (image, 0, 3)) << "gap row";
    // Dot row 63 starts at pixel row 252, and dot column 239 at pixel column 956.
    const int offY = 63 * 4;
    ASSERT_FALSE (rig.lcd().dots[63 * Lcd::DW + 239]);
    EXPECT_EQ (0x14010200u, pixel (image, 239 * 4, offY));
}

// The LCD at its place in the panel (684 x 196) painted at a pixel scale.
juce::Image paintAt (PanelRig& rig, float scale)
{
    // Painting makes the LCD render its image at the physical pixel size of the snapshot scale.
    return rig.lcd().createComponentSnapshot (rig.lcd().getLocalBounds(), true, scale);
}

TEST (LcdRendering, PaintRendersAtThePhysicalPixelSizeOfTheDotArea)
{
    // w and h are the expected image size, off is the expected raw word of an off dot, and gap is
    // the number of gap pixels at the right of a dot.
    struct Case { float scale; int w, h; uint32_t off; int gap; };
    const Case cases[] = {
        { 1.0f, 664, 180, 0x0C000100, 0 },       // 2.77 pixels per dot: no gap
        { 2.0f, 1328, 360, 0x14010200, 1 },      // 5.53 pixels per dot
        { 3.0f, 1992, 540, 0x14010200, 2 },      // 8.3 pixels per dot
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.scale);
        PanelRig rig;
        // At scale 1 the dot area is 684 - 20 by 196 - 16, giving the 664 x 180 image. That is 664
        // / 240 = 2.77 pixels a dot.
        ASSERT_EQ (juce::Rectangle<int> (398, 66, 684, 196), rig.lcd().getBounds());
        paintAt (rig, c.scale);
        const auto& image = rig.lcd().image;
        ASSERT_EQ (c.w, image.getWidth());
        ASSERT_EQ (c.h, image.getHeight());
        // The last dot of the first row is off: its block and its gap.
        const int left = 239 * c.w / 240, right = c.w;
        EXPECT_EQ (c.off, pixel (image, left, 0));
        // With a gap, the last column is gap (0); with no gap, it is still the off dot's colour.
        EXPECT_EQ (c.gap > 0 ? 0u : c.off, pixel (image, right - 1, 0));
        EXPECT_EQ (c.off, pixel (image, right - 1 - c.gap, 0));
        EXPECT_EQ (0xEC111807u, pixel (image, 0, 0));
    }
}

TEST (LcdRendering, ATinyLcdStillRendersOnePixelPerDot)
{
    PanelRig rig;
    // The dot area falls below 240 x 64 pixels here, yet the image never gets smaller than one
    // pixel per dot.
    rig.lcd().setSize (120, 40);
    paintAt (rig, 1.0f);
    EXPECT_EQ (240, rig.lcd().image.getWidth());
    EXPECT_EQ (64, rig.lcd().image.getHeight());
}

TEST (LcdRendering, ANewPixelSizeRendersAgainWithoutAChangeOfDots)
{
    PanelRig rig;
    paintAt (rig, 1.0f);
    EXPECT_FALSE (rig.refreshAt (rig.now));
    paintAt (rig, 2.0f);
    EXPECT_EQ (1328, rig.lcd().image.getWidth());
    // A paint at a new scale renders by itself, so the following refresh finds nothing to do.
    EXPECT_FALSE (rig.refreshAt (rig.now)) << "painting at the new size already rendered";
}

TEST (LcdRendering, PaintShowsDarkDotsOnTheLitGlass)
{
    PanelRig rig;
    const auto shot = paintAt (rig, 1.0f);
    // Dot (3, 0) of the play screen's title bar against the empty row 32.
    const auto bar = shot.getPixelAt (20, 9), glass = shot.getPixelAt (120, 100);
    // A lit dot must be darker than the glass by more than 0.3 in brightness.
    EXPECT_LT (bar.getBrightness() + 0.3f, glass.getBrightness());

    const juce::File folder (UI_ARTEFACT_DIR);
    folder.createDirectory();
    juce::FileOutputStream out (folder.getChildFile ("lcd-play-screen.png"));
    ASSERT_TRUE (out.openedOk());
    // A JUCE FileOutputStream on an existing file writes at its end. Seeking to 0 and truncating
    // replaces the old PNG instead of appending to it.
    out.setPosition (0);
    out.truncate();
    juce::PNGImageFormat().writeImageToStream (paintAt (rig, 2.0f), out);
}

} // namespace
