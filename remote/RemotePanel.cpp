/*
 * Runs the remote's panel. A 500 ms timer reads the remote into the power button and the QR view.
 * The two buttons switch the remote or renew its key, then refresh at once, and paint draws the
 * title, status and phone count from the same reads. Each of these checks the shared alive flag
 * first, so a panel whose remote is destroyed only fills its background. closeWith ties the panel
 * to another component, and when that component is deleted the enclosing call-out box is hidden
 * and leaves its modal state.
 */
#include "RemotePanel.h"

#include "Remote.h"

namespace vrex::remote
{
namespace
{
const juce::Colour panelBg { 0xff0e1012 };
const juce::Colour panelLine { 0xff262a2f };
const juce::Colour panelText { 0xffe4e8ec };
const juce::Colour panelDim { 0xff8a929a };
const juce::Colour buttonFill { 0xff1a1d21 };

constexpr int margin = 18;
constexpr int headingHeight = 68, titleHeight = 24, descriptionHeight = 38;
constexpr int buttonRowHeight = 34, powerWidth = 150, buttonGap = 10, qrGap = 12;
constexpr int bottomHeight = 96, blockHeight = 92, statusHeight = 20, phonesHeight = 18, hintHeight = 34;
constexpr int refreshMs = 500;

juce::Rectangle<int> innerArea (const juce::Component& c) { return c.getLocalBounds().reduced (margin); }
} // namespace

Panel::Panel (Remote& r, std::shared_ptr<std::atomic<bool>> aliveFlag, juce::Colour accentColour)
    : remote (r), alive (std::move (aliveFlag)), accent (accentColour)
{
    // A click flips the toggle before onClick runs, so switchPower reads the wanted state from it.
    power.setClickingTogglesState (true);
    power.onClick = [this] { switchPower(); };
    newLink.onClick = [this] { renewLink(); };
    for (auto* b : { &power, &newLink })
    {
        b->setColour (juce::TextButton::buttonColourId, buttonFill);
        b->setColour (juce::TextButton::buttonOnColourId, accent);
        b->setColour (juce::TextButton::textColourOffId, panelText);
        b->setColour (juce::TextButton::textColourOnId, juce::Colour (0xff000000));
        b->setColour (juce::ComboBox::outlineColourId, panelLine);
        addAndMakeVisible (*b);
    }
    power.setComponentID ("power");
    newLink.setComponentID ("newLink");
    qr.setComponentID ("qr");
    addAndMakeVisible (qr);
    setSize (width, height);
    // Refreshing before the timer starts means the first paint already shows the remote's state.
    refresh();
    startTimer (refreshMs);
}

Panel::~Panel()
{
    // anchor is a SafePointer, so it is null here if the anchor was deleted first.
    if (anchor != nullptr)
        anchor->removeComponentListener (this);
}

void Panel::refresh()
{
    if (! isAlive())
        return;
    const bool running = remote.isRunning();
    // The toggle follows the remote, so a switch-on that failed puts the button back to off.
    power.setToggleState (running, juce::dontSendNotification);
    const juce::String label = running ? "ON" : "SWITCH ON";
    if (power.getButtonText() != label)
        power.setButtonText (label);
    newLink.setEnabled (true);
    qr.setText (remote.url());
    repaint();
}

void Panel::timerCallback() { refresh(); }

void Panel::switchPower()
{
    if (! isAlive())
        return;
    if (! remote.setEnabled (power.getToggleState()))
        portFailed = true;
    refresh();
}

void Panel::renewLink()
{
    if (! isAlive())
        return;
    remote.renewKey();
    refresh();
}

void Panel::closeWith (juce::Component& newAnchor)
{
    // Only the latest anchor keeps this panel as a listener.
    if (anchor != nullptr)
        anchor->removeComponentListener (this);
    anchor = &newAnchor;
    newAnchor.addComponentListener (this);
}

void Panel::componentBeingDeleted (juce::Component& gone)
{
    gone.removeComponentListener (this);
    // A panel that sits in no call-out box is left as it is.
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
    {
        // Out of the modal stack at once: the box's owner deletes it (and this
        // panel) on the next message.
        box->setVisible (false);
        box->exitModalState (0);
    }
}

int Panel::phones() const { return remote.isRunning() ? remote.phoneCount() : 0; }

juce::String Panel::statusText() const
{
    if (! isAlive())
        return {};
    const bool running = remote.isRunning();
    if (portFailed && ! running)
        return "No free network port - try again";
    if (const auto link = remote.url(); link.isNotEmpty())
        return link.fromFirstOccurrenceOf ("http://", false, false);
    // Running with no link means url() found no address to offer.
    return running ? "No Wi-Fi / network found" : "Off";
}

juce::String Panel::phonesText() const
{
    if (! isAlive())
        return {};
    const int n = phones();
    // Only exactly one phone takes the singular, so zero reads "0 phones connected".
    return n == 1 ? juce::String ("1 phone connected") : juce::String (n) + " phones connected";
}

void Panel::resized()
{
    const auto inner = innerArea (*this);
    auto area = inner;
    area.removeFromTop (headingHeight);
    auto row = area.removeFromTop (buttonRowHeight);
    power.setBounds (row.removeFromLeft (powerWidth));
    row.removeFromLeft (buttonGap);
    newLink.setBounds (row);
    area.removeFromTop (qrGap);
    // At 330 by 470 the inner area runs from y 18 to 452. After the heading, buttons and gap the
    // QR starts at 132 and ends at 452 - 96 = 356, which is 224 pixels tall. The jmax keeps the
    // height from going negative.
    qr.setBounds (area.withBottom (juce::jmax (area.getY(), inner.getBottom() - bottomHeight)));
}

// A panel whose remote is gone covers its buttons and code with its background.
void Panel::paintOverChildren (juce::Graphics& g)
{
    if (! isAlive())
        g.fillAll (panelBg);
}

void Panel::paint (juce::Graphics& g)
{
    g.fillAll (panelBg);
    if (! isAlive())
        return;

    auto area = innerArea (*this);
    // The status lines sit in the bottom 92 pixels of the inner area, clamped to its top if the
    // panel is shorter.
    auto block = area.withTop (juce::jmax (area.getY(), area.getBottom() - blockHeight));

    g.setColour (panelText);
    g.setFont (juce::Font (17.0f, juce::Font::bold));
    g.drawText ("PHONE REMOTE", area.removeFromTop (titleHeight), juce::Justification::centredLeft, true);
    g.setColour (panelDim);
    g.setFont (juce::Font (13.0f, juce::Font::plain));
    g.drawFittedText ("Phone and computer in the same Wi-Fi: scan the code with the camera. Nothing to install.",
                      area.removeFromTop (descriptionHeight), juce::Justification::topLeft, 2);

    const bool running = remote.isRunning();
    g.setColour (running ? panelText : panelDim);
    g.setFont (juce::Font (13.5f, juce::Font::bold));
    g.drawText (statusText(), block.removeFromTop (statusHeight), juce::Justification::centredLeft, true);
    g.setColour (phones() > 0 ? accent : panelDim);
    g.setFont (juce::Font (13.0f, juce::Font::plain));
    g.drawText (phonesText(), block.removeFromTop (phonesHeight), juce::Justification::centredLeft, false);
    g.setColour (panelDim);
    g.setFont (juce::Font (12.0f, juce::Font::plain));
    g.drawFittedText ("The first time, Windows and the phone ask about network access: allow it (private networks).",
                      block.removeFromTop (hintHeight), juce::Justification::topLeft, 2);
}
} // namespace vrex::remote
