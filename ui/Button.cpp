/*
 * Draws a push button and handles its presses. A left press sets pressed, runs the action at once
 * and repaints; the release only clears pressed. A right press asks the host's menu for the bound
 * parameter instead. The face is drawn from a seed made of position, name and caption, so the same
 * button looks the same at every paint, while the LED is drawn from led() and its level kept in
 * lastLed for the poll and tests.
 */
#include "Button.h"

#include "Fonts.h"
#include "art/Pieces.h"

namespace kv_ui
{

namespace
{
// The face's draw: xorshift32 steps, 24 bits of each as a value in [0, 1).
struct Draw
{
    // Must not be zero, as the xorshift steps keep zero at zero; seed() sets the low bit for that.
    juce::uint32 s;
    float next()
    {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // The top 24 bits over 2^24: the largest, 16777215, gives just under 1.
        return (float) (s >> 8) / 16777216.0f;
    }
};
} // namespace

Button::Button (juce::String buttonName, std::function<void()> actionToRun, std::function<void (int)> hostMenuToUse)
    : action (std::move (actionToRun)), name (std::move (buttonName)), hostMenu (std::move (hostMenuToUse))
{
}

void Button::mouseDown (const juce::MouseEvent& e)
{
    // A right press returns before pressed is set, so it neither runs the action nor draws the cap
    // down; with no param it does nothing.
    if (e.mods.isRightButtonDown())
    {
        if (param)
            hostMenu (param());
        return;
    }
    pressed = true;
    if (action)
        action();
    repaint();
}

void Button::mouseUp (const juce::MouseEvent&)
{
    pressed = false;
    repaint();
}

float Button::ledLevel() const { return led ? juce::jlimit (0.0f, 1.0f, led()) : 0.0f; }

juce::Rectangle<float> Button::capArea() const
{
    const float w = (float) getWidth();
    const float h = (float) getHeight();
    // An LED button gives up 30 units at the top, others 8; a 60-unit LED button gets a cap 30
    // high starting at 26.
    const float capH = h - (led ? 30.0f : 8.0f);
    return { 4.0f, h - 4.0f - capH, w - 8.0f, capH };
}

juce::uint32 Button::seed() const
{
    const auto h = (juce::uint32) (name + caption).hashCode();
    // Position and the hash of name plus caption are mixed and multiplied; the final | 1u keeps
    // the seed nonzero.
    return ((31u * (juce::uint32) getX() + 7919u * (juce::uint32) getY()) ^ h) * 0x9E3779B1u | 1u;
}

// Everything but the LED depends only on position, name, caption and the
// press, so a button looks the same every time it is drawn.
void Button::paint (juce::Graphics& g)
{
    const auto cap = capArea();
    const float W = cap.getWidth(), H = cap.getHeight(), y0 = cap.getY();
    Draw draw { seed() };
    // The first draw scales the body brightness by 0.975 at u = 0 to 1.025 at u = 1; the second
    // decides the gloss.
    const float u = draw.next();

    // jmax keeps sizes from going negative on a button too small for its margins.
    kv_art::recess (g, { 2.0f, y0 - 2.0f, juce::jmax (W + 4.0f, 0.0f), juce::jmax (H + 4.0f, 0.0f) }, 3.5f, 2.5f);
    g.setColour (juce::Colour (0xff070708));
    g.fillRoundedRectangle ({ 2.5f, y0 - 1.5f, juce::jmax (W + 3.0f, 0.0f), juce::jmax (H + 3.0f, 0.0f) }, 3.5f);

    const auto c = juce::Colour (0xff6b6e72).withMultipliedBrightness (1.0f + (2.0f * u - 1.0f) * 0.025f);
    // A press lowers the body by 0.8 and the caption with it below.
    const float yb = y0 + 1.2f + (pressed ? 0.8f : 0.0f);
    const juce::Rectangle<float> body (5.2f, yb, juce::jmax (W - 2.4f, 0.0f), juce::jmax (H - 2.4f, 0.0f));
    g.setGradientFill ({ pressed ? c.darker (0.2f) : c.brighter (0.18f), 5.2f, yb,
                         pressed ? c.darker (0.45f) : c.darker (0.35f), 5.2f, yb + body.getHeight(), false });
    g.fillRoundedRectangle (body, 2.8f);

    const juce::Rectangle<float> top (7.4f, yb + 2.2f, juce::jmax (body.getWidth() - 4.4f, 0.0f),
                                      juce::jmax (body.getHeight() - 4.4f, 0.0f));
    g.setGradientFill ({ c.darker (0.12f), 0.0f, top.getY(), c.brighter (0.06f), 0.0f, top.getBottom(), false });
    g.fillRoundedRectangle (top, 2.0f);

    g.setColour (juce::Colour (0x30ffffff));
    g.drawLine (7.2f, yb + 0.6f, body.getWidth() + 3.2f, yb + 0.6f, 0.6f);
    g.setColour (juce::Colour (0x70000000));
    g.drawRoundedRectangle (body, 2.8f, 0.6f);

    if (draw.next() > 0.45f)
    {
        const juce::Rectangle<float> gloss (top.getCentreX(), top.getY(), top.getWidth() / 2.0f, 0.45f * top.getHeight());
        g.setGradientFill ({ juce::Colour (0x00ffffff), top.getCentreX(), top.getY(),
                             juce::Colour (0x2cfff4e6), top.getRight(), top.getY() + 2.0f, false });
        g.fillRoundedRectangle (gloss, 2.0f);
    }

    if (caption.isNotEmpty())
    {
        auto font = Fonts::get().heading (caption.length() <= 2 ? 13.0f : 10.0f);
        const float width = font.getStringWidthFloat (caption);
        // Captions wider than the cap less 8 are squeezed, but not below 70%; beyond that drawText
        // may shorten them with an ellipsis.
        if (width > W - 8.0f && width > 0.0f)
            font.setHorizontalScale (juce::jmax (0.7f, (W - 8.0f) / width));
        g.setFont (font);
        g.setColour (juce::Colour (0xff1c1d1f).withAlpha (0.85f));
        g.drawText (caption, cap.translated (0.0f, pressed ? 0.8f : 0.0f), juce::Justification::centred, true);
    }

    if (led)
    {
        // Only paint sets lastLed, which is how a test knows the LED has been drawn.
        lastLed = ledLevel();
        kv_art::led (g, { W / 2.0f + 4.0f, y0 - 12.0f }, 3.4f, juce::Colour (lampRed), lastLed);
    }
}

} // namespace kv_ui
