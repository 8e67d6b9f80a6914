// Knobs, faders and the dial driven by real mouse events through the window,
// as a musician plays them, and what a host sees of each change.
#include "ui_test_support.h"

#include "Button.h"
#include "Control.h"
#include "Dial.h"

#include <gtest/gtest.h>

namespace
{

// Tone A's parameter numbers; the same controls for tones B to D sit 97 higher per tone.
constexpr int volume = KV_P_VOLUME;
constexpr int waveform = 1;       // tone A's WAVEFORM: 89 choices
constexpr int cutoff = 24;        // tone A's CUTOFF FREQ
constexpr int pitchEnvDepth = 11; // tone A's PITCH ENV DEPTH: 25 choices
const auto shift = juce::ModifierKeys (juce::ModifierKeys::shiftModifier);
const auto left = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);

// One drag of a control: the parameter, its value before, the vertical distance in design units,
// whether shift makes it fine, and the value expected after.
struct DragCase
{
    const char* what;
    int param;
    float before;
    float dy; // design units, positive downwards
    bool fine;
    float after;
};

// The window's scale must not change how far a drag moves a control.
class ControlDrag : public ::testing::TestWithParam<float>
{
};

// Distances are design units, so every case must hold at scales 1 and 0.5 alike. The VOLUME knob
// covers its range in 220 units (110 down takes 0.75 to 0.25) or 900 with shift; WAVEFORM moves
// one choice per 8 units, rounding, so 7 up gives one and 400 down clamps at 0; a fader covers its
// range in 204 units (102 up, 0.5 to 1) or 1020 with shift.
TEST_P (ControlDrag, a_drag_of_design_units_changes_the_value_by_the_panels_rule)
{
    const DragCase cases[] = {
        { "VOLUME knob, 110 down", volume, 0.75f, 110, false, 0.25f },
        { "VOLUME knob, 110 down with shift", volume, 0.75f, 110, true, 0.75f - 110.0f / 900.0f },
        { "WAVEFORM knob, 80 up", waveform, 10, -80, false, 20 },
        { "WAVEFORM knob, 7 up rounds to the nearest step", waveform, 10, -7, false, 11 },
        { "WAVEFORM knob, far down stops at the first wave", waveform, 10, 400, false, 0 },
        { "fader, 102 up", cutoff, 0.5f, -102, false, 1.0f },
        { "fader, 300 up stays at the top", cutoff, 0.5f, -300, false, 1.0f },
        { "fader, 102 up with shift", cutoff, 0.5f, -102, true, 0.6f },
        { "choice fader, 17 up", pitchEnvDepth, 12, -17, false, 14 },
    };
    // Each drag must open exactly one gesture on its parameter, begin first and end last in the
    // host's record, and leave lastParam on that parameter.
    ui_test::Editor ui (GetParam());
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ui.proc.setValue (c.param, c.before);
        ui.host.clear();
        ui.dragControl (ui.control (c.param), c.dy, c.fine ? shift : juce::ModifierKeys());
        EXPECT_NEAR (ui.proc.value (c.param), c.after, 0.002f);
        EXPECT_EQ (ui.host.begins[c.param], 1) << ui.host.order;
        EXPECT_EQ (ui.host.ends[c.param], 1) << ui.host.order;
        EXPECT_TRUE (ui.host.order.startsWith ("b" + juce::String (c.param))) << ui.host.order;
        EXPECT_TRUE (ui.host.order.trim().endsWith ("e" + juce::String (c.param))) << ui.host.order;
        EXPECT_EQ (ui.panel().menu.lastParam, c.param);
    }
}

INSTANTIATE_TEST_SUITE_P (AtScales, ControlDrag, ::testing::Values (1.0f, 0.5f));

