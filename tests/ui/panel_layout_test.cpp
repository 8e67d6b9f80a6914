// Where the panel puts its controls and what it binds them to.
#include "ui_test_support.h"

#include "Button.h"
#include "Control.h"
#include "Dial.h"
#include "Knob.h"
#include "LedC.h"
#include "Slider.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

namespace
{

// Each place finds a component in a freshly built editor and gives its bounds in design units,
// which must match exactly at the editor's default scale.
TEST (PanelLayout, controls_stand_at_their_design_bounds)
{
    struct Place
    {
        const char* what;
        std::function<juce::Component&(ui_test::Editor&)> find;
        juce::Rectangle<int> bounds;
    };
    const Place places[] = {
        { "VOLUME knob", [] (auto& ui) -> juce::Component& { return ui.control (KV_P_VOLUME); }, { 263, 263, 74, 74 } },
        { "WAVEFORM knob", [] (auto& ui) -> juce::Component& { return ui.control (1); }, { 157, 527, 78, 78 } },
        { "PALETTE with its LED", [] (auto& ui) -> juce::Component& { return ui.button ("PALETTE"); }, { 150, 326, 92, 54 } },
        { "DEC, no LED", [] (auto& ui) -> juce::Component& { return ui.button ("DEC"); }, { 1691, 314, 70, 36 } },
        { "COARSE fader", [] (auto& ui) -> juce::Component& { return ui.control (7); }, { 244, 486, 60, 252 } },
        { "LFO 2 FADE fader", [] (auto& ui) -> juce::Component& { return ui.control (70); }, { 1256, 812, 60, 252 } },
        { "the dial", [] (auto& ui) -> juce::Component& { return *ui.panel().dial; }, { 1686, 84, 184, 184 } },
    };
    ui_test::Editor ui;
    for (const auto& p : places)
        EXPECT_EQ (p.find (ui).getBounds(), p.bounds) << p.what;
}

TEST (PanelLayout, the_layout_holds_every_element_of_the_front_panel)
{
    ui_test::Editor ui;
    auto& panel = ui.panel();
    int withLed = 0, withMenu = 0, lamps = 0;
    // Counts buttons with an LED and buttons with a param, and, among the owned components, the
    // LedC lamps.
    for (auto* b : panel.buttons)
    {
        withLed += b->led ? 1 : 0;
        withMenu += b->param ? 1 : 0;
    }
    for (auto& c : panel.owned)
        lamps += dynamic_cast<kv_ui::LedC*> (c.get()) != nullptr ? 1 : 0;
    EXPECT_EQ (panel.knobs.size(), 2u);
    EXPECT_EQ (panel.sliders.size(), 52u);
    EXPECT_EQ (panel.buttons.size(), 37u);
    EXPECT_EQ (withLed, 28);
    EXPECT_EQ (withMenu, 15);
    EXPECT_EQ (lamps, 21);
    EXPECT_EQ (panel.texts.size(), 93u);
    // ASSERT stops the test before the loop below could index past a shorter list of sections.
    ASSERT_EQ (panel.sections.size(), 10u);
    const char* const titles[] = { "WG", "PITCH ENV", "TVF", "TVF ENV", "TVA", "TVA ENV", "LFO 1", "LFO 2", "EFX", "COMMON" };
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ (panel.sections[i].title, titles[i]);
    // sections[2] is TVF; its title strip in panel units.
    EXPECT_EQ (panel.sections[2].area, juce::Rectangle<float> (1026, 430, 432, 22));
}

TEST (PanelLayout, tone_controls_follow_the_edited_tone)
{
    ui_test::Editor ui;
    auto& cutoff = ui.control (24);
    auto& lfo2Wave = ui.button ("LFO 2 WAVE");
    struct Row
    {
        float editTone;
        int cutoffParam, waveParam;
    };
    // At edit tone t, tone A's parameters move by 97 × t: CUTOFF FREQ 24 becomes 218 and 315 at
    // tones 2 and 3, LFO 2 WAVE 67 becomes 261 and 358. The last row returns to tone A, so the
    // bindings must also follow back.
    for (const auto& r : { Row { 2, 218, 261 }, Row { 3, 315, 358 }, Row { 0, 24, 67 } })
    {
        ui.proc.setValue (KV_P_EDIT_TONE, r.editTone);
        EXPECT_EQ (cutoff.binding(), r.cutoffParam);
        EXPECT_EQ (lfo2Wave.param(), r.waveParam);
    }
}

TEST (PanelLayout, clicks_in_an_overlap_go_to_the_later_control_and_lamps_take_none)
{
    ui_test::Editor ui;
    // getComponentAt returns the topmost child at a point, so where two controls overlap the one
    // added later takes the click; a lamp that takes no clicks leaves the panel itself to answer.
    auto& panel = ui.panel();
    // The effect switches' LED strip overlaps the bottom of their faders.
    EXPECT_EQ (panel.getComponentAt (1358, 1040), &ui.button ("DIST SW"));
    // A lamp passes the click to the panel.
    EXPECT_EQ (panel.getComponentAt (1086, 334), &panel);
}

TEST (PanelLayout, the_tag_picture_is_the_compiled_in_one)
{
    ui_test::Editor ui;
    // The PNG embedded in the binary is decoded here; the tag's bounds must equal that image's own
    // size.
    const auto expected = juce::ImageFileFormat::loadFrom (BinaryData::plovanikttag_png, (size_t) BinaryData::plovanikttag_pngSize);
    ASSERT_TRUE (expected.isValid());
    EXPECT_EQ (ui.panel().tag.getBounds(), expected.getBounds());
}

} // namespace
