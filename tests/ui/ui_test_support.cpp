/*
 * Runs the plugin's editor and the standalone program under test control. Editor builds a
 * processor and its editor in a desktop window of their own, waits until the visible LEDs have
 * been painted, and then registers HostView, which counts and logs in order every gesture begin,
 * gesture end and value change. The mouse helpers feed events to the window's peer with timestamps
 * that only move forward, and each click, drag or double click opens with a time gap so it is not
 * joined to the one before. Standalone starts the program with a private HOME holding its
 * settings, finds its window with xwininfo, maps design points to screen pixels, and uses import
 * and xdotool for screenshots and input.
 */
#include "ui_test_support.h"

#include "Button.h"
#include "Control.h"
#include "Lcd.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

namespace ui_test
{

void pump (int ms) { juce_test::pumpFor (ms); }
bool pumpUntil (const std::function<bool()>& done, int ms) { return juce_test::pumpUntil (done, ms); }

void HostView::audioProcessorParameterChanged (juce::AudioProcessor*, int index, float)
{
    // operator[] creates a missing index at zero, so the first event on an index counts 1; a
    // begin, change and end on parameter 12 leave order as "b12 c12 e12 ".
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
    // After this every index reads zero again and order is empty.
    begins.clear();
    ends.clear();
    changes.clear();
    order.clear();
}

Editor::Editor (float scale, bool palette)
{
    // Scale and palette go into the processor before the editor is constructed from it.
    proc.uiScale.store (scale);
    proc.palette.store (palette);
    editor = std::make_unique<KvEditor> (proc);
    editor->setTopLeftPosition (0, 0);
    // The peer this creates is what move() and wheel() hand their events to.
    editor->addToDesktop (0);
    editor->setVisible (true);
    editor->toFront (true);
    // Each button stores the LED level it drew: until the first paint a poll
    // finds every LED in view changed. On a busy machine that paint can take
    // seconds, so wait for it rather than for a time.
    pumpUntil ([this] { return editor->isShowing() && ledsInViewPainted(); }, 60000);
    // Registered only after the first paint, so parameter calls made while the editor was built
    // and painted are not counted.
    proc.addListener (&host);
}

bool Editor::ledsInViewPainted() const
{
    // Buttons scrolled outside the editor's bounds are ignored; a button without an LED never
    // counts, and lastLed stays at its initial -1 until a paint draws the LED.
    const auto view = editor->getLocalBounds();
    for (auto* b : editor->panel.buttons)
        if (b->led && b->lastLed < 0.0f && view.intersects (editor->getLocalArea (&editor->panel, b->getBounds())))
            return false;
    return true;
}

Editor::~Editor()
{
    // host is destroyed before proc, so it must leave proc's listeners before either goes.
    proc.removeListener (&host);
    editor.reset();
}

juce::Point<float> Editor::at (juce::Point<float> p) const
{
    // Takes in whatever offset or transform the panel has within the editor.
    return editor->getLocalPoint (&editor->panel, p);
}

juce::Point<float> Editor::centreOf (const juce::Component& child) const
{
    // The child's bounds are in its parent's coordinates, the panel for the controls and buttons
    // found below.
    return at (child.getBounds().toFloat().getCentre());
}

namespace
{
juce::int64 eventTime = 0;

juce::int64 nextTime()
{
    // Each event comes at least 30 ms after the last and never before the wall clock: last 1000
    // and clock 1010 give 1030; a clock at 2000 gives 2000.
    eventTime = juce::jmax (eventTime + 30, juce::Time::currentTimeMillis());
    return eventTime;
}

// Event times a second apart: the next press is no second click of the last.
void newGesture() { eventTime += 1000; }
} // namespace

void Editor::move (juce::Point<float> p, juce::ModifierKeys mods)
{
    // Code that reads the current modifiers during the event sees the same buttons the event
    // carries.
    juce::ModifierKeys::currentModifiers = mods;
    // The editor is the peer's whole window, so editor coordinates pass to the peer unchanged.
    editor->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, p, mods,
                                         juce::MouseInputSource::defaultPressure,
                                         juce::MouseInputSource::defaultOrientation, nextTime());
}

