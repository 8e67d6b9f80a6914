#include "ui_test_support.h"

#include "Button.h"
#include "Control.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

namespace ui_test
{

void pump (int ms) { juce_test::pumpFor (ms); }
bool pumpUntil (const std::function<bool()>& done, int ms) { return juce_test::pumpUntil (done, ms); }

void HostView::audioProcessorParameterChanged (juce::AudioProcessor*, int index, float)
{
    ++changes[index];
    order << "c" << index << " ";
}

void HostView::audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index)
{
    ++begins[index];
    order << "b" << index << " ";
}

void HostView::audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index)
{
    ++ends[index];
    order << "e" << index << " ";
}

void HostView::clear()
{
    begins.clear();
    ends.clear();
    changes.clear();
    order.clear();
}

Editor::Editor (float scale, bool palette)
{
    proc.uiScale.store (scale);
    proc.palette.store (palette);
    editor = std::make_unique<KvEditor> (proc);
    editor->setTopLeftPosition (0, 0);
    editor->addToDesktop (0);
    editor->setVisible (true);
    editor->toFront (true);
    pumpUntil ([this] { return editor->isShowing(); }, 5000);
    pump (50);
    proc.addListener (&host);
}

Editor::~Editor()
{
    proc.removeListener (&host);
    editor.reset();
}

juce::Point<float> Editor::at (juce::Point<float> p) const
{
    return editor->getLocalPoint (&editor->panel, p);
}

juce::Point<float> Editor::centreOf (const juce::Component& child) const
{
    return at (child.getBounds().toFloat().getCentre());
}

namespace
{
juce::int64 eventTime = 0;

juce::int64 nextTime()
{
    eventTime = juce::jmax (eventTime + 30, juce::Time::currentTimeMillis());
    return eventTime;
}

// Event times a second apart: the next press is no second click of the last.
void newGesture() { eventTime += 1000; }
} // namespace

void Editor::move (juce::Point<float> p, juce::ModifierKeys mods)
{
    juce::ModifierKeys::currentModifiers = mods;
    editor->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, p, mods,
                                         juce::MouseInputSource::defaultPressure,
                                         juce::MouseInputSource::defaultOrientation, nextTime());
}

void Editor::press (juce::Point<float> p, juce::ModifierKeys mods) { move (p, mods); }

void Editor::release (juce::Point<float> p, juce::ModifierKeys mods) { move (p, mods.withoutMouseButtons()); }

void Editor::drag (juce::Point<float> from, juce::Point<float> to, juce::ModifierKeys mods, int steps)
{
    newGesture();
    move (from, mods.withoutMouseButtons());
    press (from, mods);
    for (int i = 1; i <= steps; ++i)
        move (from + (to - from) * ((float) i / (float) steps), mods);
    release (to, mods);
}

void Editor::click (juce::Point<float> p, juce::ModifierKeys mods)
{
    newGesture();
    move (p, mods.withoutMouseButtons());
    press (p, mods);
    release (p, mods);
}

void Editor::doubleClick (juce::Point<float> p)
{
    newGesture();
    move (p);
    for (int i = 0; i < 2; ++i)
    {
        press (p, juce::ModifierKeys::leftButtonModifier);
        release (p);
    }
}

void Editor::wheel (juce::Point<float> p, float deltaY)
{
    move (p);
    juce::MouseWheelDetails details { 0.0f, deltaY, false, false, false };
    editor->getPeer()->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, p, nextTime(), details);
}

void Editor::dragControl (const juce::Component& control, float dy, juce::ModifierKeys extra)
{
    const auto from = control.getBounds().toFloat().getCentre();
    drag (at (from), at (from.translated (0.0f, dy)), extra.withFlags (juce::ModifierKeys::leftButtonModifier));
}

kv_ui::Control& Editor::control (int p)
{
    for (auto* c : panel().controls)
        if (c->binding() == p)
            return *c;
    ADD_FAILURE() << "no knob or fader is bound to parameter " << p;
    return *panel().controls.front();
}

kv_ui::Button& Editor::button (const juce::String& name)
{
    for (auto* b : panel().buttons)
        if (b->name == name)
            return *b;
    ADD_FAILURE() << "no button named " << name;
    return *panel().buttons.front();
}

juce::File saveArtefact (const juce::Image& image, const juce::String& name)
{
    const auto dir = juce::File (UI_ARTEFACT_DIR);
    dir.createDirectory();
    const auto file = dir.getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (image, out);
    return file;
}

} // namespace ui_test
