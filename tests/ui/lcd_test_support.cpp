/*
 * Test helpers for the LCD. PanelRig builds a processor and a Panel, and points the LCD's clock at
 * the rig's own now, so tests move time and refresh at chosen moments. readText decodes text cells
 * by sampling dots and matching the five columns against F57. litDots counts lit dots in an
 * inclusive rectangle. mouseAt and dotCentre give events and component coordinates for input
 * tests.
 */
#include "lcd_test_support.h"

#include "F57.h"

namespace lcd_test
{

PanelRig::PanelRig() : panel (std::make_unique<kv_ui::Panel> (proc))
{
    // The clock reads now on each call, so refreshAt only has to set now.
    lcd().clock = [this] { return now; };
}

bool PanelRig::refreshAt (juce::uint32 at)
{
    now = at;
    return lcd().refresh();
}

juce::MouseEvent mouseAt (juce::Component& target, juce::Point<float> position, juce::ModifierKeys mods)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(), position, mods,
             0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &target, &target, now, position, now, 1, false };
}

juce::Point<float> dotCentre (const kv_ui::Lcd& lcd, int x, int y)
{
    // The dot area is inset by 10 pixels left and right and 8 pixels top and bottom. Each dot maps
    // to its centre within that area.
    const float aw = (float) lcd.getWidth() - 20.0f, ah = (float) lcd.getHeight() - 16.0f;
    return { 10.0f + ((float) x + 0.5f) * aw / (float) kv_ui::Lcd::DW,
             8.0f + ((float) y + 0.5f) * ah / (float) kv_ui::Lcd::DH };
}

namespace
{
bool dot (const kv_ui::Lcd& lcd, int x, int y)
{
    // Dots off the display read as off, so readers and counts can overlap the edges.
    return x >= 0 && x < kv_ui::Lcd::DW && y >= 0 && y < kv_ui::Lcd::DH
        && lcd.dots[y * kv_ui::Lcd::DW + x] != 0;
}

juce::juce_wchar readCell (const kv_ui::Lcd& lcd, int left, int top, bool inverse, int size)
{
    uint8_t columns[5] = {};
    for (int c = 0; c < 5; ++c)
        for (int k = 0; k < 8; ++k)
            if (dot (lcd, left + size * c, top + size * k) != inverse)
                columns[c] = (uint8_t) (columns[c] | (1 << k));
    for (int g = 0; g < 95; ++g)
        if (std::equal (columns, columns + 5, kv_ui::F57[g]))
            return (juce::juce_wchar) (32 + g);
    // Returns '#' when no glyph of the font matches the columns.
    return '#';
}
} // namespace

juce::String readText (const kv_ui::Lcd& lcd, int x, int y, int count, bool inverse, int size)
{
    juce::String s;
    for (int i = 0; i < count; ++i)
        s += juce::String::charToString (readCell (lcd, x + 6 * size * i, y, inverse, size));
    return s;
}

juce::String readRight (const kv_ui::Lcd& lcd, int y, int count, bool inverse)
{
    return readText (lcd, kv_ui::Lcd::DW - 1 - 6 * count, y, count, inverse);
}

// Both corners are included, so (0, 31, DW - 1, 31) counts one full row.
int litDots (const kv_ui::Lcd& lcd, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            n += dot (lcd, x, y) ? 1 : 0;
    return n;
}

} // namespace lcd_test