// A move with a button held after one without it is what the peer reads as a press.
void Editor::press (juce::Point<float> p, juce::ModifierKeys mods) { move (p, mods); }

void Editor::release (juce::Point<float> p, juce::ModifierKeys mods) { move (p, mods.withoutMouseButtons()); }

// The hover without buttons makes the press a change of buttons. Step i lands at i/steps of the
// way, so 8 steps from (0, 0) to (0, 80) pass 10, 20, ... 80 before the release at to.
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
    // The two presses follow 30 ms apart at one point with no gap between, so the second counts as
    // a double click.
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
    // The pointer is moved there first so the wheel goes to the component under it.
    move (p);
    juce::MouseWheelDetails details { 0.0f, deltaY, false, false, false };
    editor->getPeer()->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, p, nextTime(), details);
}

void Editor::dragControl (const juce::Component& control, float dy, juce::ModifierKeys extra)
{
    // from is in panel coordinates and dy in design units; both ends go through at(), and the left
    // button is always added to extra.
    const auto from = control.getBounds().toFloat().getCentre();
    drag (at (from), at (from.translated (0.0f, dy)), extra.withFlags (juce::ModifierKeys::leftButtonModifier));
}

kv_ui::Control& Editor::control (int p)
{
    // binding() is asked now, so which control matches depends on the panel's current state.
    for (auto* c : panel().controls)
        if (c->binding() == p)
            return *c;
    // A miss records a failure without stopping the test and returns the first control so the
    // caller still gets a reference.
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
    // FileOutputStream writes after an existing file's content, so an older picture is deleted
    // first.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (image, out);
    return file;
}

juce::String run (const juce::StringArray& command)
{
    juce::ChildProcess child;
    // A command that cannot start gives an empty string, the same as one that prints nothing.
    if (! child.start (command))
        return {};
    auto out = child.readAllProcessOutput();
    child.waitForProcessToFinish (30000);
    return out;
}

juce::Rectangle<int> windowFrame (const juce::String& title)
{
    // Only the first line naming the window with exactly this title is used.
    const auto tree = juce::StringArray::fromLines (run ({ "xwininfo", "-root", "-tree" }));
    for (const auto& line : tree)
    {
        const auto named = "\"" + title + "\": (";
        if (! line.contains (named))
            continue;
        // ... "KOVA": ("KOVA" "KOVA")  2000x1130+10+20  +10+20
        const auto geometry = line.fromFirstOccurrenceOf (named, false, false).fromFirstOccurrenceOf (")", false, false)
                                  .trim().upToFirstOccurrenceOf (" ", false, false);
        const auto size = geometry.upToFirstOccurrenceOf ("+", false, false);
        const auto absolute = line.fromLastOccurrenceOf ("  ", false, false).trim();
        return { absolute.fromFirstOccurrenceOf ("+", false, false).upToFirstOccurrenceOf ("+", false, false).getIntValue(),
                 absolute.fromLastOccurrenceOf ("+", false, false).getIntValue(),
                 size.upToFirstOccurrenceOf ("x", false, false).getIntValue(),
                 size.fromFirstOccurrenceOf ("x", false, false).getIntValue() };
    }
    // An empty rectangle is what findWindow() reads as not found.
    return {};
}

Standalone::Standalone (float scaleToUse, bool paletteShown, const juce::String& prefix)
    : scale (scaleToUse), palette (paletteShown)
{
    home.getChildFile ("Documents/KOVA").createDirectory();
    home.getChildFile ("Documents/KOVA/settings.xml")
        .replaceWithText ("<?xml version=\"1.0\"?>\n<RXDANOSETTINGS uiScale=\"" + juce::String (scale)
                          + "\" palette=\"" + (palette ? "1" : "0") + "\"/>\n");
    // $0 is the program path, and exec replaces the shell with it after prefix has run, so kill()
    // reaches the program itself; flags 0 leave its output uncaptured.
    program.start (juce::StringArray { "env", "HOME=" + home.getFullPathName(), "sh", "-c",
                                       prefix + " exec \"$0\"", KOVA_STANDALONE },
                   0);
    // The window is mapped small first, then sized for the editor.
    const int editorW = juce::roundToInt ((float) kv_ui::Panel::designW * scale);
    pumpUntil ([this, editorW] { return findWindow() && frame.getWidth() >= editorW; }, 60000);
}

