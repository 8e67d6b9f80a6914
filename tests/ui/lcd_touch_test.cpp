// The LCD menu and the LCD as a touch surface: pages, cursor and value steps
// as the panel's buttons and dial call them, the touch zones of the play
// screen, and tapping, dragging and turning the wheel over an edit page.
#include "lcd_test_support.h"

#include <gtest/gtest.h>

namespace
{

using kv_ui::Lcd;
using kv_ui::LcdMenu;
using kv_ui::Panel;
using lcd_test::dotCentre;
using lcd_test::mouseAt;
using lcd_test::PanelRig;

// Modifier sets for taps and drags: a right press, and a left press with shift, which the zone
// cases use to step backwards and the drag cases to move finely.
const auto right = juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier);
const auto shiftLeft = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier);

// Counts the host gestures that a parameter opens and closes.
struct GestureCount : juce::AudioProcessorParameter::Listener
{
    // Listens only while it lives: the destructor removes it from the parameter again, so a count
    // made inside one loop pass cannot reach the next.
    explicit GestureCount (juce::AudioProcessorParameter& p) : parameter (p) { parameter.addListener (this); }
    ~GestureCount() override { parameter.removeListener (this); }
    void parameterValueChanged (int, float) override {}
    // The conditional picks which counter is incremented: a start adds to begun and an end to
    // ended, so one balanced gesture leaves both at 1.
    void parameterGestureChanged (int, bool starting) override { ++(starting ? begun : ended); }

    juce::AudioProcessorParameter& parameter;
    int begun = 0, ended = 0;
};

class LcdTouch : public ::testing::Test
{
protected:
    Panel& panel() { return *rig.panel; }
    Lcd& lcd() { return rig.lcd(); }
    KvProcessor& proc() { return rig.proc; }

    // A press and a release at the centre of one dot, with no drag between; the release carries no
    // buttons, as a real release does.
    void tapDot (int x, int y, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        const auto at = dotCentre (lcd(), x, y);
        lcd().mouseDown (mouseAt (lcd(), at, mods));
        lcd().mouseUp (mouseAt (lcd(), at, {}));
    }

    // Presses at x 100, three dots below the row top given as 13 + 13 × row (row 1 lands on dot y
    // 29, the spot the mid-drag tests press), then drags straight up by rise units and releases
    // there, so a positive rise raises the value.
    void dragRow (int row, float rise, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        const auto at = dotCentre (lcd(), 100, 13 + 13 * row + 3);
        lcd().mouseDown (mouseAt (lcd(), at, mods));
        lcd().mouseDrag (mouseAt (lcd(), at.translated (0.0f, -rise), mods));
        lcd().mouseUp (mouseAt (lcd(), at.translated (0.0f, -rise), {}));
    }

    // Enters the mode first, then overwrites that mode's own stored page and cursor, since each
    // mode keeps its own pair.
    void editAt (LcdMenu::Mode mode, int page, int cursor)
    {
        panel().menu.setMode (mode);
        panel().menu.page[mode] = page;
        panel().menu.cursor[mode] = cursor;
    }

    PanelRig rig;
};

// ---- the menu state behind the buttons

TEST_F (LcdTouch, PagesWrapAroundAndPutTheCursorOnTheFirstRow)
{
    // EFX has 16 pages: stepping back from page 0 lands on 15, and forward from 15 returns to 0. A
    // page turn also puts the cursor on row 0 and sets lastParam to -1.
    editAt (LcdMenu::EFX, 0, 2);
    panel().menu.lastParam = 24;
    panel().menu.pageStep (-1);
    EXPECT_EQ (15, panel().menu.page[LcdMenu::EFX]);
    EXPECT_EQ (0, panel().menu.cursor[LcdMenu::EFX]);
    EXPECT_EQ (-1, panel().menu.lastParam);
    panel().menu.pageStep (+1);
    EXPECT_EQ (0, panel().menu.page[LcdMenu::EFX]);
}

