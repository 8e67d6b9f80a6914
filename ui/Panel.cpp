/*
 * Builds the synth's front panel at design size and keeps it in step with the parameters. Builder
 * methods create knobs, sliders, buttons and lamps at design-unit positions, keep ownership in
 * owned and list them by kind; texts and sections are only recorded. A vertical-blank attachment
 * calls pollWhenDue, which runs poll no sooner than pollMs less pollEarlyMs after the last one.
 * poll repaints only controls whose bound parameter or value changed, buttons and lamps whose
 * level moved more than 0.02, and the LCD when it asks.
 */
#include "Panel.h"

#include "Button.h"
#include "Dial.h"
#include "Knob.h"
#include "KvProcessor.h"
#include "LedC.h"
#include "Slider.h"

#include <BinaryData.h>

#include <cmath>

namespace kv_ui
{

Panel::Panel (KvProcessor& processor) : proc (processor), paramFace (processor.paramFace)
{
    setSize (designW, designH);
    build();
    // Every panel shares the one decoded picture while the image cache keeps it.
    tag = juce::ImageCache::getFromMemory (BinaryData::plovanikttag_png, BinaryData::plovanikttag_pngSize);
    displayRefresh = juce::VBlankAttachment (this, [this] { pollWhenDue(); });
}

Panel::~Panel()
{
    // Detached first, so no refresh callback polls a panel being torn down before the upgrade
    // thread is joined.
    displayRefresh = {};
    cancel.exchange (true);
    if (upgrade.joinable())
        upgrade.join();
}

std::function<int()> Panel::fixedParam (int p)
{
    return [p] { return p; };
}

std::function<int()> Panel::toneParam (int k) const
{
    // Evaluated on each call, so the control follows a change of the edited tone.
    return [this, k] { return paramFace.editedToneParam (k); };
}

int Panel::tone() const
{
    return paramFace.editedTone();
}

// Shows the host's own menu for parameter p at the mouse; without a host parameter, an enclosing
// editor, a host context or a menu it does nothing.
void Panel::showHostMenu (int p)
{
    auto* parameter = paramFace.hostParameter (p);
    if (parameter == nullptr)
        return;
    auto* editor = findParentComponentOfClass<juce::AudioProcessorEditor>();
    if (editor == nullptr)
        return;
    auto* context = editor->getHostContext();
    if (context == nullptr)
        return;
    if (auto menu = context->getContextMenuForParameter (parameter))
        menu->showNativeMenu (editor->getMouseXYRelative());
}

void Panel::pollWhenDue()
{
    const double now = juce::Time::getMillisecondCounterHiRes();
    // The early margin lets a refresh arriving slightly before a full pollMs still poll instead of
    // waiting a whole frame.
    if (now - lastPollMs < pollMs - pollEarlyMs)
        return;
    lastPollMs = now;
    poll();
}

int Panel::poll()
{
    if (onPoll)
        onPoll();
    int repainted = 0;
    for (auto* c : controls)
    {
        const int p = c->binding();
        const float v = paramFace.value (p);
        // Comparing the binding too repaints a tone-bound control when the edited tone changes,
        // even if both tones hold the same value.
        if (v == c->last && p == c->lastIndex)
            continue;
        c->last = v;
        c->lastIndex = p;
        c->repaint();
        ++repainted;
    }
    for (auto* b : buttons)
    {
        if (b->led && std::abs (b->ledLevel() - b->lastLed) > 0.02f)
        {
            b->repaint();
            ++repainted;
        }
    }
    for (auto& child : owned)
    {
        // Lamps are found among the owned children; their level is clamped before the comparison,
        // so out-of-range levels do not repaint every poll.
        if (auto* lamp = dynamic_cast<LedC*> (child.get()))
        {
            const float v = juce::jlimit (0.0f, 1.0f, lamp->level());
            if (std::abs (v - lamp->last) > 0.02f)
            {
                lamp->last = v;
                lamp->repaint();
                ++repainted;
            }
        }
    }
    if (lcd.refresh())
    {
        lcd.repaint();
        ++repainted;
    }
    return repainted;
}

void Panel::repaintLcd()
{
    lcd.repaint();
}

LcdLinks Panel::lcdLinks()
{
    return { [this] { choosePatch(); }, [this] (int p) { showHostMenu (p); }, [this] { return naming(); }, light.x };
}

// Whole steps through the programs, wrapping at both ends.
void Panel::stepProgram (int steps)
{
    const int n = proc.getNumPrograms();
    // With n = 128, stepping -1 from 0 gives (128 + -1) % 128 = 127; the outer modulo handles
    // C++'s negative remainders.
    proc.setCurrentProgram ((n + (steps + proc.getCurrentProgram()) % n) % n);
}

ControlLinks Panel::controlLinks()
{
    return { paramFace, [this] (int p) { menu.touch (p); }, [this] (int p) { showHostMenu (p); } };
}

// ---- builders: every position in design units, the centre of the control

Knob* Panel::knob (std::function<int()> binding, const juce::String& name, float x, float y, float d)
{
    auto k = std::make_unique<Knob> (controlLinks(), std::move (binding), name, d);
    auto* raw = k.get();
    // The square is 16 units wider than the diameter and centred on x, y: d = 40 gives a 56-unit
    // square from x - 28.
    const float side = d + 16.0f;
    raw->setBounds ((int) std::lroundf (x - side / 2.0f), (int) std::lroundf (y - side / 2.0f), (int) side, (int) side);
    addAndMakeVisible (raw);
    owned.push_back (std::move (k));
    knobs.push_back (raw);
    controls.push_back (raw);
    return raw;
}

Slider* Panel::slider (std::function<int()> binding, const juce::String& name, float x, float top)
{
    auto s = std::make_unique<Slider> (controlLinks(), std::move (binding), name);
    auto* raw = s.get();
    // 60 units wide centred on x and 252 tall from top; the name is printed 10 units above.
    raw->setBounds ((int) x - 30, (int) top, 60, 252);
    addAndMakeVisible (raw);
    owned.push_back (std::move (s));
    sliders.push_back (raw);
    controls.push_back (raw);
    text (x, top - 10.0f, name, 10.5f, 1, C_PRINT);
    return raw;
}

Button* Panel::button (const juce::String& name, float x, float y, float w, float h, std::function<void()> action)
{
    auto b = std::make_unique<Button> (name, std::move (action), [this] (int p) { showHostMenu (p); });
    auto* raw = b.get();
    // 4 units of padding on every side of the w by h face.
    raw->setBounds ((int) (x - w / 2.0f - 4.0f), (int) (y - h / 2.0f - 4.0f), (int) w + 8, (int) h + 8);
    addAndMakeVisible (raw);
    owned.push_back (std::move (b));
    buttons.push_back (raw);
    return raw;
}

void Panel::text (float x, float y, juce::String s, float size, int align, juce::Colour c)
{
    texts.push_back ({ { x, y }, std::move (s), size, align, c });
}

void Panel::addSection (const char* title, juce::Colour colour, float x0, float x1, float y)
{
    sections.push_back ({ title, { x0, y, x1 - x0, 22.0f }, colour });
}

void Panel::attachLed (Button* b, std::function<float()> level)
{
    b->led = std::move (level);
    const auto r = b->getBounds();
    // The LED strip is added above: the top moves up by ledStrip and the height grows by the same,
    // keeping the bottom edge.
    b->setBounds (r.getX(), r.getY() - (int) Button::ledStrip, r.getWidth(), juce::jmax (0, r.getHeight() + (int) Button::ledStrip));
}

void Panel::addLed (std::function<float()> level, float x, float y)
{
    auto lamp = std::make_unique<LedC> (std::move (level));
    // A 24-unit square centred on x, y.
    lamp->setBounds ((int) (x - 12.0f), (int) (y - 12.0f), 24, 24);
    addAndMakeVisible (lamp.get());
    owned.push_back (std::move (lamp));
}

} // namespace kv_ui