Standalone::~Standalone() { program.kill(); }

bool Standalone::findWindow()
{
    // A failed look-up keeps the frame last found.
    const auto found = windowFrame ("KOVA");
    if (! found.isEmpty())
        frame = found;
    return ! found.isEmpty();
}

juce::Point<int> Standalone::onScreen (juce::Point<float> p) const
{
    const int editorW = juce::roundToInt ((float) kv_ui::Panel::designW * scale);
    const int editorH = juce::roundToInt ((float) (palette ? kv_ui::Panel::designH : kv_ui::Panel::rackH) * scale);
    // The horizontal slack is split evenly: an editor 2000 wide in a frame 2004 wide leaves a
    // border of 2 on each side.
    const int border = (frame.getWidth() - editorW) / 2;
    return { frame.getX() + border + juce::roundToInt (p.x * scale),
             frame.getBottom() - border - editorH + juce::roundToInt (p.y * scale) };
}

juce::Image Standalone::screenshot (const juce::String& name, const std::function<bool (const juce::Image&)>& ready)
{
    const auto file = juce::File (UI_ARTEFACT_DIR).getChildFile (name + ".png");
    file.getParentDirectory().createDirectory();
    juce::Image shot;
    pumpUntil ([&] {
        // Each try first runs the message loop half a second, then reads the frame before and
        // after capturing the whole screen.
        pump (500);
        findWindow();
        const auto before = frame;
        run ({ "import", "-window", "root", file.getFullPathName() });
        shot = juce::ImageFileFormat::loadFrom (file);
        // A window that moved or grew while the picture was taken shows
        // nothing where its frame says.
        const bool still = findWindow() && frame == before;
        return shot.isValid() && still && (ready == nullptr || ready (shot));
    }, 60000);
    // After 60 s without success this is the last capture, which may not be a valid image.
    return shot;
}

int Standalone::lcdDotsDiffering (const juce::Image& shot, const kv_ui::Lcd& expected, int from, int to) const
{
    // The dots fill the LCD inside a margin of 10 by 8 units.
    const auto lcd = expected.getBoundsInParent().toFloat();
    // 240 by 64 dots share the LCD's area less the margins.
    const float dotW = (lcd.getWidth() - 20.0f) / 240.0f, dotH = (lcd.getHeight() - 16.0f) / 64.0f;
    int wrong = 0;
    for (int y = from; y < to; ++y)
        for (int x = 0; x < 240; ++x)
        {
            // Each dot is sampled at 0.4 of its cell across and down.
            const auto at = onScreen ({ lcd.getX() + 10.0f + ((float) x + 0.4f) * dotW, lcd.getY() + 8.0f + ((float) y + 0.4f) * dotH });
            // A pixel darker than 0.35 brightness counts as a lit dot, compared with the row-major
            // dots array at y * 240 + x.
            const bool dark = shot.getPixelAt (at.x, at.y).getBrightness() < 0.35f;
            wrong += dark != (expected.dots[y * 240 + x] != 0) ? 1 : 0;
        }
    return wrong;
}

void Standalone::click (juce::Point<float> p)
{
    // The frame is read again first since the window may have moved.
    findWindow();
    const auto at = onScreen (p);
    run ({ "xdotool", "mousemove", juce::String (at.x), juce::String (at.y), "click", "1" });
}

void Standalone::type (const juce::String& text)
{
    // 30 ms pass between keystrokes.
    run ({ "xdotool", "type", "--delay", "30", text });
}

void Standalone::key (const juce::String& name)
{
    run ({ "xdotool", "key", name });
}

} // namespace ui_test
