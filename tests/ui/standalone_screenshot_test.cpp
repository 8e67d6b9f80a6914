// The standalone program as a musician first sees it: started with a scale of
// 1 in its settings, it opens the whole panel at 2000 x 1100 pixels, and a
// screenshot of the screen shows the controls where the design puts them,
// the LEDs of the first patch lit and dark, and the LCD's play screen.
// Screenshots at scales 1 and 0.5 are kept in the artefacts folder.
#include "ui_test_support.h"

#include "Button.h"
#include "Control.h"
#include "Slider.h"

#include <gtest/gtest.h>

namespace
{

// The panel design in the test's own process: the same layout the program builds.
struct Design
{
    KvProcessor proc;
    kv_ui::Panel panel { proc };

    kv_ui::Button& button (const juce::String& name)
    {
        for (auto* b : panel.buttons)
            if (b->name == name)
                return *b;
        throw std::runtime_error (("no button " + name).toStdString());
    }
};

float brightness (juce::Colour c) { return c.getBrightness(); }

TEST (StandaloneScreenshot, the_whole_panel_opens_at_scale_1_as_designed)
{
    ui_test::Standalone app (1.0f);
    ASSERT_GT (app.frame.getWidth(), 0) << "the KOVA window never appeared";
    // Read where the frame of each screenshot puts the design point: the
    // window may still move or grow after it first appeared.
    const auto at = [&app] (const juce::Image& image, juce::Point<float> design) {
        const auto p = app.onScreen (design);
        return image.getPixelAt (p.x, p.y);
    };
    // The pointer starts in the screen's middle, over a fader: its tooltip
    // would cover the controls beside it.
    ui_test::run ({ "xdotool", "mousemove", "0", "0" });
    // Painted: the LCD's first dot (in the PATCH block) is dark on its lit glass.
    const auto shot = app.screenshot ("standalone-scale-1", [&] (const juce::Image& image) {
        return brightness (at (image, { 398 + 10 + 1, 66 + 8 + 1 })) < 0.35f && brightness (at (image, { 398 + 5, 66 + 100 })) > 0.4f;
    });
    ASSERT_TRUE (shot.isValid());
    // The editor sits at the bottom of the frame, inside a thin border.
    const int border = (app.frame.getWidth() - 2000) / 2;
    EXPECT_TRUE (border >= 0 && border <= 8) << "window " << app.frame.toString();
    const int titleBar = app.frame.getHeight() - 1100 - 2 * border;
    EXPECT_TRUE (titleBar >= 0 && titleBar < 60) << "window " << app.frame.toString();
    const auto pixel = [&] (juce::Point<float> design) { return at (shot, design); };

    Design design;
    design.panel.poll();

    // A dozen controls across the sections: a button's cap is lighter than
    // the coat around it, a fader's cap stands where its value puts it.
    for (const char* name : { "PALETTE", "PLAY", "WRITE", "IMPORT SYX", "SEL C", "SW D", "PAGE >", "INC", "TONE B", "BPF",
                              "LFO 2 WAVE", "REVERB SW" })
    {
        const auto cap = design.button (name).getBoundsInParent().toFloat().withTrimmedTop (
            design.button (name).led ? kv_ui::Button::ledStrip : 0.0f);
        const auto inside = brightness (pixel (cap.getCentre().translated (0, -cap.getHeight() / 4.0f)));
        const auto outside = brightness (pixel ({ cap.getRight() + 3.0f, cap.getCentreY() }));
        EXPECT_GT (inside, outside + 0.1f) << name << " at " << cap.toString();
    }
    // Faders: the screen shows what the panel draws there in this process,
    // cap and slot alike.
    for (auto* s : { design.panel.sliders[0], design.panel.sliders[30], design.panel.sliders[51] })
    {
        const auto area = s->getBounds();
        const auto expected = design.panel.createComponentSnapshot (area, true, 1.0f);
        double difference = 0;
        for (int y = 0; y < area.getHeight(); ++y)
            for (int x = 0; x < area.getWidth(); ++x)
                difference += std::abs (brightness (expected.getPixelAt (x, y))
                                        - brightness (pixel (area.getPosition().toFloat() + juce::Point<float> ((float) x, (float) y))));
        EXPECT_LT (difference / area.getWidth() / area.getHeight(), 0.03) << s->name << " at " << area.toString();
    }

    // LEDs of the first patch: lit are red, dark are not.
    const auto ledOf = [&] (const char* name) {
        const auto b = design.button (name).getBoundsInParent().toFloat();
        return pixel ({ b.getCentreX(), b.getY() + 14.0f });
    };
    const auto lit = [] (juce::Colour c) { return c.getRed() > 90 && c.getRed() > 2 * c.getGreen(); };
    for (const char* name : { "PALETTE", "PLAY", "SEL A", "SW A", "TONE A" })
        EXPECT_TRUE (lit (ledOf (name))) << name << " should be lit: " << ledOf (name).toDisplayString (true);
    for (const char* name : { "PHONE", "EDIT", "WRITE", "SEL B", "SW B", "TONE D" })
        EXPECT_FALSE (lit (ledOf (name))) << name << " should be dark: " << ledOf (name).toDisplayString (true);
    EXPECT_TRUE (lit (pixel ({ 834, 830 }))) << "LFO 1 TRI";
    EXPECT_FALSE (lit (pixel ({ 834, 849.5f }))) << "LFO 1 SIN";
    EXPECT_FALSE (lit (pixel ({ 1086, 334 }))) << "MIDI";

    // The LCD's dots: each dot read at its centre from the screenshot equals
    // what the play screen of program 0 composes; the first line is checked.
    design.panel.lcd.refresh();
    const auto lcd = design.panel.lcd.getBoundsInParent().toFloat();
    const float dotW = (lcd.getWidth() - 20.0f) / 240.0f, dotH = (lcd.getHeight() - 16.0f) / 64.0f;
    int wrong = 0, on = 0;
    juce::String firstLine;
    for (int y = 0; y < 9; ++y)
    {
        for (int x = 0; x < 240; ++x)
        {
            const auto c = pixel ({ lcd.getX() + 10.0f + (x + 0.4f) * dotW, lcd.getY() + 8.0f + (y + 0.4f) * dotH });
            const bool dark = brightness (c) < 0.35f;
            const bool expected = design.panel.lcd.dots[y * 240 + x] != 0;
            wrong += dark != expected ? 1 : 0;
            on += expected ? 1 : 0;
            if (y == 4)
                firstLine << (dark ? "#" : ".");
        }
    }
    EXPECT_GT (on, 100) << "the first line shows something";
    EXPECT_EQ (wrong, 0) << "row 4 as read: " << firstLine;
}

TEST (StandaloneScreenshot, at_scale_half_the_window_is_half_the_size)
{
    ui_test::Standalone app (0.5f);
    ASSERT_GT (app.frame.getWidth(), 0) << "the KOVA window never appeared";
    EXPECT_NEAR (app.frame.getWidth(), 1000, 16);
    // Painted: the LCD's glass is lit, seen from the frame's lower edge.
    const auto shot = app.screenshot ("standalone-scale-0.5", [&app] (const juce::Image& image) {
        const auto& frame = app.frame;
        const int border = (frame.getWidth() - 1000) / 2;
        const auto glass = juce::Point<int> (frame.getX() + border + 201, frame.getBottom() - border - 467);
        return brightness (image.getPixelAt (glass.x, glass.y)) > 0.4f;
    });
    EXPECT_TRUE (shot.isValid());
}

} // namespace
