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

// The edit pages are not laid out yet: no edit page has a parameter under
// its cursor.
int Panel::cursorParam() const { return -1; }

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
        const float v = proc.value (p);
        setWithGesture (p, choice ? v + (float) steps : v + (fine == 0.0f ? (float) steps * 0.01f : fine));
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

void Panel::pageStep (int d)
{
    if (mode == PLAY)
        valueStep (d, 0.0f);
}

void Panel::cursorStep (int) {}

void Panel::startWrite() {}

} // namespace kv_ui
