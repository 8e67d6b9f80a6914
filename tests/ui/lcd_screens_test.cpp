// The LCD's screens, read back from its dots: the play screen, the edit pages
// of the three edit modes, the parameter screen after a touch, messages and
// the name entry, and which of them shows when, on a clock the test moves.
#include "lcd_test_support.h"

#include "Knob.h"
#include "ValueText.h"

#include <gtest/gtest.h>

namespace
{

using kv_ui::Lcd;
using kv_ui::LcdMenu;
using kv_ui::Panel;
using lcd_test::litDots;
using lcd_test::PanelRig;
using lcd_test::readRight;
using lcd_test::readText;

class LcdScreens : public ::testing::Test
{
protected:
    // The const reference lets tests only read the dots.
    const Lcd& lcd() { return rig.lcd(); }
    Panel& panel() { return *rig.panel; }
    // Renders at the rig's current clock time.
    void show() { rig.refreshAt (rig.now); }
    juce::String rightAt (int y, const juce::String& expected, bool inverse = false)
    {
        // readRight places count cells so that the last one ends at column DW - 1.
        return readRight (lcd(), y, expected.length(), inverse);
    }
    bool at (int x, int y) { return lcd().dots[y * Lcd::DW + x] != 0; }

    PanelRig rig;
};

// ---- play screen

TEST_F (LcdScreens, PlayScreenOfTheFirstFactoryProgram)
{
    rig.proc.setCurrentProgram (0);
    show();
    // The title block is inverse and ends at column 36, and the program number follows at column
    // 42.
    EXPECT_EQ (juce::String ("PATCH"), readText (lcd(), 2, 1, 5, true));
    EXPECT_TRUE (at (36, 8));
    EXPECT_FALSE (at (37, 0));
    EXPECT_EQ (juce::String ("I-01"), readText (lcd(), 42, 1, 4));
    const juce::String category (KV_PRESETS[0].category);
    EXPECT_EQ (category, rightAt (1, category));
    const auto name = rig.proc.getProgramName (0);
    EXPECT_EQ (name, readText (lcd(), 0, 12, name.length(), false, 2));
    // Row 31 is a rule that lights every dot.
    EXPECT_EQ (Lcd::DW, litDots (lcd(), 0, 31, Lcd::DW - 1, 31));

    // The stored effect types are zero-based and show one-based. The 17 cells read assume a
    // one-digit type on each side.
    EXPECT_EQ ("AB:TYPE" + juce::String (juce::roundToInt (rig.proc.value (403)) + 1)
                   + " CD:TYPE" + juce::String (juce::roundToInt (rig.proc.value (404)) + 1),
               readText (lcd(), 0, 48, 17));
    EXPECT_EQ (juce::String ("VOICE 00"), rightAt (48, "VOICE 00"));
    EXPECT_EQ (juce::String ("OCT 0"), rightAt (57, "OCT 0"));
}

TEST_F (LcdScreens, ToneBoxesShowTheWaveOfEachToneThatIsOnAndMarkTheEditedTone)
{
    // Parameters step by 97 from tone to tone: offset 0 is the tone switch and offset 1 its wave.
    // This sets A on with wave 0, B off, C on with wave 88 and D off.
    rig.proc.setValue (0, 1.0f);
    rig.proc.setValue (1, 0.0f);
    rig.proc.setValue (97, 0.0f);
    rig.proc.setValue (194, 1.0f);
    rig.proc.setValue (195, 88.0f);
    rig.proc.setValue (291, 0.0f);
    // Edit tone 2 is tone C, counting from A as 0.
    rig.proc.setValue (KV_P_EDIT_TONE, 2.0f);
    show();

    // Labels are the wave name upper-cased, with spaces and dots removed, cut to 7 characters.
    auto waveLabel = [] (int w) {
        return juce::String (KV_WAVES[w].name).toUpperCase().removeCharacters (" .").substring (0, 7);
    };
    const auto a = "A " + waveLabel (0), c = "C " + waveLabel (88);
    EXPECT_EQ (a, readText (lcd(), 2, 35, a.length(), true));
    EXPECT_EQ (c, readText (lcd(), 122, 35, c.length(), true));
    EXPECT_EQ (juce::String ("B OFF"), readText (lcd(), 62, 35, 5));
    EXPECT_EQ (juce::String ("D OFF"), readText (lcd(), 182, 35, 5));

    EXPECT_TRUE (at (0, 34) && at (58, 43) && at (1, 42)) << "an on tone's box is solid";
    // Each box spans 59 x 10 dots, columns x..x + 58 and rows 34..43. Its outline is 590 minus the
    // 57 x 8 inside, 134 dots.
    EXPECT_EQ (2 * 59 + 2 * 8, litDots (lcd(), 60, 34, 118, 43) - litDots (lcd(), 61, 35, 117, 42))
        << "an off tone's box is an outline";
    // The mark under the edited tone, row 45, spans columns 122..176 of box C: 55 dots.
    EXPECT_EQ (55, litDots (lcd(), 0, 45, Lcd::DW - 1, 45)) << "one edited tone";
    EXPECT_TRUE (at (122, 45));
    EXPECT_TRUE (at (176, 45));
    EXPECT_FALSE (at (177, 45));
}

TEST_F (LcdScreens, ToneMeterRisesAsADarkColumnInsideALitBox)
{
    struct Case { float level; int height; };
    const Case cases[] = { { 0.003f, 0 }, { 0.004f, 1 }, { 0.2f, 2 }, { 0.5f, 6 }, { 1.0f, 9 } };
    rig.proc.setValue (0, 1.0f);
    for (const auto& c : cases)
    {
        rig.proc.toneLevel[0].store (c.level);
        show();
        // Column 56, rows 35..43, holds 9 dots inside the lit box. The meter is drawn in off dots,
        // so the lit count is 9 minus its height.
        EXPECT_EQ (9 - c.height, litDots (lcd(), 56, 35, 56, 43)) << "level " << c.level;
    }
    rig.proc.setValue (0, 0.0f);
    show();
    // On an off tone's outlined box, column 56 keeps only its top and bottom dots.
    EXPECT_EQ (2, litDots (lcd(), 56, 34, 56, 43)) << "an off tone shows no meter, only its outline";
}

TEST_F (LcdScreens, EffectTagsLightWhereTheirEffectIsOn)
{
    // With every effect off, each tag shows as normal text at 18 * i + 2.
    for (const auto& fx : kv_ui::LCD_FX_P)
        rig.proc.setValue (fx.param, 0.0f);
    show();
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ (juce::String (kv_ui::LCD_FX_P[i].tag), readText (lcd(), 18 * i + 2, 56, 2)) << i;

    // Switching 443 on turns the fifth tag inverse: its block spans columns 72..86 and reaches
    // down to row 63.
    rig.proc.setValue (443, 1.0f);
    show();
    EXPECT_EQ (juce::String ("CH"), readText (lcd(), 18 * 4 + 2, 56, 2, true));
    EXPECT_TRUE (at (18 * 4, 63));
    EXPECT_TRUE (at (18 * 4 + 14, 56));
    EXPECT_FALSE (at (18 * 4 + 15, 56));
}

TEST_F (LcdScreens, PlayScreenOfAUserPatch)
{
    // writePatch returns the new patch's index. KV_NPRESETS is the first slot after the factory
    // programs and shows as U-01, with the name upper-cased.
    ASSERT_EQ (KV_NPRESETS, rig.proc.writePatch ("My Pad"));
    show();
    EXPECT_EQ (juce::String ("U-01"), readText (lcd(), 42, 1, 4));
    EXPECT_EQ (juce::String ("USER"), rightAt (1, "USER"));
    EXPECT_EQ (juce::String ("MY PAD"), readText (lcd(), 0, 12, 6, false, 2));
}

// ---- edit pages

struct PageCase
{
    LcdMenu::Mode mode;
    // page and cursor count from 0. editTone 0..3 picks the tone letter shown in the EDIT label.
    int page, cursor, editTone;
    const char* label;
    const char* name;
    // The one-based page number over the mode's page count.
    const char* position;
    std::vector<int> params;   // the parameters shown, row by row
};

TEST_F (LcdScreens, EditPagesShowTheirNamePositionAndRows)
{
    const PageCase cases[] = {
        { LcdMenu::EDIT, 0, 0, 0, "EDIT A", "TONE", "1/27", { 0, 92, 93, 57 } },
        { LcdMenu::EDIT, 2, 1, 2, "EDIT C", "WG WAVE", "3/27", { 195, 196, 197, 198 } },
        { LcdMenu::EDIT, 16, 2, 3, "EDIT D", "TVA ENV 2", "17/27", { 342, 346, 343 } },
        { LcdMenu::COMMON, 0, 3, 0, "COMMON", "COMMON", "1/9", { 388, 389, 405, 390 } },
        { LcdMenu::COMMON, 4, 1, 0, "COMMON", "BENDER", "5/9", { 392, 393 } },
        { LcdMenu::COMMON, 8, 0, 0, "COMMON", "MASTER", "9/9", { 464, 465 } },
        { LcdMenu::EFX, 0, 2, 0, "EFX", "EFX", "1/16", { 420, 442, 413 } },
        { LcdMenu::EFX, 11, 0, 0, "EFX", "DELAY", "12/16", { 444, 457 } },
        { LcdMenu::EFX, 15, 1, 0, "EFX", "REVERB 2", "16/16", { 462, 461, 463 } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.label) + " " + c.name);
        // Setting the menu state directly skips any navigation code.
        rig.proc.setValue (KV_P_EDIT_TONE, (float) c.editTone);
        panel().menu.mode = c.mode;
        panel().menu.page[c.mode] = c.page;
        panel().menu.cursor[c.mode] = c.cursor;
        show();

        const juce::String label (c.label);
        const int n = label.length();
        EXPECT_EQ (label, readText (lcd(), 2, 1, n, true));
        // The page name starts 6 dots after the label's n cells of 6 that start at column 2:
        // column 6n + 8.
        EXPECT_EQ (juce::String (c.name), readText (lcd(), 6 * n + 8, 1, (int) strlen (c.name)));
        EXPECT_EQ (juce::String (c.position), rightAt (1, c.position));
        EXPECT_EQ (Lcd::DW, litDots (lcd(), 0, 10, Lcd::DW - 1, 10));

        for (int i = 0; i < 4; ++i)
        {
            // Rows sit 13 dots apart, from row 13. A highlight band covers y - 2 .. y + 9, and an
            // empty row must leave that whole band dark.
            const int y = 13 + 13 * i;
            if (i >= (int) c.params.size())
            {
                EXPECT_EQ (0, litDots (lcd(), 0, y - 2, Lcd::DW - 1, y + 9)) << "row " << i << " is empty";
                continue;
            }
            const int q = c.params[(size_t) i];
            const bool highlighted = i == c.cursor;
            // Names are cut to 21 characters, and values are upper-cased.
            const auto name = juce::String (kv_param_name (q)).substring (0, 21);
            const auto value = valueText (q, rig.proc.value (q)).toUpperCase();
            EXPECT_EQ (name, readText (lcd(), 3, y, name.length(), highlighted)) << "row " << i;
            // Values end at column 236: a 3-character value starts at 237 - 18 = 219.
            EXPECT_EQ (value, readText (lcd(), 237 - 6 * value.length(), y, value.length(), highlighted)) << "row " << i;
            EXPECT_EQ (highlighted, at (0, y - 2) && at (239, y + 9)) << "row " << i;
        }
    }
}

