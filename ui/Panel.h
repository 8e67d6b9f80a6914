#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "Control.h"
#include "Lcd.h"
#include "LcdMenu.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class KvProcessor;
class ParamFace;

namespace kv_ui
{

class Button;
class Dial;
struct FaderGroup;
class Knob;
struct RackButton;
class Slider;

// The panel's printed colours (ARGB).
inline const juce::Colour C_PRINT { 0xffe9e6df }; // legends and marks
inline const juce::Colour C_DIM   { 0xffa4a29c }; // dim legends and the model line
inline const juce::Colour C_RACK  { 0xff2b2c2f }; // rack coat
inline const juce::Colour C_PAL   { 0xff313236 }; // palette coat
inline const juce::Colour C_WG    { 0xffc88a3c }; // WG, PITCH ENV
inline const juce::Colour C_TVF   { 0xffbd7d35 }; // TVF, TVF ENV
inline const juce::Colour C_TVA   { 0xffb2722f }; // TVA, TVA ENV
inline const juce::Colour C_LFO   { 0xffa8692b }; // LFO 1, LFO 2
inline const juce::Colour C_EFX   { 0xff9e6027 }; // EFX
inline const juce::Colour C_COM   { 0xff8a7f72 }; // COMMON

// The drawn front panel in its design space of 2000 x 1100 units: the rack
// (y 0 to 392) above the palette (y 404 to 1100). It owns every control, the
// records the static face is drawn from, the LCD's menu and the 33 ms poll
// that repaints what changed.
class Panel : public juce::Component, public juce::FileDragAndDropTarget
{
public:
    // One printed legend; align 0 left, 1 centred, 2 right about pos.
    struct Text
    {
        juce::Point<float> pos;
        juce::String text;
        float size;
        int align;
        juce::Colour colour;
    };

    // One coloured section header of the palette; its strip is 22 units high.
    struct Section
    {
        juce::String title;
        juce::Rectangle<float> area;
        juce::Colour colour;
    };

    // What a rack button does and what its LED shows (PanelRules.cpp); each
    // takes the button's mode, tone or step.
    enum class RackAction { palette, phone, mode, importSyx, write, selectTone, toneSwitch, page, cursor, value };
    enum class RackLed { none, palette, phone, mode, nameEntry, editedTone, toneSwitch };

    static constexpr int designW = 2000;
    static constexpr int designH = 1100;
    static constexpr int rackH = 392;
    static constexpr int pollMs = 33;
    // The poll rides on the display's refresh, which wakes the window anyway:
    // it runs at the first refresh at most this much before pollMs have passed
    // (every third refresh at 100 Hz, every second at 60 Hz).
    static constexpr int pollEarlyMs = 8;

    explicit Panel (KvProcessor& processor);
    ~Panel() override;

    // Draws the static face, composed for the screen's pixel scale (see
    // PanelFace.cpp); live parts are children painted over it.
    void paint (juce::Graphics&) override;
    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

    // Parameter bindings: a function that names the bound parameter at every use.
    static std::function<int()> fixedParam (int p);
    std::function<int()> toneParam (int k) const;

    // The edited tone: EDIT TONE's real value to the nearest integer, 0..3.
    int tone() const;

    // The host's context menu for parameter p, when the host offers one.
    void showHostMenu (int p);

    // Programs, naming and SysEx import from the panel. The menu lists the
    // factory programs by category, then the user programs; its answer
    // reaches the panel through patchChosen(), which does nothing once the
    // panel is gone.
    void choosePatch();
    juce::PopupMenu patchMenu();
    std::function<void (int)> patchChosen();
    void startWrite();
    void chooseSyx();
    void importSyx (const juce::File& file);

    // The face: the pixel scale it is composed at for a screen of the given
    // physical pixel scale; composing it from the shared coats; refining the
    // coats in the background; and what it shows, drawn in design units.
    static float faceTarget (float physicalScale);
    void composeFace (float s);
    void startUpgrade (float target);
    void paintFace (juce::Graphics& g);