TEST (ControlMouse, double_click_restores_the_first_factory_patchs_value_in_one_gesture)
{
    ui_test::Editor ui;
    // kv_preset_values fills in the values of factory program 0, which a double-click must
    // restore.
    float patch0[KV_NPARAMS];
    kv_preset_values (0, patch0);
    for (int p : { volume, cutoff, waveform })
    {
        SCOPED_TRACE (p);
        // Each parameter is first moved away from program 0's value: WAVEFORM to choice 40, the
        // others to 0.1.
        ui.proc.setValue (p, p == waveform ? 40.0f : 0.1f);
        ui.host.clear();
        ui.doubleClick (ui.centreOf (ui.control (p)));
        EXPECT_NEAR (ui.proc.value (p), patch0[p], 1e-4f);
        // Two presses and the double-click: three gestures, closed each time.
        EXPECT_EQ (ui.host.begins[p], 3) << ui.host.order;
        EXPECT_EQ (ui.host.ends[p], 3) << ui.host.order;
        // A begin directly followed by another begin would mean a gesture opened inside one not
        // yet closed.
        EXPECT_FALSE (ui.host.order.contains ("b" + juce::String (p) + " b")) << "nested gestures: " << ui.host.order;
    }
}

TEST (ControlMouse, the_wheel_steps_each_kind_in_a_gesture_of_its_own)
{
    struct WheelCase
    {
        const char* what;
        int param;
        float before, delta, after;
    };
    // A knob moves 0.05 per unit of wheel delta (−0.5 gives −0.025) and a fader 0.04; a choice
    // moves one step for any nonzero delta however small, and a fader at 0.98 stops at 1.
    const WheelCase cases[] = {
        { "knob, continuous", volume, 0.5f, 1.0f, 0.55f },
        { "knob, continuous, down", volume, 0.5f, -0.5f, 0.475f },
        { "knob, choice", waveform, 10, 0.2f, 11 },
        { "knob, choice, down", waveform, 10, -0.2f, 9 },
        { "fader, continuous", cutoff, 0.5f, 1.0f, 0.54f },
        { "fader at 0.98 stops at 1", cutoff, 0.98f, 1.0f, 1.0f },
        { "fader, choice", pitchEnvDepth, 12, 1.0f, 13 },
    };
    ui_test::Editor ui;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ui.proc.setValue (c.param, c.before);
        ui.host.clear();
        ui.wheel (ui.centreOf (ui.control (c.param)), c.delta);
        EXPECT_NEAR (ui.proc.value (c.param), c.after, 1e-4f);
        EXPECT_EQ (ui.host.begins[c.param], 1);
        EXPECT_EQ (ui.host.ends[c.param], 1);
    }
}

TEST (ControlMouse, a_right_button_drag_changes_nothing_and_opens_no_gesture)
{
    ui_test::Editor ui;
    for (int p : { volume, cutoff })
    {
        // The right button changes nothing, and the host's record stays empty.
        ui.proc.setValue (p, 0.5f);
        ui.host.clear();
        ui.dragControl (ui.control (p), -60, juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier));
        EXPECT_FLOAT_EQ (ui.proc.value (p), 0.5f);
        EXPECT_TRUE (ui.host.order.isEmpty()) << ui.host.order;
    }
}

TEST (ControlMouse, a_drag_keeps_its_parameter_when_the_edited_tone_changes_meanwhile)
{
    // At scale 1, 51 units up on a fader is 51 / 204 = 0.25, taking 0.5 to 0.75. The edited tone
    // switches to B after the first 20; the held fader keeps tone A's CUTOFF FREQ to the end, and
    // tone B's copy sees neither a change nor a gesture.
    ui_test::Editor ui; // at scale 1: editor units are design units
    auto& fader = ui.control (cutoff);
    const auto from = ui.centreOf (fader);
    ui.proc.setValue (cutoff, 0.5f);
    ui.proc.setValue (cutoff + 97, 0.5f);
    ui.host.clear();
    ui.move (from);
    ui.press (from);
    ui.move (from.translated (0, -20), left);
    ui.proc.setValue (KV_P_EDIT_TONE, 1); // as SEL B would, while the fader is held
    const auto to = from.translated (0, -51);
    ui.move (to, left);
    ui.release (to);
    EXPECT_NEAR (ui.proc.value (cutoff), 0.75f, 0.002f);
    EXPECT_FLOAT_EQ (ui.proc.value (cutoff + 97), 0.5f);
    EXPECT_EQ (ui.host.begins[cutoff], 1);
    EXPECT_EQ (ui.host.ends[cutoff], 1);
    EXPECT_EQ (ui.host.begins[cutoff + 97] + ui.host.ends[cutoff + 97], 0) << ui.host.order;
}