TEST_F (LcdScreens, StoredPageAndCursorOutsideThePageAreClamped)
{
    panel().menu.mode = LcdMenu::COMMON;
    // Page 40 clamps to the last page, 9/9 MASTER. Cursor 7 clamps to MASTER's last row, row 1 at
    // y 26.
    panel().menu.page[LcdMenu::COMMON] = 40;
    panel().menu.cursor[LcdMenu::COMMON] = 7;
    show();
    EXPECT_EQ (juce::String ("MASTER"), readText (lcd(), 6 * 6 + 8, 1, 6));
    EXPECT_EQ (juce::String ("9/9"), rightAt (1, "9/9"));
    EXPECT_EQ (juce::String (kv_param_name (465)), readText (lcd(), 3, 26, 6, true)) << "the last row is highlighted";

    // A negative page clamps to the first page.
    panel().menu.page[LcdMenu::COMMON] = -3;
    show();
    EXPECT_EQ (juce::String ("1/9"), rightAt (1, "1/9"));
}

TEST_F (LcdScreens, ContinuousRowsWithShortValuesCarryAGauge)
{
    panel().menu.mode = LcdMenu::COMMON;
    // The cursor on row 1 leaves row 0 unhighlighted, so its gauge shows in lit dots.
    panel().menu.cursor[LcdMenu::COMMON] = 1;
    rig.proc.setValue (388, 1.0f);     // PATCH LEVEL, row 0
    show();
    // The gauge only appears on rows whose value text is at most 8 characters, so this is a
    // precondition.
    ASSERT_LE (valueText (388, 1.0f).length(), 8);
    // The gauge box spans 132..180 x 13..19, 49 x 7. Its outline is 343 minus the 47 x 5 inside,
    // 108 dots.
    EXPECT_EQ (2 * 49 + 2 * 5, litDots (lcd(), 132, 13, 180, 19) - litDots (lcd(), 133, 14, 179, 18))
        << "the gauge's outline";
    // The inside bar spans 134..178 x 15..17, and it is full at the value 1.0.
    EXPECT_EQ (45 * 3, litDots (lcd(), 134, 15, 178, 17)) << "a full bar";

    panel().menu.cursor[LcdMenu::COMMON] = 0;
    show();
    EXPECT_EQ (0, litDots (lcd(), 134, 15, 178, 17)) << "drawn in off dots on the highlighted row";
    // On a highlighted row the lit band makes the whole gauge, outline included, dark.
    EXPECT_EQ (0, litDots (lcd(), 132, 13, 180, 13));
}

