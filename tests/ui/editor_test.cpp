// The editor's window: its size at each scale with and without the palette
// half, the scale it remembers, and its tooltips' finder.
#include "ui_test_support.h"

#include "Button.h"
#include "Control.h"

#include <gtest/gtest.h>

namespace
{

// Each row gives scale, palette on or off, window size, and the constrainer's height limits.
// Widths come from 2000 at scale 1. Heights: 1100 with the palette half, 392 without. Min and max
// heights follow the 800 and 3000 width limits through the aspect ratio: 1100 * 800 / 2000 = 440,
// 1100 * 3000 / 2000 = 1650, and 392 * 1.5 = 588.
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
        // The ratio is the design width over the height of the shown halves, so a resize keeps the
        // design's proportions.
        EXPECT_DOUBLE_EQ (limits->getFixedAspectRatio(), r.palette ? 2000.0 / 1100.0 : 2000.0 / 392.0);
        // The editor writes the scale it opened at into the processor's uiScale.
        EXPECT_FLOAT_EQ (ui.proc.uiScale.load(), r.scale);
    }
}

TEST (EditorSize, the_palette_button_toggles_the_half_and_saves_the_choice)
{
    ui_test::Editor ui (0.5f, true);
    auto& palette = ui.button ("PALETTE");
    // The first click hides the palette half: at scale 0.5 the height falls to 392 * 0.5 = 196.
    // The choice goes into both the processor and the static lastPalette.
    ui.click (ui.centreOf (palette));
    EXPECT_EQ (ui.editor->getHeight(), 196);
    EXPECT_FALSE (ui.proc.palette.load());
    EXPECT_FALSE (KvProcessor::lastPalette());
    // The LED level is read back only after a poll of the panel.
    ui.panel().poll();
    EXPECT_EQ (palette.ledLevel(), 0.0f);
    // A second click brings back the full 1000 by 550 window.
    ui.click (ui.centreOf (palette));
    EXPECT_EQ (ui.editor->getBounds(), juce::Rectangle<int> (0, 0, 1000, 550));
    EXPECT_TRUE (KvProcessor::lastPalette());
    EXPECT_EQ (palette.ledLevel(), 1.0f);
}

TEST (EditorSize, a_state_that_flips_the_palette_switch_flips_the_shown_half)
{
    ui_test::Editor ui (0.5f, true);
    juce::MemoryBlock state;
    // Saves a state with the palette off, then turns the switch on, so that restoring the state
    // has to turn it off again.
    ui.proc.palette.store (false);
    ui.proc.getStateInformation (state);
    ui.proc.palette.store (true);
    ui.proc.setStateInformation (state.getData(), (int) state.getSize());
    // The panel's poll carries the restored switch to the LED and the window height.
    ui.panel().poll();
    EXPECT_EQ (ui.button ("PALETTE").ledLevel(), 0.0f);
    EXPECT_EQ (ui.editor->getHeight(), 196);
}

TEST (EditorScale, the_first_scale_fits_the_screen_within_bounds)
{
    const juce::Rectangle<int> hd (0, 0, 1920, 1040), uhd (0, 0, 3840, 2160), tiny (0, 0, 800, 400);
    // Screens large and small are clamped to 1.5 and 0.4. With no screen the editor opens at 0.62.
    EXPECT_NEAR (KvEditor::defaultScale (&hd), 0.80364f, 1e-5f);
    EXPECT_FLOAT_EQ (KvEditor::defaultScale (&uhd), 1.5f);
    EXPECT_FLOAT_EQ (KvEditor::defaultScale (&tiny), 0.4f);
    EXPECT_FLOAT_EQ (KvEditor::defaultScale (nullptr), 0.62f);
}

TEST (EditorScale, a_stored_scale_out_of_bounds_opens_at_the_nearest_bound)
{
    // 2.0 opens at 1.5 (3000 wide) and 0.1 at 0.4 (800 wide), the constrainer's width limits.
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
        // 1200 / 2000 = 0.6, and 660 = 1100 * 0.6 keeps the palette aspect ratio.
        ui.editor->setSize (1200, 660);
        EXPECT_FLOAT_EQ (ui.proc.uiScale.load(), 0.6f);
    }
    // Leaving the scope destroys the editor, and that is what stores lastScale.
    EXPECT_FLOAT_EQ (KvProcessor::lastScale(), 0.6f);
}

