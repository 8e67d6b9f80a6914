// The look of tips: two text styles, the box size and its place beside the mouse.
#include "help/Tips.h"
#include "kit_test_support.h"

#include <gtest/gtest.h>

namespace
{

// A default Look. Its text() is static and is called on the class.
struct TipLook : ::testing::Test
{
    vrex::Tips::Look look;

    static juce::Colour colourOf (const juce::AttributedString::Attribute& a) { return a.colour; }
};

TEST_F (TipLook, ATipWithoutLineBreakIsATitleAlone)
{
    // A tip with one line yields one attribute, in the title style: bold, height 15.
    const auto s = vrex::Tips::Look::text ("CUTOFF");
    ASSERT_EQ (s.getNumAttributes(), 1);
    EXPECT_EQ (s.getText(), "CUTOFF");
    EXPECT_EQ (colourOf (s.getAttribute (0)), juce::Colour (0xff00f6ff));
    EXPECT_TRUE (s.getAttribute (0).font.isBold());
    EXPECT_FLOAT_EQ (s.getAttribute (0).font.getHeight(), 15.0f);
}

TEST_F (TipLook, LinesAfterTheTitleBecomeOneBodyParagraph)
{
    // Both "\n" and "\r\n" after the title are joined with a blank into one paragraph. The body
    // attribute starts at 8, the length of "LFO RATE", so the line break itself falls in the body
    // range.
    const auto s = vrex::Tips::Look::text ("LFO RATE\nSpeed.\r\nFaster to the right.");
    ASSERT_EQ (s.getNumAttributes(), 2);
    EXPECT_EQ (s.getText(), "LFO RATE\nSpeed. Faster to the right.");
    EXPECT_EQ (colourOf (s.getAttribute (1)), juce::Colour (0xffe6fbfc));
    EXPECT_FALSE (s.getAttribute (1).font.isBold());
    EXPECT_FLOAT_EQ (s.getAttribute (1).font.getHeight(), 13.5f);
    EXPECT_EQ (s.getAttribute (1).range, juce::Range<int> (8, s.getText().length()));
}

// A 1000 by 600 area at the origin, large enough for the tips below to sit freely beside the
// mouse.
const juce::Rectangle<int> area { 0, 0, 1000, 600 };

TEST_F (TipLook, ABoxBesideTheMouseSizedToItsText)
{
    // With the mouse at (100, 100), the box sits at (114, 120).
    const auto shortTip = look.getTooltipBounds ("CUTOFF\nBright.", { 100, 100 }, area);
    EXPECT_EQ (shortTip.getPosition(), juce::Point<int> (114, 120)) << "14 right of and 20 below the mouse";
    EXPECT_LT (shortTip.getWidth(), 200) << "a short tip gets a narrow box";
    // 46 is 18 of margin, plus the title height 15, plus 13 for the body line.
    EXPECT_GT (shortTip.getHeight(), 18 + 15 + 13) << "two lines of text and the margins";

    const auto longTip = look.getTooltipBounds (
        "CUTOFF\n" + juce::String::repeatedString ("Bright or dark, move it while you play. ", 6), { 100, 100 }, area);
    EXPECT_LE (longTip.getWidth(), 270) << "the box never grows wider than 270";
    EXPECT_GT (longTip.getHeight(), shortTip.getHeight() + 3 * 13) << "a long explanation wraps onto more lines";
}

TEST_F (TipLook, NearTheEdgesTheBoxFlipsToTheOtherSideOfTheMouse)
{
    const juce::String tip = "CUTOFF\nBright or dark.";
    // The box placed with nothing in its way. Its width also sizes the small area further down.
    const auto free = look.getTooltipBounds (tip, { 100, 100 }, area);

    // 990 + 14 would run past the area's right edge at 1000, so the box moves left of the pointer
    // and ends at 984. Its top stays at 120.
    const auto nearRight = look.getTooltipBounds (tip, { 990, 100 }, area);
    EXPECT_EQ (nearRight.getRight(), 990 - 6) << "right edge 6 left of the pointer";
    EXPECT_EQ (nearRight.getY(), 120);

    // 590 + 20 would pass the bottom at 600, so the box moves above the pointer and ends at 582.
    // Its left stays at 114.
    const auto nearBottom = look.getTooltipBounds (tip, { 100, 590 }, area);
    EXPECT_EQ (nearBottom.getBottom(), 590 - 8) << "bottom edge 8 above the pointer";
    EXPECT_EQ (nearBottom.getX(), 114);

    // The area is only 30 high, too little for the box above or below the mouse. The box is pushed
    // to y = 0 and cut to the area's height.
    const auto nearTopLeftOfSmall = look.getTooltipBounds (tip, { 5, 5 }, { 0, 0, free.getWidth() + 10, 30 });
    EXPECT_EQ (nearTopLeftOfSmall.getY(), 0) << "pushed back inside when neither side fits";
    EXPECT_EQ (nearTopLeftOfSmall.getHeight(), 30) << "no taller than the area";
}

TEST_F (TipLook, AnAreaSmallerThanTheTipGivesABoxOfTheAreasSize)
{
    const juce::Rectangle<int> tiny { 50, 60, 40, 20 };
    // The result is exactly the tiny area: position and size both come from it.
    EXPECT_EQ (look.getTooltipBounds ("CUTOFF\nBright or dark.", { 70, 70 }, tiny), tiny);
}

} // namespace
