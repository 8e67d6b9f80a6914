// The LCD as the panel's touch surface. On the play screen its zones select
// and switch tones, step the structures, the effect switches and the octave,
// and open the patch menu; on an edit page the title turns the pages and a
// row takes the cursor and is dragged up and down to change its value.
#include "Lcd.h"

#include "LcdMenu.h"
#include "ParamFace.h"
#include "kova_engine.h"

#include <cmath>

namespace kv_ui
{

namespace
{
constexpr float dragUnitsPerStep = 10.0f;     // choices and switches
constexpr float dragUnitsPerRange = 200.0f;   // continuous parameters
constexpr float fineDragUnitsPerRange = 800.0f;
constexpr float wheelAmount = 0.03f;
} // namespace

juce::Point<int> Lcd::dotAt (juce::Point<float> position) const
{
    const float aw = std::max ((float) getWidth() - 20.0f, 0.0f);
    const float ah = std::max ((float) getHeight() - 16.0f, 0.0f);
    if (aw <= 0.0f || ah <= 0.0f)
        return { -1, -1 };    // no dot area, no dot
    return { (int) std::floor ((position.x - 10.0f) / aw * (float) DW),
             (int) std::floor ((position.y - 8.0f) / ah * (float) DH) };
}

void Lcd::setParam (int p, float v)
{
    params.setInGesture (p, v);
    menu.touch (p);
    repaint();
}

void Lcd::mouseMove (const juce::MouseEvent&)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void Lcd::mouseDown (const juce::MouseEvent& e)
{
    dragRow = dragParam = -1;
    const auto dot = dotAt (e.position);
    const bool right = e.mods.isRightButtonDown();
    if (menu.mode == LcdMenu::PLAY)
        touchPlayScreen (dot, right, e.mods.isShiftDown());
    else
        touchEditPage (e, dot, right);
}

void Lcd::touchPlayScreen (juce::Point<int> dot, bool right, bool shift)
{
    const int x = dot.x, y = dot.y;
    if (y >= 33 && y <= 46 && x >= 0 && x < DW)
    {
        const int t = x / 60;
        const int toneSwitch = kv_tone_param_number (t, KV_TP_TONE_SW);
        if (right)
            links.showHostMenu (toneSwitch);
        else if (t == params.editedTone())
            setParam (toneSwitch, params.value (toneSwitch) > 0.5f ? 0.0f : 1.0f);
        else
            setParam (KV_P_EDIT_TONE, (float) t);
        return;
    }
    if (y >= 47 && y <= 55 && x >= 0 && x <= 107)
        return stepParam (x <= 53 ? KV_P_STRUCTURE_AB : KV_P_STRUCTURE_CD, right, shift);
    if (y >= 56 && x >= 0 && x <= 125)
        return stepParam (LCD_FX_P[x / 18].param, right, shift);
    if (y >= 56 && x >= 192)
        return stepParam (KV_P_OCTAVE, right, shift);

    // Everything else is the patch zone.
    if (! right)
        links.choosePatch();
}

// One step on, or back with shift, wrapping at the ends; a switch toggles.
void Lcd::stepParam (int p, bool right, bool shift)
{
    if (right)
        return links.showHostMenu (p);
    const float v = params.value (p);
    if (kv_param (p)->kind == KV_SWITCH)
        return setParam (p, v > 0.5f ? 0.0f : 1.0f);
    const int max = (int) kv_param_max (p);
    int f = (int) std::lroundf (v) + (shift ? -1 : 1);
    if (f > max)
        f = 0;
    else if (f < 0)
        f = max;
    setParam (p, (float) f);
}

void Lcd::touchEditPage (const juce::MouseEvent& e, juce::Point<int> dot, bool right)
{
    if (dot.y <= 10)
    {
        if (! right)
            menu.pageStep (dot.x < DW / 2 ? -1 : +1);
        return;
    }

    const float ah = std::max ((float) getHeight() - 16.0f, 0.0f);
    if (ah <= 0.0f)
        return;
    const float row = (e.position.y - 8.0f) / ah * (float) DH;
    const int r = juce::jlimit (0, 3, (int) std::floor ((row - 11.0f) / 13.0f));
    const auto& items = menu.currentPage().items;
    if (r >= (int) items.size())
        return;
    const auto& item = items[(size_t) r];
    const int q = item.tone ? kv_tone_param_number (params.editedTone(), item.param) : item.param;
    if (item.param < 0 || params.hostParameter (q) == nullptr)
        return;

    menu.cursor[menu.mode] = r;
    if (right)
    {
        repaint();
        return links.showHostMenu (q);
    }
    dragRow = r;
    dragParam = q;
    dragY = e.position.y;
    dragStart = params.value (q);
    params.beginGesture (q);
    repaint();
}

void Lcd::mouseDrag (const juce::MouseEvent& e)
{
    if (dragParam < 0)
        return;
    const float rise = dragY - e.position.y;
    const bool stepped = kv_param (dragParam)->kind >= KV_CHOICE;
    const float v = stepped ? dragStart + (float) std::lroundf (rise / dragUnitsPerStep)
                            : dragStart + rise / (e.mods.isShiftDown() ? fineDragUnitsPerRange : dragUnitsPerRange);
    params.set (dragParam, v);
}

void Lcd::mouseUp (const juce::MouseEvent&)
{
    endDrag();
}

void Lcd::endDrag()
{
    params.endGesture (dragParam);
    dragRow = dragParam = -1;
}

void Lcd::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    const int s = wheel.deltaY > 0.0f ? 1 : (wheel.deltaY < 0.0f ? -1 : 0);
    menu.valueStep (s, wheelAmount * wheel.deltaY);
}

} // namespace kv_ui