TEST_F (LcdTouch, CursorCrossesToTheNeighbouringPageAtEitherEnd)
{
    // EDIT has 27 pages, 0 to 26, and page 2 has four rows: stepping down from row 3 opens page 3
    // at row 0, and stepping up from page 0 row 0 lands on page 26 at its last row.
    editAt (LcdMenu::EDIT, 2, 3);        // WG WAVE, its last row
    panel().menu.cursorStep (+1);
    EXPECT_EQ (3, panel().menu.page[LcdMenu::EDIT]);
    EXPECT_EQ (0, panel().menu.cursor[LcdMenu::EDIT]);

    editAt (LcdMenu::EDIT, 0, 0);
    panel().menu.cursorStep (-1);
    EXPECT_EQ (26, panel().menu.page[LcdMenu::EDIT]);
    EXPECT_EQ (3, panel().menu.cursor[LcdMenu::EDIT]) << "the last row of the last page";

    // On a two-row page, stepping up from row 1 stays on the same page.
    editAt (LcdMenu::COMMON, 4, 1);      // BENDER: two rows
    panel().menu.cursorStep (-1);
    EXPECT_EQ (0, panel().menu.cursor[LcdMenu::COMMON]);
    EXPECT_EQ (4, panel().menu.page[LcdMenu::COMMON]);

    // In PLAY mode cursorStep leaves the other modes alone: COMMON keeps page 4 and row 0.
    panel().menu.setMode (LcdMenu::PLAY);
    panel().menu.cursorStep (+1);
    EXPECT_EQ (4, panel().menu.page[LcdMenu::COMMON]);
    EXPECT_EQ (0, panel().menu.cursor[LcdMenu::COMMON]);
}

TEST_F (LcdTouch, CursorParameterFollowsTheEditedTone)
{
    // -1 means no parameter under the cursor. Tone parameters lie 97 apart: with EDIT TONE at 2,
    // tone A's CUTOFF FREQ 24 becomes 24 + 2 × 97 = 218. A cursor past a page's last row is
    // clamped to it before the lookup.
    EXPECT_EQ (-1, panel().menu.cursorParam()) << "play mode";
    editAt (LcdMenu::EDIT, 8, 1);        // TVF: CUTOFF FREQ
    proc().setValue (KV_P_EDIT_TONE, 2.0f);
    EXPECT_EQ (24 + 2 * 97, panel().menu.cursorParam());
    editAt (LcdMenu::COMMON, 8, 9);      // MASTER; the cursor clamps to VOLUME
    EXPECT_EQ (465, panel().menu.cursorParam());
}

TEST_F (LcdTouch, ValueStepsMoveTheCursorParameterWithoutWrapping)
{
    // A step of +1 on a continuous parameter adds 0.01, so 0.5 becomes 0.51; on a choice already
    // at its maximum the step stops there rather than returning to the first entry.
    editAt (LcdMenu::COMMON, 0, 0);      // PATCH LEVEL
    proc().setValue (388, 0.5f);
    panel().menu.valueStep (+1, 0.0f);
    EXPECT_NEAR (0.51f, proc().value (388), 1e-4f);

    editAt (LcdMenu::COMMON, 0, 2);      // OCTAVE, a choice
    proc().setValue (405, kv_param_max (405));
    panel().menu.valueStep (+1, 0.0f);
    EXPECT_EQ (kv_param_max (405), proc().value (405)) << "no wrap at the last entry";
}

TEST_F (LcdTouch, ModeChangesKeepEachModesPageAndCursor)
{
    // Leaving for PLAY and coming back restores EDIT's own page and cursor.
    editAt (LcdMenu::EDIT, 5, 2);
    panel().menu.setMode (LcdMenu::PLAY);
    panel().menu.setMode (LcdMenu::EDIT);
    EXPECT_EQ (5, panel().menu.page[LcdMenu::EDIT]);
    EXPECT_EQ (2, panel().menu.cursor[LcdMenu::EDIT]);
}

TEST_F (LcdTouch, TouchingTheParameterUnderTheCursorRaisesNoParameterScreen)
{
    // Parameter 24 is the one under the cursor at row 1 of page 8 with tone A edited, so touching
    // it leaves lastParam at -1; touching 25 sets lastParam to 25.
    editAt (LcdMenu::EDIT, 8, 1);
    panel().menu.touch (24);
    EXPECT_EQ (-1, panel().menu.lastParam);
    panel().menu.touch (25);
    EXPECT_EQ (25, panel().menu.lastParam);
}

// ---- play screen zones

TEST_F (LcdTouch, ToneBoxSelectsAToneForEditingThenSwitchesIt)
{
    // The box at dot (80, 38) belongs to tone B, whose switch is parameter 97. The first tap only
    // makes B the edited tone; a second tap on the box of the tone already edited toggles its
    // switch from 0 to 1. lastParam names whichever parameter each tap changed.
    proc().setValue (KV_P_EDIT_TONE, 0.0f);
    proc().setValue (97, 0.0f);
    tapDot (80, 38);
    EXPECT_EQ (1.0f, proc().value (KV_P_EDIT_TONE));
    EXPECT_EQ (0.0f, proc().value (97)) << "B's switch is left alone";
    EXPECT_EQ (KV_P_EDIT_TONE, panel().menu.lastParam) << "the parameter screen shows EDIT TONE";

    tapDot (80, 38);
    EXPECT_EQ (1.0f, proc().value (97));
    EXPECT_EQ (97, panel().menu.lastParam);
}

