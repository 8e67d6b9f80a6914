// The kit in a real window on a virtual X server: tips appear after their
// delay, a zoomed section takes clicks, the shade, the close box and Escape
// zoom out, a resize ends a running zoom cleanly, and the help button opens
// its menu. Snapshots of a tip and of a zoomed view are kept as artefacts.
#include "help/HelpSettings.h"
#include "kit_harness.h"
#include "kit_test_support.h"

#include <gtest/gtest.h>

namespace
{

using kit_test::click;

// Each test builds a fresh harness, so a zoom, tip or menu left by one test never reaches the
// next.
struct KitWindow : ::testing::Test
{
    // The tests reach the harness's panel, zoom driver, tip window and help button through this
    // member.
    kit_test::KitHarness window;

    // Calls showOnScreen in the constructor, so every test body starts from a window that has
    // already been shown.
    KitWindow() { kit_test::showOnScreen (window); }

    // Undoes state that outlives the fixture. It closes any popup menu the help button opened, and
    // it removes the "tooltips" value that some tests set. The file is then marked as not needing
    // a save, so the removal is not written out.
    ~KitWindow() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        vrex::HelpSettings::file().removeValue ("tooltips");
        vrex::HelpSettings::file().setNeedsToBeSaved (false);
    }

    // Where a point of the design space shows in the window right now.
    juce::Point<float> onScreen (juce::Point<float> design) const
    {
        // The result follows the panel's current transform, so it moves while a zoom animates. For
        // example, with a transform that scales by 0.5 and shifts nothing, the design point (400,
        // 200) shows at (200, 100).
        return design.transformedBy (window.panel.getTransform());
    }

    juce::Point<float> centreOf (const juce::Component& c) const
    {
        // Takes the bounds relative to the component's parent as design coordinates.
        return onScreen (c.getBounds().toFloat().getCentre());
    }

    juce::Point<float> tabOf (int section) const
    {
        // The section must be a valid index into sections(). The centre of its tab rectangle lands
        // on the tab at any zoom, because it goes through onScreen.
        return onScreen (kit_test::KitHarness::sections()[(size_t) section].tab.getCentre());
    }

    bool settledAt (int section) const
    {
        // Three things must agree. The driver names the section (-1 is the whole panel). The
        // panel's transform equals the final transform for that section, so a zoom whose index
        // changed while frames are still running is not yet settled. The shade shows exactly when
        // a section is zoomed.
        return window.zoom.zoomed() == section
               && window.panel.getTransform() == window.zoom.transformFor (section)
               && window.zoom.getShade().isVisible() == (section >= 0);
    }

    void zoomInByTab (int section)
    {
        // Only works from the whole panel or from another section, because clicking the zoomed
        // section's own tab zooms out. A failed ASSERT here ends only this helper, not the calling
        // test.
        click (window, tabOf (section));
        ASSERT_TRUE (kit_test::pumpUntil ([&] { return settledAt (section); }, 2000))
            << "zoomed to section " << section << " and settled";
    }
};

TEST_F (KitWindow, ATipWithTheComposedTextAppearsAfterTheDelay)
{
    // Window coordinates of the control. The same point is also the mouse position given to
    // getTooltipBounds below.
    const auto at = centreOf (window.panel.cutoff);
    kit_test::moveMouse (window, at);
    // The time of the move, so that the early check is judged against real elapsed time rather
    // than against how long the pump took.
    const auto moved = juce::Time::getMillisecondCounterHiRes();

    kit_test::pump (300);
    // A loaded machine may hold the loop past the delay: judge only in time.
    if (juce::Time::getMillisecondCounterHiRes() - moved < 500.0)
        EXPECT_FALSE (window.tips.isVisible()) << "no tip before the mouse has rested for the delay";
    ASSERT_TRUE (kit_test::pumpUntil ([&] { return window.tips.isVisible(); }, 3000)) << "a tip appears";

    // The composed text is the title line, a line break, then the explanation. Look::text splits
    // it at that line break into the title and body styles.
    const juce::String expected = "CUTOFF 2\nThe filter's edge. Move it while you play.";
    EXPECT_EQ (window.tips.getTipFor (window.panel.cutoff), expected);
    // Compares against the look's own getTooltipBounds for the same text, mouse point and window
    // bounds, so the test follows any change in the sizing rules.
    EXPECT_EQ (window.tips.getBounds(),
               window.tips.getLookAndFeel().getTooltipBounds (expected, at.roundToInt(), window.getLocalBounds()))
        << "the window is sized and placed for the composed text";
    EXPECT_FALSE (window.tips.isOpaque()) << "the rounded box leaves its corners to the window below";

    kit_test::pump (100);
    kit_test::saveSnapshot (window, "tip");
}

TEST_F (KitWindow, WithTooltipsSwitchedOffNoTipAppears)
{
    // Switched off only for this test; the fixture's destructor removes the value again.
    vrex::HelpSettings::file().setValue ("tooltips", false);
    kit_test::moveMouse (window, centreOf (window.panel.swing));
    // The mouse rests on a control for 1500 ms, and no tip may show in that time.
    kit_test::pump (1500);
    EXPECT_FALSE (window.tips.isVisible());
}

