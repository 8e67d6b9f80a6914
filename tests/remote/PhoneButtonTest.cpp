// The PHONE button of the front panel in a real window: it opens the remote's
// panel, whose QR code a camera reads as the current link, and the panel goes
// with the editor.
#include "Button.h"
#include "QrDecode.h"
#include "RemotePanel.h"
#include "Server.h"
#include "ui_test_support.h"

#include <gtest/gtest.h>

namespace {

// The number of screenshot attempts; each costs at least 250 ms of message pumping plus the
// capture.
constexpr int decodeTries = 20;

// Searches only the editor's direct children and returns the first CallOutBox, or nullptr if there
// is none.
juce::CallOutBox* openBox (KvEditor& editor)
{
    for (int i = 0; i < editor.getNumChildComponents(); ++i)
        if (auto* box = dynamic_cast<juce::CallOutBox*> (editor.getChildComponent (i)))
            return box;
    return nullptr;
}

// The QR code on the screen as a camera reads it, once it shows `expected`
// (the panel refreshes its code every 500 ms); the last screenshot is kept.
juce::String codeOnScreen (const juce::String& expected)
{
    // Each attempt deletes the old screenshot first, so a failed capture decodes as empty instead
    // of rereading an earlier image. ImageMagick's import grabs the whole root window. The loop
    // stops once the decoded text matches or the attempts run out, and it returns the last reading
    // so a failed EXPECT shows what the camera saw.
    const auto shot = juce::File (REMOTE_ARTEFACT_DIR).getChildFile ("phone-panel-on-screen.png");
    shot.getParentDirectory().createDirectory();
    juce::String read;
    for (int i = 0; i < decodeTries && read != expected; ++i)
    {
        ui_test::pump (250);
        shot.deleteFile();
        juce::ChildProcess import;
        if (import.start (juce::StringArray { "import", "-window", "root", shot.getFullPathName() }))
            import.waitForProcessToFinish (30000);
        read = decodeQrFile (shot);
    }
    return read;
}

class PhoneButton : public ::testing::Test
{
protected:
    // Keeps the server on loopback for every test in the suite.
    static void SetUpTestSuite() { vrex::remote::Server::setListenAddress ("127.0.0.1"); }
    // Removes state saved by earlier runs; RemoteRestart shows that whether the remote was left on
    // is kept there.
    void SetUp() override { juce::File ("~/.config/plovanikt").deleteRecursively(); }
};

TEST_F (PhoneButton, OpensThePanelWhoseCodeReadsAsTheCurrentLinkUntilTheEditorCloses)
{
    ui_test::Editor ed;
    auto& phone = ed.button ("PHONE");
    EXPECT_EQ (phone.ledLevel(), 0.0f);
    ASSERT_TRUE (ed.proc.remote.setEnabled (true));
    EXPECT_EQ (phone.ledLevel(), 1.0f) << "the LED is lit while the server runs";

    ed.click (ed.centreOf (phone));
    ASSERT_TRUE (ui_test::pumpUntil ([&] { return openBox (*ed.editor) != nullptr; }, 5000)) << "PHONE opens a box";
    // SafePointer turns null when its component is deleted, which lets the end of the test observe
    // the box and the panel going away.
    juce::Component::SafePointer<juce::CallOutBox> box (openBox (*ed.editor));
    auto* panel = dynamic_cast<vrex::remote::Panel*> (box->getChildComponent (0));
    ASSERT_NE (panel, nullptr);
    juce::Component::SafePointer<juce::Component> panelAlive (panel);
    EXPECT_TRUE (box->isCurrentlyModal());

    const auto link = ed.proc.remote.url();
    if (link.isEmpty())
        GTEST_SKIP() << "no network address on this machine: no link to show";
    EXPECT_EQ (codeOnScreen (link), link);

    auto& newLink = *dynamic_cast<juce::TextButton*> (panel->findChildWithID ("newLink"));
    ed.click (ed.editor->getLocalPoint (&newLink, newLink.getLocalBounds().getCentre().toFloat()));
    ASSERT_TRUE (ui_test::pumpUntil ([&] { return ed.proc.remote.url() != link; }, 5000)) << "New link renews the key";
    const auto renewed = ed.proc.remote.url();
    // Compares only the text after the last "?k=", which is the key, so the test needs that part
    // to differ and not just the whole link.
    EXPECT_NE (renewed.fromLastOccurrenceOf ("?k=", false, false), link.fromLastOccurrenceOf ("?k=", false, false));
    EXPECT_EQ (codeOnScreen (renewed), renewed);
    EXPECT_TRUE (box != nullptr) << "the box stays open after New link";

    // Deleting the editor has to take the modal box and its panel with it. The pumpUntil result is
    // ignored because the checks below report each part separately.
    ed.editor.reset();
    ui_test::pumpUntil ([&] { return box == nullptr && panelAlive == nullptr; }, 5000);
    EXPECT_EQ (box.getComponent(), nullptr) << "the box goes with the editor";
    EXPECT_EQ (panelAlive.getComponent(), nullptr) << "and the panel with it";
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
}

} // namespace
