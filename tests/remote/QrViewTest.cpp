/*
 * Paints QrView into offscreen images and reads the code back with zbarimg. The checks cover that
 * links survive every size and shape, that the code square is sized to the shorter side and
 * centred with a light quiet zone of 2.5 modules on each side, and that an empty or oversized text
 * falls back to an outlined empty square. Rendered images are also saved as artefacts.
 */
#include "QrDecode.h"
#include "QrView.h"

#include <gtest/gtest.h>

using vrex::remote::QrView;

namespace
{
const juce::Colour light { 0xffeef0f2 };

// The image starts cleared to transparent, so any pixel QrView does not paint keeps alpha 0.
juce::Image render (QrView& view, int w, int h)
{
    view.setSize (w, h);
    juce::Image image (juce::Image::ARGB, w, h, true);
    juce::Graphics g (image);
    view.paint (g);
    return image;
}
} // namespace

TEST (QrView, ALinkReadsBackFromTheDrawnCodeAtAnySize)
{
    struct Case { const char* text; int w, h; };
    const Case cases[] = {
        { "http://192.168.1.20:47164/?k=012345", 294, 224 },     // the panel's own size
        { "http://10.0.0.7:47100/?k=999999", 120, 300 },
        { "http://172.16.200.201:47115/?k=000001&padding=" "abcdefghijklmnopqrstuvwxyz0123456789", 294, 294 },
    };
    for (const auto& c : cases)
    {
        QrView view;
        view.setText (c.text);
        const auto image = render (view, c.w, c.h);
        saveArtefact (image, "qr-" + juce::String (c.w) + "x" + juce::String (c.h) + ".png");
        EXPECT_EQ (decodeQr (image), juce::String (c.text)) << c.w << " x " << c.h;
    }
}

TEST (QrView, TheCodeSitsCentredWithTwoAndAHalfLightModulesAround)
{
    QrView view;
    view.setText ("http://192.168.1.20:47164/?k=012345");
    const auto n = (int) view.getModules().size();
    ASSERT_GT (n, 0);
    EXPECT_EQ (n, 29);   // version 3 at MEDIUM for a link of this length

    const int w = 400, h = 340;
    const auto image = render (view, w, h);
    // The square takes the shorter side, 340, and divides it into n + 5 modules, n for the code
    // plus 2.5 on each side. For n = 29 each module is 10 px. The first dark module's centre is at
    // x = 30 + 25 + 5 = 60, y = 30, and the quiet-zone probes sit at x = 32, 53 and 347.
    const float m = 340.0f / ((float) n + 5.0f);
    const float left = 30.0f;   // (400 - 340) / 2
    // The finder pattern's top-left module is dark; every pixel of the quiet zone is light.
    EXPECT_EQ (image.getPixelAt ((int) (left + 2.5f * m + m / 2), (int) (2.5f * m + m / 2)).getARGB(), 0xff0a0b0cu);
    for (int y = 10; y < h - 10; y += 3)
        for (const int x : { (int) (left + 2), (int) (left + 2.5f * m - 2), (int) (left + 340 - 2.5f * m + 2) })
            EXPECT_EQ (image.getPixelAt (x, y), light) << "at " << x << ", " << y;
    EXPECT_EQ (image.getPixelAt (5, h / 2).getAlpha(), 0) << "nothing is drawn beside the square";
}

TEST (QrView, NoTextOrATextTooLongGivesTheEmptyState)
{
    // The view first holds a valid code, so the test shows that setText with empty or
    // 5000-character text clears the modules instead of keeping the old code.
    for (const auto& text : { juce::String(), juce::String::repeatedString ("x", 5000) })
    {
        QrView view;
        view.setText ("http://10.0.0.1:1/?k=1");
        view.setText (text);
        EXPECT_TRUE (view.getModules().empty()) << text.length();
        const auto image = render (view, 294, 224);
        EXPECT_EQ (decodeQr (image), juce::String());
        // The top-centre pixel of a 294 x 224 view lies on the outline of the empty-state square.
        EXPECT_EQ (image.getPixelAt (147, 0), juce::Colour (0xff2a2e33)) << "the outlined empty square";
    }
}