// ---- the parameter screen

TEST_F (LcdScreens, TouchedParameterShowsForOnePointSixSeconds)
{
    rig.proc.setValue (24, 0.5f);
    // touch records the time in lastTime. The parameter screen lasts while less than 1600 ms have
    // passed since then.
    panel().menu.touch (24);
    const auto touched = panel().menu.lastTime;

    rig.refreshAt (touched + 1599);
    // The tone's letter comes before the parameter's name.
    EXPECT_EQ (juce::String ("A CUTOFF FREQ"), readText (lcd(), 2, 1, 13, true));
    const auto value = valueText (24, 0.5f).toUpperCase();
    EXPECT_EQ (value, readText (lcd(), 2, 16, value.length(), false, 2));
    // The bar's box spans 2..237 x 44..52, 236 x 9. Its outline is 2124 minus the 234 x 7 inside,
    // 486 dots.
    EXPECT_EQ (2 * 236 + 2 * 7, litDots (lcd(), 2, 44, 237, 52) - litDots (lcd(), 3, 45, 236, 51))
        << "the bar's outline";
    // The inside spans 232 x 5 dots, and the value 0.5 fills 116 of its columns.
    EXPECT_EQ (116 * 5, litDots (lcd(), 4, 46, 235, 50)) << "half of 232 dots";

    rig.refreshAt (touched + 1600);
    EXPECT_EQ (juce::String ("PATCH"), readText (lcd(), 2, 1, 5, true));
}

