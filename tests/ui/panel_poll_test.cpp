// The 33 ms poll: what it repaints, and that it repaints nothing while
// nothing changes.
#include "ui_test_support.h"

#include "Button.h"
#include "Control.h"
#include "LedC.h"

#include <gtest/gtest.h>

namespace
{

// Returns the `last` value of the LedC in `panel.owned` whose bounds are centred exactly on
// `centre`. If no lamp matches, it records a non-fatal failure and returns -1, a level no test
// expects, so the test carries on and its comparisons also fail.
float lampLevelAt (kv_ui::Panel& panel, juce::Point<int> centre)
{
    for (auto& c : panel.owned)
        if (auto* lamp = dynamic_cast<kv_ui::LedC*> (c.get()); lamp != nullptr && lamp->getBounds().getCentre() == centre)
            return lamp->last;
    ADD_FAILURE() << "no lamp at " << centre.toString();
    return -1;
}

TEST (PanelPoll, nothing_repaints_while_nothing_changes)
{
    ui_test::Editor ui;
    // The first poll after the editor is built brings every control up to date. Only the polls
    // after it are counted, and each returns how many controls it repainted.
    ui.panel().poll();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (ui.panel().poll(), 0) << "poll " << i;
}

TEST (PanelPoll, a_host_change_repaints_just_its_control_at_the_next_poll)
{
    ui_test::Editor ui;
    auto& panel = ui.panel();
    panel.poll();
    auto& cutoff = ui.control (24);
    // The value changes behind the panel's back. The next poll finds only control 24 out of date
    // and copies the processor's value into its `last`, so the poll after that has nothing left to
    // repaint.
    ui.proc.params[24]->setValueNotifyingHost (0.3f); // as a host's automation would
    EXPECT_EQ (panel.poll(), 1);
    EXPECT_FLOAT_EQ (cutoff.last, ui.proc.value (24));
    EXPECT_EQ (panel.poll(), 0);
}

TEST (PanelPoll, the_edited_tone_repaints_every_tone_control_and_moves_the_leds)
{
    ui_test::Editor ui;
    auto& panel = ui.panel();
    panel.poll();
    // Switching from tone A (0) to tone B (1) changes what every per-tone control shows, even
    // where the two tones' values are equal.
    ui.proc.setValue (KV_P_EDIT_TONE, 1);
    // 45 per-tone knobs and faders, SEL A/B and TONE A/B LEDs and the LCD,
    // which marks the edited tone; tone B's filter and LFO settings equal
    // tone A's in the first patch.
    EXPECT_EQ (panel.poll(), 45 + 4 + 1);
    EXPECT_EQ (ui.button ("SEL B").ledLevel(), 1.0f);
    EXPECT_EQ (ui.button ("SEL A").ledLevel(), 0.0f);
}

TEST (PanelPoll, the_midi_lamp_lights_for_one_poll_per_note)
{
    ui_test::Editor ui;
    auto& panel = ui.panel();
    panel.poll();
    EXPECT_EQ (lampLevelAt (panel, { 1086, 334 }), 0.0f);
    // One note's worth of activity: the lamp reads 1 at the next poll and drops back to 0 at the
    // one after.
    ui.proc.noteActivity.store (1);
    panel.poll();
    EXPECT_EQ (lampLevelAt (panel, { 1086, 334 }), 1.0f);
    panel.poll();
    EXPECT_EQ (lampLevelAt (panel, { 1086, 334 }), 0.0f);
}

TEST (PanelPoll, tone_level_lamps_show_three_times_the_level_and_skip_small_moves)
{
    ui_test::Editor ui;
    auto& panel = ui.panel();
    const juce::Point<int> lampA { 64, 890 };
    // A level of 0.2 shows as 0.6. Then 0.61 / 3 would show as 0.61, only 0.01 from the shown 0.6,
    // so nothing repaints. Then 0.5 would show as 1.5, and the lamp reads 1.0.
    ui.proc.toneLevel[0].store (0.2f);
    panel.poll();
    EXPECT_NEAR (lampLevelAt (panel, lampA), 0.6f, 1e-6f);
    ui.proc.toneLevel[0].store (0.61f / 3.0f);
    EXPECT_EQ (panel.poll(), 0);
    ui.proc.toneLevel[0].store (0.5f);
    panel.poll();
    EXPECT_EQ (lampLevelAt (panel, lampA), 1.0f);
}

TEST (PanelButtons, each_button_does_what_its_legend_says)
{
    ui_test::Editor ui;
    auto& panel = ui.panel();
    struct Press
    {
        const char* button;
        int param;
        float before, after;
    };
    // Each row sets the parameter to `before`, clicks the button and expects `after`. SW B toggles
    // both ways, and LFO 1 WAVE wraps from 7 back to 0.
    const Press presses[] = {
        { "SW B", 97, 0, 1 },
        { "SW B", 97, 1, 0 },
        { "REVERB SW", 445, 1, 0 },
        { "PORTA SW", 396, 0, 1 },
        { "HPF", 23, 0, 2 },
        { "LFO 1 WAVE", 58, 7, 0 },
        { "LFO 2 WAVE", 67, 2, 3 },
    };
    for (const auto& p : presses)
    {
        SCOPED_TRACE (p.button);
        ui.proc.setValue (p.param, p.before);
        // Clearing the host's record makes each click count on its own: exactly one begin and one
        // end gesture for that parameter, with the LCD menu pointed at it.
        ui.host.clear();
        ui.click (ui.centreOf (ui.button (p.button)));
        EXPECT_EQ (ui.proc.value (p.param), p.after);
        EXPECT_EQ (ui.host.begins[p.param], 1);
        EXPECT_EQ (ui.host.ends[p.param], 1);
        EXPECT_EQ (panel.menu.lastParam, p.param);
    }
    ui.click (ui.centreOf (ui.button ("COMMON")));
    EXPECT_EQ (panel.menu.mode, kv_ui::LcdMenu::COMMON);
    EXPECT_EQ (ui.button ("COMMON").ledLevel(), 1.0f);
    EXPECT_EQ (ui.button ("PLAY").ledLevel(), 0.0f);
}

TEST (PanelButtons, a_right_press_on_a_switch_does_not_toggle_it)
{
    ui_test::Editor ui;
    ui.proc.setValue (97, 0);
    ui.host.clear();
    // A right press on SW B or PAGE > neither changes the value nor reaches the host.
    ui.click (ui.centreOf (ui.button ("SW B")), juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier));
    ui.click (ui.centreOf (ui.button ("PAGE >")), juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier));
    EXPECT_EQ (ui.proc.value (97), 0.0f);
    EXPECT_TRUE (ui.host.order.isEmpty()) << ui.host.order;
}

TEST (PanelButtons, tone_a_to_d_change_the_edited_tone_and_leave_the_lcd_alone)
{
    ui_test::Editor ui;
    auto& panel = ui.panel();
    // Starting from 24 makes it visible that TONE C keeps the LCD's parameter, while SEL D clears
    // it to -1.
    panel.menu.lastParam = 24;
    ui.host.clear();
    ui.click (ui.centreOf (ui.button ("TONE C")));
    EXPECT_EQ (panel.tone(), 2);
    EXPECT_EQ (panel.menu.lastParam, 24);
    EXPECT_TRUE (ui.host.begins.empty());
    ui.click (ui.centreOf (ui.button ("SEL D")));
    EXPECT_EQ (panel.tone(), 3);
    EXPECT_EQ (panel.menu.lastParam, -1);
}

} // namespace
