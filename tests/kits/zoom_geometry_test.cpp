// Zoom geometry: the transform that shows a section, the close box, what the
// shade lets through, the tabs and the rendering hint. The host is not on
// screen here, so every zoom ends at its first frame.
#include "kit_test_support.h"
#include "zoom/Driver.h"

#include <gtest/gtest.h>

namespace
{

// Design size of the content. Zoomed out, the scale is the host width over 2000, so 1000 gives
// 0.5.
constexpr float naturalW = 2000.0f, naturalH = 1100.0f;

struct ZoomGeometry : ::testing::Test
{
    juce::Component host, content;
    vzoom::Sharp sharp;
    // The driver gets the host, the content, the natural size, two colours and sharp. sharp
    // records the region, scale and animating flag that the driver hands it. It is declared last
    // so host, content and sharp exist before it.
    vzoom::Driver driver { host, content, naturalW, naturalH, juce::Colour (0xffe8e8e4), juce::Colour (0xffff2f1f),
                           &sharp };

    ZoomGeometry()
    {
        // The content keeps its natural size, and the driver scales it through a transform.
        // resize(1000, 550) then gives the base scale 0.5.
        content.setSize ((int) naturalW, (int) naturalH);
        host.addAndMakeVisible (content);
        resize (1000, 550);
    }

    // layout() follows every size change, so the driver recomputes its transforms for the new host
    // size.
    void resize (int w, int h)
    {
        host.setSize (w, h);
        driver.layout();
    }