TEST_F (LcdScreens, TurningAKnobShowsItsParameterUntilTheTouchIsOld)
{
    // The first knob must be bound to volume for the rest of the test to hold.
    auto* volume = panel().knobs.front();
    ASSERT_EQ (KV_P_VOLUME, volume->binding());
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = 0.5f;
    // A wheel move changes the value and touches the parameter, as lastParam shows.
    volume->mouseWheelMove (lcd_test::mouseAt (*volume, { 30.0f, 30.0f }, {}), wheel);
    ASSERT_EQ (KV_P_VOLUME, panel().menu.lastParam);

    rig.refreshAt (panel().menu.lastTime + 1000);
    EXPECT_EQ (juce::String ("VOLUME"), readText (lcd(), 2, 1, 6, true));
    const auto value = valueText (KV_P_VOLUME, rig.proc.value (KV_P_VOLUME)).toUpperCase();
    EXPECT_EQ (value, readText (lcd(), 2, 16, value.length(), false, 2));
    rig.refreshAt (panel().menu.lastTime + 1600);
    EXPECT_EQ (juce::String ("PATCH"), readText (lcd(), 2, 1, 5, true));
}

TEST_F (LcdScreens, ParameterScreenShapesFollowTheKind)
{
    int bipolar = -1;
    // Picks the first bipolar parameter, so the test does not depend on a fixed index.
    for (int p = 0; p < KV_NPARAMS && bipolar < 0; ++p)
        if (kv_param (p)->kind == KV_BIPOLAR)
            bipolar = p;
    ASSERT_GE (bipolar, 0);

    rig.proc.setValue (bipolar, 0.0f);
    panel().menu.touch (bipolar);
    rig.refreshAt (panel().menu.lastTime);
    // Column 120, rows 42..54, is a 13-dot centre mark.
    EXPECT_EQ (13, litDots (lcd(), 120, 42, 120, 54)) << "a bipolar bar has a centre mark";
    // At 0 the left half of the bar's inside, columns 4..119, stays dark.
    EXPECT_EQ (0, litDots (lcd(), 4, 46, 119, 50)) << "an empty bar";

    rig.proc.setValue (0, 1.0f);
    panel().menu.touch (0);      // TONE SW: a switch has no bar
    rig.refreshAt (panel().menu.lastTime);
    // Below row 40 a switch screen leaves every dot off.
    EXPECT_EQ (0, litDots (lcd(), 0, 40, Lcd::DW - 1, Lcd::DH - 1));
}