TEST (EditorTips, the_finder_titles_controls_and_buttons_by_section_and_name)
{
    ui_test::Editor ui (0.5f);
    // The finder maps a component and a point to the parameter it stands for and a tooltip label.
    auto& finder = ui.editor->tips.finder;
    const auto overVolume = finder (ui.control (KV_P_VOLUME), {});
    EXPECT_EQ (overVolume.parameter, ui.proc.params[KV_P_VOLUME]);
    EXPECT_EQ (overVolume.label, "VOLUME") << "the rack has no sections";
    // Parameter 65 lies in a section, so its label gets the section title in front.
    const auto overLfo = finder (ui.control (65), {});
    EXPECT_EQ (overLfo.parameter, ui.proc.params[65]);
    EXPECT_EQ (overLfo.label, "TVF LFO");
    const auto overLpf = finder (ui.button ("LPF"), {});
    EXPECT_EQ (overLpf.parameter, nullptr) << "a button is explained by its title alone";
    EXPECT_EQ (overLpf.label, "TVF LPF");
    // The section prefix is not doubled when the button's own name already begins with it.
    EXPECT_EQ (finder (ui.button ("LFO 2 WAVE"), {}).label, "LFO 2 WAVE") << "a name that already holds its section";
    const auto overPage = finder (ui.button ("PAGE >"), {});
    EXPECT_EQ (overPage.parameter, nullptr);
    EXPECT_EQ (overPage.label, "PAGE >");
    // The LCD stands for no control and gets an empty label.
    EXPECT_TRUE (finder (ui.panel().lcd, {}).label.isEmpty());
}

// What the tooltip window shows over each control of the panel, tone A
// edited: its title, a line break and the start of its explanation.
TEST (EditorTips, every_control_reaches_the_row_of_its_section_and_name)
{
    struct Row
    {
        int param;          // a knob or fader bound to this parameter, or
        const char* button; // the button of this name
        const char* title;
        const char* explanationStart; // empty: the title alone
    };
    // A param of -1 means the row is looked up by button name. The rows reach into every section
    // of tone A's panel and the common and effects parts.
    const Row rows[] = {
        { KV_P_VOLUME, nullptr, "VOLUME", "Loudness." },
        { -1, "WRITE", "WRITE", "" },
        { -1, "SEL A", "SEL A", "" },
        { -1, "TONE B", "TONE B", "" },
        { 1, nullptr, "WG WAVEFORM", "Pick one of 89 waves." },
        { 7, nullptr, "WG COARSE", "Tune in semitones." },
        { 8, nullptr, "WG FINE", "Tune in cents." },
        { 9, nullptr, "WG RANDOM", "Every note a bit out of tune." },
        { 64, nullptr, "WG LFO 1", "Vibrato:" },
        { 73, nullptr, "WG LFO 2", "Vibrato:" },
        { 11, nullptr, "PITCH ENV DEPTH", "How far it bends" },
        { 19, nullptr, "PITCH ENV L0", "The shape: levels and times." },
        { 16, nullptr, "PITCH ENV T1", "The shape: levels and times." },
        { 21, nullptr, "PITCH ENV LS", "The shape: levels and times." },
        { 22, nullptr, "PITCH ENV L3", "The shape: levels and times." },
        { -1, "LPF", "TVF LPF", "Low pass (warm)." },
        { -1, "BPF", "TVF BPF", "Band pass (nasal)." },
        { -1, "HPF", "TVF HPF", "High pass (thin)." },
        { 24, nullptr, "TVF CUTOFF", "Bright or dark." },
        { 25, nullptr, "TVF RESO", "Adds a whistle at the cutoff." },
        { 26, nullptr, "TVF KEY F", "" },
        { 27, nullptr, "TVF ENV", "How much the filter envelope opens the filter." },
        { 28, nullptr, "TVF E-VELO", "Hit harder = brighter." },
        { 65, nullptr, "TVF LFO", "LFO 1 wobbles the filter (wah)." },
        { 31, nullptr, "TVF ENV T1", "Times and levels, the JD way." },
        { 37, nullptr, "TVF ENV LS", "Times and levels, the JD way." },
        { 38, nullptr, "TVF ENV L4", "Times and levels, the JD way." },
        { 39, nullptr, "TVA LEVEL", "Loudness of this tone." },
        { 43, nullptr, "TVA VELO", "Hit harder = louder." },
        { 40, nullptr, "TVA PAN", "Left or right." },
        { 66, nullptr, "TVA LFO", "LFO 1 wobbles the volume (tremolo)." },
        { 49, nullptr, "TVA ENV T1", "T1 = attack." },
        { 54, nullptr, "TVA ENV L2", "T1 = attack." },
        { 52, nullptr, "TVA ENV T4", "T1 = attack." },
        { 59, nullptr, "LFO 1 RATE", "Speed." },
        { 60, nullptr, "LFO 1 DELAY", "Waits before it starts." },
        { 61, nullptr, "LFO 1 FADE", "Fades in slowly." },
        { -1, "LFO 1 WAVE", "LFO 1 WAVE", "The waveform." },
        { 69, nullptr, "LFO 2 DELAY", "Waits before it starts." },
        { 70, nullptr, "LFO 2 FADE", "Fades in slowly." },
        { 426, nullptr, "EFX DIST", "Drive of the distortion." },
        { 432, nullptr, "EFX PHASER", "Phaser mix." },
        { 450, nullptr, "EFX CHORUS", "Chorus level." },
        { 452, nullptr, "EFX DELAY", "Echo level." },
        { 463, nullptr, "EFX REVERB", "Room level." },
        { -1, "REVERB SW", "EFX REVERB SW", "Room level." },
        { 388, nullptr, "COMMON LEVEL", "Patch volume." },
        { 399, nullptr, "COMMON PORTA", "Glide time." },
        { -1, "PORTA SW", "COMMON PORTA SW", "Glide time. ON switches it." },
        { 390, nullptr, "COMMON ANALOG", "Analog feel:" },
    };

    ui_test::Editor ui (0.5f);
    for (const auto& r : rows)
    {
        // A button name takes precedence; otherwise the knob or fader bound to the parameter is
        // used.
        auto& component = r.button != nullptr ? (juce::Component&) ui.button (r.button)
                                              : (juce::Component&) ui.control (r.param);
        const auto tip = ui.editor->tips.getTipFor (component);
        // The title runs up to the first line break and the explanation follows it; a tip with no
        // break gives an empty explanation.
        const auto title = tip.upToFirstOccurrenceOf ("\n", false, false);
        const auto explanation = tip.fromFirstOccurrenceOf ("\n", false, false);
        EXPECT_EQ (title, r.title);
        // startsWith of an empty string always holds, so for title-only rows the emptiness check
        // alone does the work.
        EXPECT_TRUE (explanation.startsWith (r.explanationStart) && explanation.isEmpty() == (*r.explanationStart == 0))
            << r.title << ": expected an explanation starting \"" << r.explanationStart << "\", the tip reads \""
            << tip.replace ("\n", " / ") << "\"";
    }
}