    // One poll: repaints each control, LED and lamp whose shown state changed
    // and returns how many were repainted.
    int poll();

    std::function<void()> onPalette;     // PALETTE pressed; set by the editor
    std::function<void()> onPhone;       // PHONE pressed; set by the remote's owner
    std::function<bool()> phoneRunning;  // lights PHONE; set by the remote's owner
    std::function<void()> onPoll;        // runs first in every poll; set by the editor

    KvProcessor& proc;
    ParamFace& paramFace;
    LcdMenu menu { paramFace, [this] (int steps) { stepProgram (steps); }, [this] { repaintLcd(); } };
    std::unique_ptr<juce::FileChooser> chooser;
    std::unique_ptr<juce::TextEditor> nameEditor;
    const juce::Point<float> light { 1700.0f, 120.0f };
    float faceScale = 0.0f;
    std::thread upgrade;
    std::atomic<bool> cancel { false };
    bool upgrading = false;
    std::vector<std::unique_ptr<juce::Component>> owned;
    std::vector<Control*> controls;
    std::vector<Slider*> sliders;
    std::vector<Knob*> knobs;
    std::vector<Button*> buttons;
    Dial* dial = nullptr;
    Lcd lcd { proc, menu, lcdLinks() };
    std::vector<Text> texts;
    std::vector<Section> sections;
    juce::Image face;
    juce::Image tag;

private:
    // Polls when pollMs (less pollEarlyMs) have passed since the last poll.
    void pollWhenDue();
    juce::VBlankAttachment displayRefresh;
    double lastPollMs = 0.0;

    // The layout in z-order: the rack (PanelRack.cpp), the palette's tone
    // column, its upper and lower rows (PanelLayout.cpp).
    void build();
    void buildRack();
    void addRackButtons (const RackButton* first, const RackButton* last);
    void buildToneColumn();
    void buildUpperRow();
    void buildLowerRow();
    void addGroup (const FaderGroup& group, float top, float headerY);
    void addFaders (const FaderGroup& group, float top);
    void addLfoGroup (const FaderGroup& group, int waveRow, float start, const char* waveName);
    Knob* knob (std::function<int()> binding, const juce::String& name, float x, float y, float d);
    Slider* slider (std::function<int()> binding, const juce::String& name, float x, float top);
    Button* button (const juce::String& name, float x, float y, float w, float h, std::function<void()> action);
    void text (float x, float y, juce::String s, float size, int align, juce::Colour c);
    void addSection (const char* title, juce::Colour colour, float x0, float x1, float y);
    void attachLed (Button* b, std::function<float()> level);
    void addLed (std::function<float()> level, float x, float y);
    ControlLinks controlLinks();

    // The actions and LED rules the layout wires up (PanelRules.cpp). An
    // LED level is 1 for lit and 0 for dark.
    static float lit (bool on);
    static std::function<int()> toneSwitch (int t);
    std::function<void()> rackAction (RackAction action, int arg);
    std::function<float()> rackLed (RackLed led, int arg);
    std::function<float()> noteActivity();
    std::function<void()> toggleParam (std::function<int()> p);
    std::function<float()> paramOn (std::function<int()> p);
    std::function<void()> setEditTone (int t, bool fromSelect);
    std::function<void()> setToneChoice (int row, int step);
    std::function<float()> toneChoiceIs (int row, int step);
    std::function<void()> stepLfoWave (int row);
    std::function<float()> modeIs (int m);
    std::function<float()> editedToneIs (int t);
    std::function<float()> nameEntryBlink();

    // The steps of an LFO's waveform: TRI, SIN, SAW, SQU, TRP, S&H, RND, CHS.
    static constexpr int lfoWaveCount = 8;

    void repaintLcd();
    LcdLinks lcdLinks();
    void stepProgram (int steps);
    bool naming() const;
    void closeNameEntry();
    void writeEnteredName();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Panel)
};

} // namespace kv_ui
