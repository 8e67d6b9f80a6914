#pragma once

#include "Panel.h"
#include "UiResources.h"
#include "help/HelpButton.h"
#include "help/Tips.h"
#include "zoom/Driver.h"

#include <juce_audio_processors/juce_audio_processors.h>

class KvProcessor;

// The plug-in's editor: a frame around the drawn panel, scaled as a whole at
// a fixed aspect, with the palette half shown or hidden, zoom tabs over the
// palette's sections, composed tooltips and the help button.
class KvEditor : public juce::AudioProcessorEditor, private juce::ComponentListener
{
public:
    explicit KvEditor (KvProcessor& processor);
    ~KvEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    // Shows or hides the palette half, sizes the window for it and saves the choice.
    void showPalette (bool show);

    // One zoom target per section header of the panel.
    static std::vector<vzoom::Target> zoomTargets (const kv_ui::Panel& panel);

    // The scale a first editor opens at on a screen with this usable area.
    static float defaultScale (const juce::Rectangle<int>* userArea);

    static constexpr float minScale = 0.4f, maxScale = 1.5f;
    static constexpr int minWidth = 800, maxWidth = 3000;

    static const vrex::Tips::Entry kTips[];
    static const int kTipCount;

    KvProcessor& proc;
    juce::SharedResourcePointer<kv_ui::UiResources> resources;
    kv_ui::Panel panel;
    vzoom::Driver zoom;

private:
    void applyPalette (bool show);
    void componentVisibilityChanged (juce::Component& shade) override;
    vrex::Found find (juce::Component& component) const;

    // The title of the palette section whose zoom region holds the panel's
    // point p; empty outside every section.
    juce::String sectionAt (juce::Point<float> p) const;

    bool ready = false;
    bool shownPalette = false;

public:
    vrex::Tips tips;
    vrex::HelpButton help;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KvEditor)
};
