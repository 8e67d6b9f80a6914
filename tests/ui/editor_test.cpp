// The editor's window: its size at each scale with and without the palette
// half, the scale it remembers, and its tooltips' finder.
#include "ui_test_support.h"

#include "Button.h"
#include "Control.h"

#include <gtest/gtest.h>

namespace
{

TEST (EditorSize, the_window_is_the_design_at_one_scale_with_or_without_the_palette)
{
    struct Row
    {
        float scale;
        bool palette;
        int w, h, minH, maxH;
    };
    for (const auto& r : { Row { 1.0f, true, 2000, 1100, 440, 1650 }, Row { 1.0f, false, 2000, 392, 156, 588 },
                           Row { 0.5f, true, 1000, 550, 440, 1650 }, Row { 0.5f, false, 1000, 196, 156, 588 } })
    {
        SCOPED_TRACE (juce::String (r.scale) + (r.palette ? " with" : " without") + " the palette");
        ui_test::Editor ui (r.scale, r.palette);
        EXPECT_EQ (ui.editor->getWidth(), r.w);
        EXPECT_EQ (ui.editor->getHeight(), r.h);
        auto* limits = ui.editor->getConstrainer();
        EXPECT_EQ (limits->getMinimumWidth(), 800);
        EXPECT_EQ (limits->getMaximumWidth(), 3000);
        EXPECT_EQ (limits->getMinimumHeight(), r.minH);
        EXPECT_EQ (limits->getMaximumHeight(), r.maxH);
        EXPECT_DOUBLE_EQ (limits->getFixedAspectRatio(), r.palette ? 2000.0 / 1100.0 : 2000.0 / 392.0);
        EXPECT_FLOAT_EQ (ui.proc.uiScale.load(), r.scale);
    }
}

TEST (EditorSize, the_palette_button_toggles_the_half_and_saves_the_choice)
{
    ui_test::Editor ui (0.5f, true);
    auto& palette = ui.button ("PALETTE");
    ui.click (ui.centreOf (palette));
    EXPECT_EQ (ui.editor->getHeight(), 196);
    EXPECT_FALSE (ui.proc.palette.load());
    EXPECT_FALSE (KvProcessor::lastPalette());
    ui.panel().poll();
    EXPECT_EQ (palette.ledLevel(), 0.0f);
    ui.click (ui.centreOf (palette));
    EXPECT_EQ (ui.editor->getBounds(), juce::Rectangle<int> (0, 0, 1000, 550));
    EXPECT_TRUE (KvProcessor::lastPalette());
    EXPECT_EQ (palette.ledLevel(), 1.0f);
}

TEST (EditorSize, a_state_that_flips_the_palette_switch_flips_the_shown_half)
{
    ui_test::Editor ui (0.5f, true);
    juce::MemoryBlock state;
    ui.proc.palette.store (false);
    ui.proc.getStateInformation (state);
    ui.proc.palette.store (true);
    ui.proc.setStateInformation (state.getData(), (int) state.getSize());
    ui.panel().poll();
    EXPECT_EQ (ui.button ("PALETTE").ledLevel(), 0.0f);
    EXPECT_EQ (ui.editor->getHeight(), 196);
}

TEST (EditorScale, the_first_scale_fits_the_screen_within_bounds)
{
    const juce::Rectangle<int> hd (0, 0, 1920, 1040), uhd (0, 0, 3840, 2160), tiny (0, 0, 800, 400);
    EXPECT_NEAR (KvEditor::defaultScale (&hd), 0.80364f, 1e-5f);
    EXPECT_FLOAT_EQ (KvEditor::defaultScale (&uhd), 1.5f);
    EXPECT_FLOAT_EQ (KvEditor::defaultScale (&tiny), 0.4f);
    EXPECT_FLOAT_EQ (KvEditor::defaultScale (nullptr), 0.62f);
}

TEST (EditorScale, a_stored_scale_out_of_bounds_opens_at_the_nearest_bound)
{
    for (auto [stored, opened] : { std::pair { 2.0f, 1.5f }, std::pair { 0.1f, 0.4f } })
    {
        ui_test::Editor ui (stored);
        EXPECT_FLOAT_EQ (ui.proc.uiScale.load(), opened);
        EXPECT_EQ (ui.editor->getWidth(), (int) std::lroundf (2000 * opened));
    }
}

TEST (EditorScale, a_host_resize_sets_the_scale_and_closing_saves_it)
{
    {
        ui_test::Editor ui (0.5f);
        ui.editor->setSize (1200, 660);
        EXPECT_FLOAT_EQ (ui.proc.uiScale.load(), 0.6f);
    }
    EXPECT_FLOAT_EQ (KvProcessor::lastScale(), 0.6f);
}

TEST (EditorTips, the_finder_names_a_controls_parameter_and_nothing_for_a_button)
{
    ui_test::Editor ui (0.5f);
    auto& finder = ui.editor->tips.finder;
    const auto overVolume = finder (ui.control (KV_P_VOLUME), {});
    EXPECT_EQ (overVolume.parameter, ui.proc.params[KV_P_VOLUME]);
    EXPECT_EQ (overVolume.label, "VOLUME");
    const auto overButton = finder (ui.button ("PAGE >"), {});
    EXPECT_EQ (overButton.parameter, nullptr);
    EXPECT_TRUE (overButton.label.isEmpty());
}

TEST (EditorZoom, each_palette_section_is_a_zoom_target_down_to_its_row)
{
    ui_test::Editor ui (0.5f);
    const auto targets = KvEditor::zoomTargets (ui.panel());
    ASSERT_EQ (targets.size(), 10u);
    EXPECT_EQ (targets[0].area, juce::Rectangle<float> (142, 426, 406, 330));
    EXPECT_EQ (targets[0].tab, juce::Rectangle<float> (146, 430, 398, 22));
    EXPECT_EQ (targets[9].area, juce::Rectangle<float> (1628, 762, 192, 328));
}

} // namespace
