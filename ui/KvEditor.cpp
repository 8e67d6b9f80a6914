#include "KvEditor.h"

#include "Button.h"
#include "Control.h"
#include "KvProcessor.h"

#include <cmath>

namespace
{
// The ? stands in the rack between PHONE and PLAY, (372, 364) in design
// units: clear of both buttons' clicks even at the smallest scale, where its
// 16-pixel least side spans 40 units.
constexpr float helpX = 0.186f, helpY = -0.182f, helpSize = 0.012f;

// Clamp to the scales a window may have; also mends a scale from an old state.
float clampScale (float s) { return juce::jlimit (KvEditor::minScale, KvEditor::maxScale, s); }
} // namespace

KvEditor::KvEditor (KvProcessor& p)
    : juce::AudioProcessorEditor (p),
      proc (p),
      panel (p),
      zoom (*this, panel, (float) kv_ui::Panel::designW, (float) kv_ui::Panel::designH,
            juce::Colour (0xffe8e8e4), juce::Colour (0xffff2f1f), nullptr),
      tips (this, {}, kTips, kTipCount),
      help ("rx-dano")
{
    float s = proc.uiScale.load();
    if (s <= 0.0f)
    {
        const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
        s = display != nullptr ? defaultScale (&display->userArea) : defaultScale (nullptr);
    }
    proc.uiScale.store (clampScale (s));

    addAndMakeVisible (panel);
    setResizable (true, true);
    panel.onPalette = [this] { showPalette (! proc.palette.load()); };
    panel.phoneRunning = [this] { return proc.remote.isRunning(); };
    panel.onPhone = [this] {
        for (auto* b : panel.buttons)
            if (b->name == "PHONE")
                proc.remote.showPanel (*b);
    };
    // A loaded state may flip the palette switch: the shown half follows it.
    panel.onPoll = [this] {
        if (proc.palette.load() != shownPalette)
            applyPalette (proc.palette.load());
    };
    showPalette (proc.palette.load());
    addAndMakeVisible (help);
    help.place (helpX, helpY, helpSize);
    zoom.getShade().addComponentListener (this);
    tips.finder = [this] (juce::Component& c, juce::Point<int>) { return find (c); };
}

KvEditor::~KvEditor()
{
    zoom.getShade().removeComponentListener (this);
    panel.onPalette = nullptr;
    panel.onPhone = nullptr;
    panel.phoneRunning = nullptr;
    panel.onPoll = nullptr;
    KvProcessor::saveScale (proc.uiScale.load());
}

// The ? belongs to the rack: over a zoomed section it would cover a control
// of it, so it stands aside while the shade is up.
void KvEditor::componentVisibilityChanged (juce::Component& shade)
{
    help.setVisible (! shade.isVisible());
}

float KvEditor::defaultScale (const juce::Rectangle<int>* userArea)
{
    if (userArea == nullptr)
        return 0.62f;
    const float s = juce::jmin (0.85f * (float) userArea->getHeight() / (float) kv_ui::Panel::designH,
                                0.9f * (float) userArea->getWidth() / (float) kv_ui::Panel::designW);
    return clampScale (s);
}

void KvEditor::paint (juce::Graphics& g) { g.fillAll (juce::Colour (0xff0a0a0b)); }

void KvEditor::resized()
{
    help.place (helpX, helpY, helpSize);
    zoom.layout();
    if (ready)
        proc.uiScale.store ((float) getWidth() / (float) kv_ui::Panel::designW);
}

void KvEditor::showPalette (bool show)
{
    applyPalette (show);
    KvProcessor::savePalette (show);
}

void KvEditor::applyPalette (bool show)
{
    proc.palette.store (show);
    shownPalette = show;
    const float s = clampScale (proc.uiScale.load());
    const int h = show ? kv_ui::Panel::designH : kv_ui::Panel::rackH;
    const double aspect = (double) kv_ui::Panel::designW / h;
    ready = false;
    zoom.reset ((float) kv_ui::Panel::designW, (float) h);
    zoom.setTargets (show ? zoomTargets (panel) : std::vector<vzoom::Target>());
    getConstrainer()->setFixedAspectRatio (aspect);
    setResizeLimits (minWidth, (int) (minWidth / aspect), maxWidth, (int) (maxWidth / aspect));
    ready = true;
    setSize ((int) std::lroundf ((float) kv_ui::Panel::designW * s), (int) std::lroundf ((float) h * s));
    resized();
}

std::vector<vzoom::Target> KvEditor::zoomTargets (const kv_ui::Panel& panel)
{
    constexpr float upperRowBottom = 760.0f, lowerRowBottom = 1094.0f;
    std::vector<vzoom::Target> targets;
    for (const auto& s : panel.sections)
    {
        const auto& r = s.area;
        const float bottom = r.getY() < 700.0f ? upperRowBottom : lowerRowBottom;
        targets.push_back ({ { r.getX() - 4.0f, r.getY() - 4.0f, r.getWidth() + 8.0f, bottom - r.getY() }, r });
    }
    return targets;
}

// Knobs, faders and buttons are titled by their name, in a palette section
// after the section's title ("TVF LFO", "TVA ENV T1"): the tip table's rows
// are keyed so, and the names alone repeat from section to section. Only
// knobs and faders name their parameter: a button's parameter name would
// explain it by the wrong row (LFO 1 WAVE by the WG's WAVEFORM).
vrex::Found KvEditor::find (juce::Component& component) const
{
    vrex::Found found;
    juce::String name;
    if (auto* control = dynamic_cast<kv_ui::Control*> (&component))
    {
        const int p = control->binding();
        found.parameter = proc.paramFace.hostParameter (p);
        name = control->name;
    }
    else if (auto* button = dynamic_cast<kv_ui::Button*> (&component))
        name = button->name;
    else
        return found;

    const auto section = sectionAt (component.getBounds().toFloat().getCentre());
    found.label = section.isEmpty() || name.startsWith (section + " ") ? name : section + " " + name;
    return found;
}

juce::String KvEditor::sectionAt (juce::Point<float> p) const
{
    const auto targets = zoomTargets (panel);
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i].area.getUnion (targets[i].tab).contains (p))
            return panel.sections[i].title;
    return {};
}