TEST_F (KitWindow, AZoomedSectionTakesClicksAndTheShadeZoomsOut)
{
    zoomInByTab (0);
    EXPECT_TRUE (window.zoom.getShade().hasKeyboardFocus (false)) << "the shade takes the keys for Escape";

    click (window, centreOf (window.panel.cutoff));
    EXPECT_EQ (window.panel.cutoff.clicks, 1) << "a click inside the zoomed section reaches its control";
    EXPECT_EQ (window.zoom.zoomed(), 0) << "and leaves the zoom alone";
    kit_test::saveSnapshot (window, "zoomed");

    // The point is 10 units from the left edge at half height.
    const auto dimmed = juce::Point<float> (10.0f, (float) window.getHeight() / 2);
    // Guards that this point really lies outside the highlighted section, so the click lands on
    // the shade and not on a control.
    ASSERT_FALSE (window.zoom.getShade().getHighlight().contains (dimmed));
    click (window, dimmed);
    EXPECT_EQ (window.zoom.zoomed(), -1) << "a click on the dimmed part zooms out";
    EXPECT_TRUE (kit_test::pumpUntil ([&] { return settledAt (-1); }, 2000)) << "back to the whole panel";
    // The panel counted no click, so the shade used the click that zoomed out and passed nothing
    // through.
    EXPECT_EQ (window.panel.clicks, 0) << "the click that zoomed out went no further";

    zoomInByTab (1);
    click (window, window.zoom.getShade().closeBounds().getCentre());
    EXPECT_TRUE (kit_test::pumpUntil ([&] { return settledAt (-1); }, 2000)) << "the close box zooms out";

    // Zooms in again, because each of the previous ways left the whole panel showing.
    zoomInByTab (1);
    click (window, tabOf (1));
    EXPECT_TRUE (kit_test::pumpUntil ([&] { return settledAt (-1); }, 2000)) << "the section's own tab zooms out";
}

TEST_F (KitWindow, EscapeZoomsOutOnlyWithoutModifiersAndOnlyWhenZoomed)
{
    zoomInByTab (0);
    // Each modifier is tried alone with Escape, and section 0 must stay zoomed after every one.
    for (auto mods : { juce::ModifierKeys::shiftModifier, juce::ModifierKeys::ctrlModifier,
                       juce::ModifierKeys::altModifier })
    {
        kit_test::pressKey (window, juce::KeyPress (juce::KeyPress::escapeKey, mods, 0));
        EXPECT_EQ (window.zoom.zoomed(), 0) << "Escape with modifier " << mods;
    }

    // pressKey reports whether the key was used.
    EXPECT_TRUE (kit_test::pressKey (window, juce::KeyPress (juce::KeyPress::escapeKey))) << "Escape is used";
    EXPECT_EQ (window.zoom.zoomed(), -1) << "Escape zooms out";
    // zoomed() is already -1 straight after the first Escape, even while the animation runs. So
    // the second Escape finds nothing zoomed and is not used.
    EXPECT_FALSE (kit_test::pressKey (window, juce::KeyPress (juce::KeyPress::escapeKey)))
        << "a second Escape while zooming out is left to others";
    EXPECT_TRUE (kit_test::pumpUntil ([&] { return settledAt (-1); }, 2000));
}

TEST_F (KitWindow, ARightClickOnATabDoesNothing)
{
    // Right button on the tab of section 0. After 300 ms the whole panel must still show,
    // unzoomed.
    click (window, tabOf (0), juce::ModifierKeys::rightButtonModifier);
    kit_test::pump (300);
    EXPECT_TRUE (settledAt (-1));
}

TEST_F (KitWindow, AResizeDuringAZoomEndsItAtTheNewSize)
{
    click (window, tabOf (0));
    // The resize comes between the click and the animation's next frame. The checks below run
    // without pumping, so the resize itself must jump to the final view.
    window.setSize (1200, 660); // before the animation's next frame
    EXPECT_TRUE (settledAt (0)) << "the final view for the new size at once";
    EXPECT_EQ (window.zoom.getShade().getBounds(), window.getLocalBounds());
    // The highlight is the union of the section's area and its tab, mapped through the transform
    // for the new size.
    EXPECT_EQ (window.zoom.getShade().getHighlight(),
               kit_test::KitHarness::sections()[0].area.getUnion (kit_test::KitHarness::sections()[0].tab)
                   .transformedBy (window.zoom.transformFor (0)));
    kit_test::pump (300);
    EXPECT_TRUE (settledAt (0)) << "no animation goes on after the resize";
}

TEST_F (KitWindow, AResizeDuringAZoomOutLeavesNoShadeToSwallowTheNextClick)
{
    zoomInByTab (0);
    const auto dimmed = juce::Point<float> (10.0f, (float) window.getHeight() / 2);
    // After this click zoomed() is -1 while the shade is still fading out.
    click (window, dimmed); // starts zooming out
    window.setSize (1100, 605);
    EXPECT_TRUE (settledAt (-1)) << "zoomed out at once, shade hidden";

    // The same point as before. With the shade gone, it must now reach the panel, whose click
    // count was still 0.
    click (window, dimmed);
    EXPECT_EQ (window.panel.clicks, 1) << "the next click reaches the panel";
}

TEST_F (KitWindow, TheHelpButtonOpensItsMenuOnlyWhenReleasedOnIt)
{
    // The help button's bounds are used as window coordinates directly, without going through
    // onScreen.
    const auto centre = window.help.getBounds().toFloat().getCentre();
    kit_test::pressMouse (window, centre, juce::ModifierKeys::leftButtonModifier);
    kit_test::releaseMouse (window, centre + juce::Point<float> (60.0f, 60.0f));
    kit_test::pump (200);
    // dismissAllActiveMenus returns whether any menu was open, and it also closes that menu before
    // the next step.
    EXPECT_FALSE (juce::PopupMenu::dismissAllActiveMenus()) << "released outside: no menu";

    click (window, centre);
    kit_test::pump (200);
    EXPECT_TRUE (juce::PopupMenu::dismissAllActiveMenus()) << "released on the button: the menu";
}

} // namespace
