#pragma once

#include "Kind.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_data_structures/juce_data_structures.h>
#include <juce_events/juce_events.h>
#include <juce_graphics/juce_graphics.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vrex::remote
{
class Server;

/** The phone remote's model and controller: the catalogue of controls the
    phone can show, the pages they sit on, the JSON documents the phone reads,
    and the switch, settings and link of the server that serves them.

    Everything here runs on the message thread. The server's threads never
    touch this object; they see it only through the documents cached in the
    server. */
class Remote : private juce::Timer
{
public:
    /** One entry of the catalogue. */
    struct Control
    {
        juce::String id;                          // the host parameter id for parameter controls
        juce::String label;
        juce::String group;
        Kind kind = Kind::knob;                   // kind on the built-in pages
        juce::RangedAudioParameter* parameter = nullptr;   // not owned; null for actions
        std::function<float()> get;
        std::function<void (float)> set;
        std::function<juce::String (float)> text;
        std::function<void()> act;
        std::function<bool()> lit;
        juce::StringArray labels;                 // "options" sent for a choice or an X-fader
        float defaultValue = 0.0f;                // normalised
        juce::uint32 gestureMs = 0;               // last phone value while a host gesture is open; 0 = none
        bool extra = false;                       // added by prepare, not by the owner
        std::vector<Kind> kinds;                  // allowed kinds; the first is a new item's
        juce::StringArray options;                // step texts; empty for continuous parameters
    };

    struct Item
    {
        int control = 0;                          // index into controls
        Kind kind = Kind::knob;
        juce::String label;
    };

    struct Page
    {
        juce::String title;
        std::vector<Item> items;
    };

    Remote (juce::String name, juce::Colour accent, juce::AudioProcessor* processor);
    ~Remote() override;

    //==============================================================================
    // The catalogue

    /** Registers the host parameter `id` as a control shown as `kind` on the
        built-in page of `group`. An id that names no parameter only goes to
        `missing`. */
    void addParam (const juce::String& id, const juce::String& label, const juce::String& group, Kind kind);

    /** Registers a command without parameter, shown as a pad. */
    void addAction (const juce::String& id, const juce::String& label, const juce::String& group,
                    std::function<void()> act);

    /** Completes the catalogue once: every other automatable parameter becomes
        an extra control, then the stored layout is read. */
    void prepare();

    int indexOf (const juce::String& id) const;
    Control* find (const juce::String& id);

    /** The normalised value a phone's "set" (or "default") puts into `control`:
        clamped to 0..1 and, for a control with step texts, snapped to the
        parameter's nearest legal value. Nothing for a value that is not a
        number, which must never reach a parameter. */
    static std::optional<float> phoneValue (const Control& control, double value, bool toDefault);

    //==============================================================================
    // Pages and the stored layout

    /** The user's pages, or one built-in page per registered group. */
    std::vector<Page> pages() const;

    /** To be called after anything that changes the pages or the catalogue
        texts: a new layout version, and fresh documents for the server. */
    void layoutChanged();

    /** Validates and normalises a saved layout document; when at least one item
        is valid, applies it and stores it in the settings. */
    bool applyLayout (const juce::String& json);

    //==============================================================================
    // The documents the phone reads (only after prepare)

    juce::String catalogJson() const;
    juce::String stateJson();
    juce::String layoutJson() const;

    //==============================================================================
    // Switching on and off, the settings and the link

    bool setEnabled (bool on);
    bool isRunning() const;
    int phoneCount() const;
    juce::String url() const;
    juce::PropertiesFile& settings();
    /** Changes the settings file under a lock shared by every instance of the
        user: the file is read again first, so what another instance saved
        (a renewed key, a layout) survives, and it is saved at once. */
    void changeSettings (const std::function<void (juce::PropertiesFile&)>& change);
    int basePort() const;
    void renewKey();

    /** Opens the remote's panel in a call-out box pointing at `attachTo`. */
    void showPanel (juce::Component& attachTo);
    void finishSetup();
    void command (const juce::String& action, const juce::String& id, double value);

    //==============================================================================
    std::function<void()> onChange;
    juce::String name;
    juce::Colour accent;
    juce::AudioProcessor* processor = nullptr;
    std::vector<Control> controls;
    juce::StringArray groups;                     // groups of registered controls, in order of first appearance
    juce::StringArray missing;                    // ids given to addParam that named no parameter
    std::function<void (int)> presetStep;
    std::function<juce::String()> presetName;
    std::function<juce::String()> status;
    std::unique_ptr<Server> server;
    std::unique_ptr<juce::PropertiesFile> settingsFile;
    std::vector<Page> custom;                     // empty: the built-in pages
    std::vector<int> shown;                       // control index of every page item, in page order
    bool prepared = false;
    int phones = -1;
    int layoutVersion = 1;
    std::shared_ptr<std::atomic<bool>> alive;

private:
    bool switchOn();
    bool switchOff();
    void timerCallback() override;

    JUCE_DECLARE_NON_COPYABLE (Remote)
};

/** `text` without control characters (line breaks and tabs among them),
    trimmed, cut to `n` characters. */
juce::String cleanText (const juce::String& text, int n);

/** A new six-digit access key. */
juce::String makeKey();
} // namespace vrex::remote