TEST_F (LcdTouch, RightClickOnAToneBoxSelectsNothing)
{
    // A right press on a tone box changes neither EDIT TONE nor lastParam.
    proc().setValue (KV_P_EDIT_TONE, 0.0f);
    tapDot (200, 40, right);
    EXPECT_EQ (0.0f, proc().value (KV_P_EDIT_TONE));
    EXPECT_EQ (-1, panel().menu.lastParam);
}

TEST_F (LcdTouch, ZonesStepTheirParameterWrappingBothWays)
{
    // Each case gives the tapped dot, whether shift makes it a backward step, the parameter and
    // its values before and after. STRUCTURE A&B has six types (0 to 5) and OCTAVE three entries
    // (0 to 2), so one step past either end wraps round; the DS and RV tags toggle their effect
    // switches.
    struct Case { int x, y; bool shift; int param; float from, to; };
    const Case cases[] = {
        { 10, 50, true, 403, 0.0f, 5.0f },      // STRUCTURE A&B, TYPE1 back to TYPE6
        { 10, 50, false, 403, 5.0f, 0.0f },     // and on to TYPE1
        { 60, 52, false, 404, 2.0f, 3.0f },     // STRUCTURE C&D
        { 200, 60, false, 405, 2.0f, 0.0f },    // OCTAVE +1 on to -1
        { 239, 63, true, 405, 0.0f, 2.0f },
        { 5, 58, false, 421, 0.0f, 1.0f },      // the DS tag switches DISTORTION
        { 125, 60, false, 445, 1.0f, 0.0f },    // the RV tag
    };
    for (const auto& c : cases)
    {
        proc().setValue (c.param, c.from);
        tapDot (c.x, c.y, c.shift ? shiftLeft : juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
        EXPECT_EQ (c.to, proc().value (c.param)) << "dot (" << c.x << ", " << c.y << ")";
        EXPECT_EQ (c.param, panel().menu.lastParam);
    }
}

TEST_F (LcdTouch, PatchZoneOpensTheMenuOnALeftClickOnly)
{
    // A left tap on the patch zone opens the popup menu as one new desktop window, while a right
    // tap adds none; the menu is dismissed at the end so it does not outlast the test.
    auto& desktop = juce::Desktop::getInstance();
    const int before = desktop.getNumComponents();
    tapDot (130, 60, right);
    EXPECT_EQ (before, desktop.getNumComponents());
    tapDot (130, 60);
    EXPECT_EQ (before + 1, desktop.getNumComponents()) << "the patch menu's window";
    juce::PopupMenu::dismissAllActiveMenus();
}

// ---- edit pages

TEST_F (LcdTouch, TitleTurnsThePagesAndRowsTakeTheCursor)
{
    // A tap on the title row turns the page, the left half back (page 0 wraps to 26) and the right
    // half forward, both putting the cursor on row 0. A tap on a row moves the cursor there, with
    // the right button as well.
    editAt (LcdMenu::EDIT, 0, 2);
    tapDot (30, 4);
    EXPECT_EQ (26, panel().menu.page[LcdMenu::EDIT]) << "left half: the previous page, wrapping";
    EXPECT_EQ (0, panel().menu.cursor[LcdMenu::EDIT]);
    tapDot (200, 4);
    EXPECT_EQ (0, panel().menu.page[LcdMenu::EDIT]);

    tapDot (100, 40);                  // row 2 answers to dots 37 to 49
    EXPECT_EQ (2, panel().menu.cursor[LcdMenu::EDIT]);
    tapDot (100, 63, right);
    EXPECT_EQ (3, panel().menu.cursor[LcdMenu::EDIT]);

    // On a page with two rows, a tap where row 2 would be leaves the cursor where it was.
    editAt (LcdMenu::COMMON, 4, 0);      // BENDER: no third row
    tapDot (100, 40);
    EXPECT_EQ (0, panel().menu.cursor[LcdMenu::COMMON]);
}

TEST_F (LcdTouch, DraggingARowChangesItsValueInsideOneGesture)
{
    // FILTER MODE moves a step per 10 units and rounds, so a rise of 14 gives 1.4 → 1 and 15 gives
    // 1.5 → 2. CUTOFF FREQ spans its range in 200 units, 0.2 + 100/200 = 0.7, or in 800 with
    // shift, 0.2 + 100/800 = 0.325; a drop of 100 gives −0.3, clamped to 0.
    struct Case { int page, row, param; float from; float rise; bool shift; float to; };
    const Case cases[] = {
        { 8, 0, 23, 0.0f, 14.0f, false, 1.0f },       // FILTER MODE, a choice: 10 units a step
        { 8, 0, 23, 0.0f, 15.0f, false, 2.0f },
        { 8, 1, 24, 0.2f, 100.0f, false, 0.7f },      // CUTOFF FREQ: 200 units the whole range
        { 8, 1, 24, 0.2f, 100.0f, true, 0.325f },     // 800 with shift
        { 8, 1, 24, 0.2f, -100.0f, false, 0.0f },     // clamped
    };
    for (const auto& c : cases)
    {
        // The cursor starts on row 3 so that its move to the dragged row shows. The gesture
        // counter is built inside the loop, so each drag must open and close exactly one gesture
        // of its own and leave dragParam at -1 afterwards.
        editAt (LcdMenu::EDIT, c.page, 3);
        proc().setValue (c.param, c.from);
        GestureCount gestures (*proc().params[(size_t) c.param]);
        dragRow (c.row, c.rise, c.shift ? shiftLeft : juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
        EXPECT_NEAR (c.to, proc().value (c.param), 1e-4f) << "param " << c.param << " rise " << c.rise;
        EXPECT_EQ (c.row, panel().menu.cursor[LcdMenu::EDIT]);
        EXPECT_EQ (1, gestures.begun);
        EXPECT_EQ (1, gestures.ended);
        EXPECT_EQ (-1, lcd().dragParam);
    }
}

TEST_F (LcdTouch, ClosingThePanelInMidDragEndsTheGesture)
{
    // A left press on row 1 of page 8 starts a gesture on CUTOFF FREQ at once, before any motion;
    // destroying the panel while the press is held must end that gesture.
    editAt (LcdMenu::EDIT, 8, 0);
    GestureCount gestures (*proc().params[24]);
    lcd().mouseDown (mouseAt (lcd(), dotCentre (lcd(), 100, 29)));
    ASSERT_EQ (1, gestures.begun);
    rig.panel.reset();
    EXPECT_EQ (1, gestures.ended);
}

TEST_F (LcdTouch, RightClickOnARowMovesTheCursorButStartsNoDrag)
{
    // A right press on row 1 moves the cursor there, but the drag of 100 units that follows leaves
    // CUTOFF FREQ at 0.2.
    editAt (LcdMenu::EDIT, 8, 0);
    proc().setValue (24, 0.2f);
    const auto at = dotCentre (lcd(), 100, 29);
    lcd().mouseDown (mouseAt (lcd(), at, right));
    lcd().mouseDrag (mouseAt (lcd(), at.translated (0.0f, -100.0f), right));
    EXPECT_EQ (1, panel().menu.cursor[LcdMenu::EDIT]);
    EXPECT_NEAR (0.2f, proc().value (24), 1e-6f);
}

TEST_F (LcdTouch, WheelStepsProgramsOrTheCursorParameter)
{
    // In PLAY mode the wheel steps programs: a delta of −0.4 is one back, program 0 wrapping to
    // the last, and a delta of 2 still moves only one. On an edit page a delta of 1 adds 0.03 to
    // the cursor's parameter, 0.5 to 0.53.
    juce::MouseWheelDetails wheel {};
    proc().setCurrentProgram (0);
    wheel.deltaY = -0.4f;
    lcd().mouseWheelMove (mouseAt (lcd(), { 100.0f, 100.0f }), wheel);
    EXPECT_EQ (proc().getNumPrograms() - 1, proc().getCurrentProgram()) << "one program back, wrapping";
    wheel.deltaY = 2.0f;
    lcd().mouseWheelMove (mouseAt (lcd(), { 100.0f, 100.0f }), wheel);
    EXPECT_EQ (0, proc().getCurrentProgram()) << "one program per event";

    editAt (LcdMenu::EDIT, 8, 1);
    proc().setValue (24, 0.5f);
    wheel.deltaY = 1.0f;
    lcd().mouseWheelMove (mouseAt (lcd(), { 100.0f, 100.0f }), wheel);
    EXPECT_NEAR (0.53f, proc().value (24), 1e-4f);
}

TEST_F (LcdTouch, DotsAreFoundInsideTheBezelAndOutsideItUnclamped)
{
    // The dot grid starts at (10, 8) in component units and spans 664 × 180 units for 240 × 64
    // dots, about 2.767 units a dot across and 2.8125 down: (342, 98) gives 332 / 2.767 = 120 and
    // 90 / 2.8125 = 32. A point on the bezel maps outside 0..239 and 0..63 instead of being
    // clamped.
    EXPECT_EQ (juce::Point<int> (0, 0), lcd().dotAt ({ 10.0f, 8.0f }));
    EXPECT_EQ (juce::Point<int> (120, 32), lcd().dotAt ({ 10.0f + 332.0f, 8.0f + 90.0f }));
    EXPECT_EQ (juce::Point<int> (239, 63), lcd().dotAt ({ 673.9f, 187.9f }));
    const auto bezel = lcd().dotAt ({ 2.0f, 190.0f });
    EXPECT_LT (bezel.x, 0);
    EXPECT_GT (bezel.y, 63);
}

} // namespace