TEST (ControlMouse, an_editor_closed_in_mid_drag_ends_the_gesture_the_host_saw_begin)
{
    // Resetting the editor while the fader is held must close the gesture begun at the press.
    ui_test::Editor ui;
    const auto from = ui.centreOf (ui.control (cutoff));
    ui.host.clear();
    ui.move (from);
    ui.press (from);
    ui.move (from.translated (0, -30), left);
    ui.editor.reset();
    EXPECT_EQ (ui.host.begins[cutoff], 1);
    EXPECT_EQ (ui.host.ends[cutoff], 1) << ui.host.order;
}

TEST (ControlMouse, the_sel_buttons_rebind_the_tone_controls_without_a_gesture)
{
    ui_test::Editor ui;
    auto& fader = ui.control (cutoff);
    const char* const sel[] = { "SEL A", "SEL B", "SEL C", "SEL D" };
    // The order 2, 1, 3, 0 makes every click a real change from the tone before. A SEL button
    // rebinds the fader to cutoff + 97 × t without any gesture, and a wheel delta of 1 then adds
    // 0.04 to that tone's parameter, 0.25 to 0.29.
    for (int t : { 2, 1, 3, 0 })
    {
        ui.host.clear();
        ui.click (ui.centreOf (ui.button (sel[t])));
        EXPECT_EQ (ui.panel().tone(), t);
        EXPECT_EQ (fader.binding(), cutoff + 97 * t);
        EXPECT_TRUE (ui.host.begins.empty()) << ui.host.order;
        ui.proc.setValue (cutoff + 97 * t, 0.25f);
        ui.wheel (ui.centreOf (fader), 1.0f);
        EXPECT_NEAR (ui.proc.value (cutoff + 97 * t), 0.29f, 1e-4f) << "tone " << t;
    }
}

TEST (DialMouse, turning_steps_the_program_one_step_per_0_16_radian)
{
    ui_test::Editor ui;
    auto& dial = *ui.panel().dial;
    const auto centre = dial.getBounds().toFloat().getCentre();
    ui.proc.setCurrentProgram (0);

    // One full clockwise turn at radius 60: 39 steps of 0.16 radian.
    const float r = 60.0f;
    ui.move (ui.at (centre.translated (0, -r)));
    ui.press (ui.at (centre.translated (0, -r)));
    // 72 moves of 5 degrees at radius 60 make one clockwise turn of 2π ≈ 6.283 radians; at 0.16 a
    // step that is 39 steps with about 0.043 left over.
    for (int i = 1; i <= 72; ++i)
    {
        const float a = juce::MathConstants<float>::twoPi * (float) i / 72.0f;
        ui.move (ui.at (centre + juce::Point<float> (r * std::sin (a), -r * std::cos (a))), left);
    }
    ui.release (ui.at (centre.translated (0, -r)));
    EXPECT_EQ (ui.proc.getCurrentProgram(), 39);
    EXPECT_NEAR (dial.angle, juce::MathConstants<float>::twoPi, 0.01f);

    // 20 units straight up near the centre: no rotation, but 0.24 from the motion.
    ui.drag (ui.at (centre.translated (5, 8)), ui.at (centre.translated (5, -12)), left, 1);
    // The 0.08 expected in accum is the 0.24 of this drag less one 0.16 step, so the 0.043 left
    // from the turn does not carry into it, and the program moves one, to 40.
    EXPECT_EQ (ui.proc.getCurrentProgram(), 40);
    EXPECT_NEAR (dial.accum, 0.08f, 1e-4f);
}

} // namespace