// Every child of the panel that takes clicks, as the editor shows it now,
// which the help button covers.
juce::StringArray controlsUnderHelp (ui_test::Editor& ui)
{
    juce::StringArray covered;
    const auto& help = ui.editor->help;
    // A hidden help button covers nothing.
    if (! help.isVisible())
        return covered;
    for (auto* child : ui.panel().getChildren())
    {
        bool takesClicks = false, childrenTakeClicks = false;
        child->getInterceptsMouseClicks (takesClicks, childrenTakeClicks);
        // Children that are hidden or ignore clicks cannot be blocked, so they are skipped.
        if (! child->isVisible() || ! takesClicks)
            continue;
        // The child's bounds are mapped into editor coordinates, since the help button belongs to
        // the editor while the panel may be zoomed or scaled.
        if (ui.editor->getLocalArea (child, child->getLocalBounds()).intersects (help.getBounds()))
        {
            auto* control = dynamic_cast<kv_ui::Control*> (child);
            auto* button = dynamic_cast<kv_ui::Button*> (child);
            // Each covered child is named by its control or button name, or generically, with its
            // bounds for the failure message.
            covered.add ((control != nullptr ? control->name : button != nullptr ? button->name : "a component")
                         + " at " + child->getBounds().toString());
        }
    }
    return covered;
}

TEST (EditorHelp, the_help_button_covers_no_control_at_any_scale_or_in_any_zoomed_section)
{
    // The scales include both ends of the allowed range, 0.4 and 1.5.
    for (const float scale : { 0.4f, 0.5f, 0.62f, 1.0f, 1.5f })
    {
        ui_test::Editor ui (scale);
        EXPECT_EQ (controlsUnderHelp (ui).joinIntoString (", "), "") << "unzoomed at scale " << scale;
    }

    ui_test::Editor ui (0.5f);
    auto& zoom = ui.editor->zoom;
    // Each section is zoomed into from the zoomed-out view, since the previous pass waits until
    // help shows again.
    for (size_t i = 0; i < ui.panel().sections.size(); ++i)
    {
        zoom.zoomTo ((int) i);
        ui.editor->resized(); // the zoom's end at once
        EXPECT_EQ (controlsUnderHelp (ui).joinIntoString (", "), "")
            << "zoomed to " << ui.panel().sections[i].title;
        zoom.zoomTo (-1);
        // Waits up to 10 seconds for the zoom-out to finish and the help button to reappear before
        // the next section.
        EXPECT_TRUE (ui_test::pumpUntil ([&] { return ui.editor->help.isVisible(); }, 10000))
            << "the help button is back once zoomed out of " << ui.panel().sections[i].title;
    }
}

TEST (EditorZoom, each_palette_section_is_a_zoom_target_down_to_its_row)
{
    ui_test::Editor ui (0.5f);
    // Ten sections of the palette half; the first and last areas and the first tab are pinned in
    // design coordinates.
    const auto targets = KvEditor::zoomTargets (ui.panel());
    ASSERT_EQ (targets.size(), 10u);
    EXPECT_EQ (targets[0].area, juce::Rectangle<float> (142, 426, 406, 330));
    // The tab sits 4 units inside the area's top left and is 8 units narrower.
    EXPECT_EQ (targets[0].tab, juce::Rectangle<float> (146, 430, 398, 22));
    EXPECT_EQ (targets[9].area, juce::Rectangle<float> (1628, 762, 192, 328));
}

} // namespace