    // Collects the Tab children that the driver placed on the content for the current targets.
    std::vector<vzoom::Tab*> tabs() const
    {
        std::vector<vzoom::Tab*> found;
        for (auto* child : content.getChildren())
            if (auto* tab = dynamic_cast<vzoom::Tab*> (child))
                found.push_back (tab);
        return found;
    }
};

// Checks a uniform scale, the translation and zero shear. The scale tolerance is much tighter than
// the translation tolerance, since translations are hundreds of units.
void expectTransform (const juce::AffineTransform& t, float s, float tx, float ty, const std::string& what)
{
    EXPECT_NEAR (t.mat00, s, 1e-4f) << what << ": scale";
    EXPECT_NEAR (t.mat11, s, 1e-4f) << what << ": scale";
    EXPECT_NEAR (t.mat02, tx, 0.01f) << what << ": x translation";
    EXPECT_NEAR (t.mat12, ty, 0.01f) << what << ": y translation";
    EXPECT_EQ (t.mat01, 0.0f) << what << ": shear";
    EXPECT_EQ (t.mat10, 0.0f) << what << ": shear";
}

TEST_F (ZoomGeometry, ASectionIsPaddedCentredCappedAndKeptCoveringTheWindow)
{
    struct Case
    {
        const char* what;
        int w, h;
        vzoom::Target target;
        float s, tx, ty;
    };
    // First case: the base scale is 0.5, and the cap is 3.5 times that, 1.75. The section's centre
    // (300, 625) scales to (525, 1093.75), and moving it to the window centre (500, 275) gives -25
    // and -818.75. In the wide case, 1000 / 0.814332 = 1228, which is 1200 plus 28 of padding. The
    // x shift of +11.4 is cut to 0.
    const Case cases[] = {
        { "centred, at most 3.5 times the base scale", 1000, 550, { { 100, 500, 400, 250 }, { 100, 500, 400, 20 } },
          1.75f, -25.0f, -818.75f },
        { "top-left corner: translation stops at 0", 1000, 550, { { 0, 0, 300, 200 }, { 0, 0, 300, 20 } },
          1.75f, 0.0f, 0.0f },
        { "bottom-right corner: stops at W - natural size x s", 1000, 550,
          { { 1800, 1000, 200, 100 }, { 1800, 1000, 200, 16 } }, 1.75f, -2500.0f, -1375.0f },
        { "wide section: fitted to the width", 1000, 550, { { 0, 400, 1200, 300 }, { 0, 400, 1200, 18 } },
          0.814332f, 0.0f, -172.8827f },
        { "tall section: fitted to the height", 1600, 880, { { 600, 420, 500, 320 }, { 604, 424, 492, 22 } },
          2.528736f, -1349.4253f, -1026.6667f },
        { "tab above the area: the union is shown", 1000, 550, { { 900, 700, 40, 30 }, { 900, 690, 40, 10 } },
          1.75f, -1110.0f, -967.5f },
    };
    for (const auto& c : cases)
    {
        resize (c.w, c.h);
        driver.setTargets ({ c.target });
        // Index -1 is the whole panel: scale w / 2000 and no translation, whatever targets are
        // set.
        expectTransform (driver.transformFor (0), c.s, c.tx, c.ty, c.what);
        expectTransform (driver.transformFor (-1), (float) c.w / naturalW, 0.0f, 0.0f,
                         std::string (c.what) + ", zoomed out");
    }
}

TEST_F (ZoomGeometry, TheCloseBoxStraddlesTheCornerAndStaysInsideTheShade)
{
    struct Case
    {
        const char* what;
        int w, h;
        juce::Rectangle<float> highlight, expected;
    };
    // These figures fit a side of 5 percent of the highlight's width, kept between 26 and 38, and
    // at most the shade size minus 4. The box's left is 0.6 of a side left of the highlight's
    // right edge, and its top is 0.4 of a side above the top edge. The box stays 2 inside the
    // shade. For example, 100 + 400 - 15.6 = 484.4.
    const Case cases[] = {
        { "small section: side 26", 1000, 550, { 100, 100, 400, 300 }, { 484.4f, 89.6f, 26, 26 } },
        { "wide section: side 38, kept off the right edge", 1000, 550, { 0, 100, 1000, 300 }, { 960.0f, 84.8f, 38, 38 } },
        { "middle width: 5 percent", 1000, 550, { 100, 200, 600, 300 }, { 682.0f, 188.0f, 30, 30 } },
        { "touching the top-right edge", 1000, 550, { 500, 0, 500, 550 }, { 972.0f, 2.0f, 26, 26 } },
        { "shade smaller than the box", 20, 20, { 0, 0, 20, 20 }, { 2.0f, 2.0f, 16, 16 } },
    };
    for (const auto& c : cases)
    {
        vzoom::Shade shade (driver, juce::Colours::red);
        shade.setSize (c.w, c.h);
        shade.setHighlight (c.highlight);
        const auto box = shade.closeBounds();
        EXPECT_NEAR (box.getX(), c.expected.getX(), 1e-3f) << c.what;
        EXPECT_NEAR (box.getY(), c.expected.getY(), 1e-3f) << c.what;
        EXPECT_NEAR (box.getWidth(), c.expected.getWidth(), 1e-3f) << c.what;
        EXPECT_NEAR (box.getHeight(), c.expected.getHeight(), 1e-3f) << c.what;
    }
}

TEST_F (ZoomGeometry, TheShadeTakesClicksEverywhereButOnTheSection)
{
    vzoom::Shade shade (driver, juce::Colours::red);
    shade.setSize (1000, 550);
    shade.setHighlight ({ 100, 100, 400, 300 });
    EXPECT_TRUE (shade.hitTest (10, 10)) << "dimmed part";
    EXPECT_FALSE (shade.hitTest (300, 250)) << "inside the section";
    // (490, 102) lies inside the section, but also inside the close box, which spans 484.4 to
    // 510.4 across and 89.6 to 115.6 down.
    EXPECT_TRUE (shade.hitTest (490, 102)) << "the close box, even where it overlaps the section";
    EXPECT_TRUE (shade.hitTest (600, 500)) << "dimmed part";
}

TEST_F (ZoomGeometry, ZoomingInShowsTheShadeAndZoomingOutHidesIt)
{
    const vzoom::Target target { { 100, 500, 400, 250 }, { 100, 500, 400, 20 } };
    driver.setTargets ({ target });

    // The host is not on screen, so the zoom ends at once. The transform therefore matches the
    // first case of the padding test.
    driver.zoomTo (0);
    EXPECT_EQ (driver.zoomed(), 0);
    expectTransform (content.getTransform(), 1.75f, -25.0f, -818.75f, "zoomed in");
    EXPECT_TRUE (driver.getShade().isVisible());
    EXPECT_EQ (driver.getShade().getHighlight(), target.area.transformedBy (content.getTransform()));
    EXPECT_EQ (sharp.region, target.area);
    // 1.75 over the base scale 0.5 gives 3.5.
    EXPECT_FLOAT_EQ (sharp.scale, 3.5f) << "zoomed scale over the base scale";
    EXPECT_FALSE (sharp.animating);

    driver.zoomTo (0);
    EXPECT_EQ (driver.zoomed(), -1) << "zooming to the current section zooms out";
    expectTransform (content.getTransform(), 0.5f, 0.0f, 0.0f, "zoomed out");
    EXPECT_FALSE (driver.getShade().isVisible());
    EXPECT_TRUE (sharp.region.isEmpty());
    EXPECT_FLOAT_EQ (sharp.scale, 1.0f);

    // Only index 0 exists here, so 1, 7 and -5 all leave the whole panel showing.
    for (int outOfRange : { 1, 7, -5 })
    {
        driver.zoomTo (outOfRange);
        EXPECT_EQ (driver.zoomed(), -1) << "index " << outOfRange;
        EXPECT_FALSE (driver.getShade().isVisible()) << "index " << outOfRange;
    }
}

TEST_F (ZoomGeometry, TabsSitOnWholeUnitsAndAreReplacedWithTheTargets)
{
    driver.setTargets ({ { { 10, 20, 300, 200 }, { 10.5f, 20.25f, 100.2f, 12.9f } },
                         { { 400, 20, 300, 200 }, { 400, 20, 300, 14 } } });
    auto made = tabs();
    ASSERT_EQ (made.size(), 2u);
    // The tab's bounds are the smallest whole-unit rectangle around its float bounds. The left
    // 10.5 and top 20.25 are floored to 10 and 20, and the right 110.7 and bottom 33.15 round up
    // to 111 and 34. That gives width 101 and height 14.
    EXPECT_EQ (made[0]->getBounds(), juce::Rectangle<int> (10, 20, 101, 14));
    EXPECT_EQ (made[1]->getBounds(), juce::Rectangle<int> (400, 20, 300, 14));
    EXPECT_EQ (made[0]->getTitle(), "Zoom");

    driver.zoomTo (1);
    // Resets to a shorter natural height while section 1 is zoomed, then sets no targets. The
    // checks below cover both steps together.
    driver.reset (naturalW, 392.0f);
    driver.setTargets ({});
    EXPECT_EQ (driver.zoomed(), -1);
    EXPECT_FALSE (driver.getShade().isVisible()) << "reset leaves no shade behind";
    EXPECT_TRUE (tabs().empty()) << "no old tabs behind";
    EXPECT_TRUE (sharp.region.isEmpty());
}

} // namespace
