#include "Panel.h"

#include "KvProcessor.h"

namespace kv_ui
{

// The LCD menu: a mode keeps its page and cursor while another is shown.
void Panel::setMode (int m)
{
    mode = (Mode) m;
    lastParam = -1;
    repaintLcd();
}

int Panel::cursorParam() const
{
    if (mode == PLAY)
        return -1;
    const auto& items = currentPage().items;
    if (items.empty())
        return -1;
    const auto& item = items[(size_t) juce::jlimit (0, (int) items.size() - 1, cursor[mode])];
    if (item.param < 0)
        return -1;
    return item.tone ? kv_tone_param_number (tone(), item.param) : item.param;
}

void Panel::valueStep (int steps, float fine)
{
    if (mode != PLAY)
    {
        const int p = cursorParam();
        if (p < 0)
            return;
        const bool choice = kv_param (p)->kind >= KV_CHOICE;
        if (choice && steps == 0)
            return;
        const float v = paramFace.value (p);
        paramFace.setInGesture (p, choice ? v + (float) steps : v + (fine == 0.0f ? (float) steps * 0.01f : fine));
        repaintLcd();
        return;
    }
    if (steps == 0)
        return;
    const int n = proc.getNumPrograms();
    proc.setCurrentProgram ((n + (steps + proc.getCurrentProgram()) % n) % n);
    lastParam = -1;
    repaintLcd();
}

// In play mode the page buttons step through the programs; on the edit pages
// they wrap around at both ends.
void Panel::pageStep (int d)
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
    repaintLcd();
}

// The cursor crosses to the neighbouring page at either end of a page.
void Panel::cursorStep (int d)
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
        repaintLcd();
    }
}

} // namespace kv_ui
