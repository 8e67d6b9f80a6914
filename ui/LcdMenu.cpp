#include "LcdMenu.h"

#include "ParamFace.h"
#include "kova_engine.h"

namespace kv_ui
{

LcdMenu::LcdMenu (ParamFace& paramFace, std::function<void (int)> stepProgramToUse, std::function<void()> changedToUse)
    : params (paramFace), stepProgram (std::move (stepProgramToUse)), changed (std::move (changedToUse))
{
}

void LcdMenu::setMode (int m)
{
    mode = (Mode) m;
    lastParam = -1;
    changed();
}

int LcdMenu::cursorParam() const
{
    if (mode == PLAY)
        return -1;
    const auto& items = currentPage().items;
    if (items.empty())
        return -1;
    const auto& item = items[(size_t) juce::jlimit (0, (int) items.size() - 1, cursor[mode])];
    if (item.param < 0)
        return -1;
    return item.tone ? kv_tone_param_number (params.editedTone(), item.param) : item.param;
}

void LcdMenu::valueStep (int steps, float fine)
{
    if (mode != PLAY)
    {
        const int p = cursorParam();
        if (p < 0)
            return;
        const bool choice = kv_param (p)->kind >= KV_CHOICE;
        if (choice && steps == 0)
            return;
        const float v = params.value (p);
        params.setInGesture (p, choice ? v + (float) steps : v + (fine == 0.0f ? (float) steps * 0.01f : fine));
        changed();
        return;
    }
    if (steps == 0)
        return;
    stepProgram (steps);
    lastParam = -1;
    changed();
}

// In play mode the page buttons step through the programs; on the edit pages
// they wrap around at both ends.
void LcdMenu::pageStep (int d)
{
    if (mode == PLAY)
    {
        valueStep (d, 0.0f);
        return;
    }
    const int n = (int) pages (mode).size();
    page[mode] = (n + (d + page[mode]) % n) % n;
    cursor[mode] = 0;
    lastParam = -1;
    changed();
}

// The cursor crosses to the neighbouring page at either end of a page.
void LcdMenu::cursorStep (int d)
{
    if (mode == PLAY || currentPage().items.empty())
        return;
    const int c = cursor[mode] + d;
    if (c < 0)
    {
        pageStep (-1);
        cursor[mode] = (int) currentPage().items.size() - 1;
    }
    else if (c >= (int) currentPage().items.size())
        pageStep (+1);
    else
    {
        cursor[mode] = c;
        lastParam = -1;
        changed();
    }
}

// The row under the cursor already shows its value: touching it keeps the page.
void LcdMenu::touch (int p)
{
    if (mode == PLAY || cursorParam() != p)
    {
        lastParam = p;
        lastTime = juce::Time::getMillisecondCounter();
        changed();
    }
}

void LcdMenu::showMessage (const juce::String& text)
{
    message = text;
    messageTime = juce::Time::getMillisecondCounter();
    changed();
}

} // namespace kv_ui