TEST_F (LcdScreens, ChoiceShowsOneSegmentPerStepWithTheChosenOneSolid)
{
    ASSERT_EQ (25, kv_param (11)->count);     // PITCH ENV DEPTH
    rig.proc.setValue (11, 3.0f);
    panel().menu.touch (11);
    rig.refreshAt (panel().menu.lastTime);

    // 236 / 25 = 9.44 dots a segment: the first spans 2..8, the fourth 30..36.
    EXPECT_EQ (7 + 7 + 1 + 1, litDots (lcd(), 2, 47, 8, 49));
    EXPECT_FALSE (at (5, 48));
    // Rows 44..46 above an unchosen segment stay dark.
    EXPECT_EQ (0, litDots (lcd(), 2, 44, 8, 46));
    EXPECT_EQ (7 * 9, litDots (lcd(), 30, 44, 36, 52)) << "the chosen segment";
    // The first segment ends at 8 and the second starts near 2 + 9.44 = 11.4, so columns 9..10
    // stay dark.
    EXPECT_EQ (0, litDots (lcd(), 9, 44, 10, 52)) << "two dots between segments";

    // WAVEFORM: 89 choices in segments of at most one dot; the first, when
    // chosen, is empty and draws nothing.
    rig.proc.setValue (1, 0.0f);
    panel().menu.touch (1);
    rig.refreshAt (panel().menu.lastTime);
    // The chosen first segment draws nothing, so rows 44..46 stay dark across the display.
    EXPECT_EQ (0, litDots (lcd(), 0, 44, Lcd::DW - 1, 46));
    EXPECT_GT (litDots (lcd(), 0, 47, Lcd::DW - 1, 49), 0);
}

// ---- messages, name entry and their precedence

