#pragma once

#include "QrView.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>

namespace vrex::remote
{
class Remote;

/** The phone remote's panel in the editor's call-out box: the power switch,
    "New link", the link as a QR code and in text, and the number of phones.

    It may outlive its remote (the plug-in closed while the box is open): the
    remote clears the shared alive flag, and from then on the panel touches
    nothing but its own background. (The file is named after the remote: the
    front panel's Panel.h shares the include path.) */
class Panel : public juce::Component, private juce::Timer, private juce::ComponentListener
{
public:
    Panel (Remote& remote, std::shared_ptr<std::atomic<bool>> alive, juce::Colour accent);
    ~Panel() override;

    /** Reads the remote's state into the buttons and the code; every 500 ms. */
    void refresh();

    /** Closes the call-out box this panel sits in as soon as `anchor` is
        deleted, so that closing the editor leaves no box behind. */
    void closeWith (juce::Component& anchor);

    /** The status line and the phone count as paint writes them. */
    juce::String statusText() const;
    juce::String phonesText() const;

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

    static constexpr int width = 330, height = 470;

private:
    void timerCallback() override;
    void componentBeingDeleted (juce::Component&) override;
    bool isAlive() const { return alive->load(); }
    int phones() const;
    void switchPower();
    void renewLink();

    Remote& remote;
    std::shared_ptr<std::atomic<bool>> alive;
    juce::Colour accent;
    juce::TextButton power;
    juce::TextButton newLink { "New link", "Old QR codes stop working" };
    QrView qr;
    bool portFailed = false;
    juce::Component::SafePointer<juce::Component> anchor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Panel)
};
} // namespace vrex::remote
