/*
 * Encodes the text with qrcodegen at medium error correction once per change and keeps the module
 * grid as nested bool vectors, which paint reads on every repaint. paint draws into the largest
 * centred square, with a quiet zone of 2.5 modules around the code. When there are no modules,
 * because the text is empty or too long to encode, it draws a rounded placeholder with a hint
 * instead.
 */
#include "QrView.h"

#include <qrcodegen.hpp>

namespace vrex::remote
{
namespace
{
constexpr float quietModules = 2.5f;     // light margin on every side, in modules
constexpr float moduleOverlap = 0.4f;    // dark modules drawn larger so neighbours leave no seams
constexpr float cornerSize = 6.0f;

const juce::Colour light { 0xffeef0f2 };
const juce::Colour dark { 0xff0a0b0c };
const juce::Colour emptyFill { 0xff101214 };
const juce::Colour emptyEdge { 0xff2a2e33 };
const juce::Colour emptyText { 0xff7d858d };
} // namespace

void QrView::setText (const juce::String& newText)
{
    // Skipping equal text keeps frequent calls from re-encoding and repainting.
    if (newText == text)
        return;

    text = newText;
    modules.clear();
    if (text.isNotEmpty())
    {
        try
        {
            const auto code = qrcodegen::QrCode::encodeText (text.toRawUTF8(), qrcodegen::QrCode::Ecc::MEDIUM);
            const int n = code.getSize();
            modules.assign ((size_t) n, std::vector<bool> ((size_t) n));
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x)
                    modules[(size_t) y][(size_t) x] = code.getModule (x, y);
        }
        catch (const qrcodegen::data_too_long&)
        {
            modules.clear();    // too long for any version: the empty state
        }
    }
    repaint();
}

void QrView::paint (juce::Graphics& g)
{
    const float side = (float) juce::jmin (getWidth(), getHeight());
    // square sits in the bottom-right corner and halving its offsets centres it: a 300 by 200
    // component gives a side of 200 placed at x 50, y 0.
    const juce::Rectangle<float> square ((float) getWidth() - side, (float) getHeight() - side, side, side);
    const auto area = square.withPosition (square.getX() / 2, square.getY() / 2);

    if (modules.empty())
    {
        g.setColour (emptyFill);
        g.fillRoundedRectangle (area, cornerSize);
        g.setColour (emptyEdge);
        g.drawRoundedRectangle (area.reduced (0.5f), cornerSize, 1.0f);
        g.setColour (emptyText);
        g.setFont (juce::Font (13.0f, juce::Font::plain));
        g.drawFittedText ("Switch the remote on to get the QR code", area.reduced (14.0f).toNearestInt(),
                          juce::Justification::centred, 3);
        return;
    }

    g.setColour (light);
    g.fillRoundedRectangle (area, cornerSize);
    const auto n = (int) modules.size();
    // The module size fits the code plus both margins into the side: a 25-module code in 300
    // pixels gives 300 / 30 = 10 pixels per module.
    const float m = side / ((float) n + 2 * quietModules);
    g.setColour (dark);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (modules[(size_t) y][(size_t) x])
                g.fillRect (area.getX() + ((float) x + quietModules) * m, area.getY() + ((float) y + quietModules) * m,
                            m + moduleOverlap, m + moduleOverlap);
}
} // namespace vrex::remote