TEST_F (LcdScreens, MessageShowsForOnePointEightSecondsAboveEverything)
{
    // The message and its time are set directly. The touch and the EFX mode show that the message
    // wins over both.
    panel().menu.message = "Imported 64 patches and more text";
    panel().menu.messageTime = rig.now;
    panel().menu.touch (24);
    panel().menu.mode = LcdMenu::EFX;

    rig.refreshAt (panel().menu.messageTime + 1799);
    EXPECT_EQ (juce::String ("MESSAGE"), readText (lcd(), 2, 1, 7, true));
    // At size 2 the message is upper-cased and cut to 20 characters.
    EXPECT_EQ (juce::String ("IMPORTED 64 PATCHES "), readText (lcd(), 4, 22, 20, false, 2));
    EXPECT_EQ (0, litDots (lcd(), 4 + 12 * 20, 22, Lcd::DW - 1, 37)) << "no more than 20 characters";

    rig.refreshAt (panel().menu.messageTime + 1800);
    // Both the message and the touch are 1800 ms old here, so the screen falls back to the current
    // mode's page.
    EXPECT_EQ (juce::String ("EFX"), readText (lcd(), 2, 1, 3, true)) << "the edit page once the message and the touch are old";
}

TEST_F (LcdScreens, NameEntryShowsTheWriteScreenAndHoldsBackTheParameterScreen)
{
    // While the name editor is visible, the write screen shows and a touch does not replace it.
    panel().nameEditor = std::make_unique<juce::TextEditor>();
    panel().nameEditor->setVisible (true);
    panel().menu.touch (24);
    rig.refreshAt (panel().menu.lastTime);
    EXPECT_EQ (juce::String ("WRITE  U-01  NAME:"), readText (lcd(), 2, 1, 18, true));
    EXPECT_EQ (juce::String ("ENTER: WRITE    ESC: CANCEL"), readText (lcd(), 2, 52, 27));

    panel().nameEditor->setVisible (false);
    // Hiding the editor lets the same touch, only 10 ms old, show the parameter screen.
    rig.refreshAt (panel().menu.lastTime + 10);
    EXPECT_EQ (juce::String ("A CUTOFF FREQ"), readText (lcd(), 2, 1, 13, true)) << "a fresh touch shows once the entry ends";
}

// ---- the page tables

TEST (LcdPages, EachModeHasItsPagesAndPlayHasOneEmptyPage)
{
    const std::pair<LcdMenu::Mode, int> counts[] = { { LcdMenu::EDIT, 27 }, { LcdMenu::COMMON, 9 }, { LcdMenu::EFX, 16 } };
    for (const auto& [mode, count] : counts)
    {
        const auto pages = LcdMenu::pages (mode);
        EXPECT_EQ ((size_t) count, pages.size()) << mode;
        for (const auto& page : pages)
        {
            // Every page holds 2 to 4 rows, and only EDIT rows are tone parameters.
            EXPECT_GE (page.items.size(), 2u) << page.name;
            EXPECT_LE (page.items.size(), 4u) << page.name;
            for (const auto& item : page.items)
                EXPECT_EQ (mode == LcdMenu::EDIT, item.tone) << page.name;
        }
    }
    // PLAY has exactly one page, with no name and no rows.
    const auto play = LcdMenu::pages (LcdMenu::PLAY);
    ASSERT_EQ (1u, play.size());
    EXPECT_TRUE (play[0].name.isEmpty());
    EXPECT_TRUE (play[0].items.empty());
}

TEST (LcdPages, CurrentPageStaysValidAcrossLaterCalls)
{
    KvProcessor proc;
    Panel panel (proc);
    panel.menu.mode = LcdMenu::EFX;
    panel.menu.page[LcdMenu::EFX] = 15;
    // The reference is taken in EFX mode on page 15.
    const auto& held = panel.menu.currentPage();
    panel.menu.mode = LcdMenu::EDIT;
    const auto& other = panel.menu.currentPage();
    EXPECT_EQ (juce::String ("TONE"), other.name);
    // After the mode changes and currentPage is called again, the first reference must still read
    // REVERB 2. currentPage therefore cannot hand out one slot that it rewrites on each call.
    EXPECT_EQ (juce::String ("REVERB 2"), held.name) << "a page handed out earlier still reads as itself";
    EXPECT_EQ (3u, held.items.size());
}

} // namespace
