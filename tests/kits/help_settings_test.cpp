// The help settings file and the help button's menu choices and placement.
// HOME points at a folder of this test's own (set by the test's environment).
#include "help/HelpButton.h"
#include "help/HelpSettings.h"
#include "kit_test_support.h"

#include <gtest/gtest.h>

namespace
{

juce::File settingsFile()
{
    return juce::File (juce::SystemStats::getEnvironmentVariable ("HOME", {}))
        .getChildFile ("plovanikt")
        .getChildFile ("help.settings");
}

// What another process reading the file would see.
bool tooltipsOnDisk()
{
    juce::PropertiesFile second (vrex::HelpSettings::options());
    return second.getBoolValue ("tooltips", true);
}

struct HelpSettingsFile : ::testing::Test
{

    HelpSettingsFile()
    {
        // Each test starts as on a machine that never had the file, also when
        // the tests share one process and with it the one settings object.
        auto& shared = vrex::HelpSettings::file();
        shared.clear();
        shared.saveIfNeeded();
        settingsFile().getParentDirectory().deleteRecursively();
    }
};

TEST_F (HelpSettingsFile, LivesInTheMakersFolderUnderHome)
{
    EXPECT_EQ (vrex::HelpSettings::options().getDefaultFile(), settingsFile());
    EXPECT_TRUE (settingsFile().getFullPathName().endsWith ("/plovanikt/help.settings"))
        << settingsFile().getFullPathName();
}

TEST_F (HelpSettingsFile, TheTooltipsChoiceIsWrittenAtOnceAndReadBackByASecondReader)
{
    ASSERT_FALSE (settingsFile().exists());
    EXPECT_TRUE (vrex::HelpSettings::tooltipsOn()) << "no file: tooltips are on";

    vrex::HelpButton::act (2, "rx-dano", {});
    ASSERT_TRUE (settingsFile().existsAsFile()) << "the switch is saved at once, not 3 s later";
    EXPECT_FALSE (vrex::HelpSettings::tooltipsOn());
    EXPECT_FALSE (tooltipsOnDisk()) << "a second reader sees tooltips off";

    const auto xml = juce::parseXML (settingsFile());
    ASSERT_NE (xml, nullptr) << "the file is XML";
    EXPECT_NE (xml->getChildByAttribute ("name", "tooltips"), nullptr) << xml->toString();

    vrex::HelpButton::act (2, "rx-dano", {});
    EXPECT_TRUE (vrex::HelpSettings::tooltipsOn());
    EXPECT_TRUE (tooltipsOnDisk()) << "toggled back on";
}

TEST_F (HelpSettingsFile, TheManualOpensAtItsPageAndADismissedMenuDoesNothing)
{
    juce::StringArray opened;
    const vrex::HelpButton::Launcher record = [&opened] (const juce::URL& url) { opened.add (url.toString (true)); };

    vrex::HelpButton::act (0, "rx-dano", record);
    EXPECT_TRUE (opened.isEmpty());
    EXPECT_FALSE (settingsFile().exists()) << "a dismissed menu writes nothing";

    vrex::HelpButton::act (1, "rx-dano", record);
    ASSERT_EQ (opened.size(), 1);
    EXPECT_TRUE (opened[0].startsWith ("https://")) << opened[0];
    EXPECT_EQ (juce::URL (opened[0]).getSubPath(), "manuals/rx-dano/") << opened[0];
    EXPECT_FALSE (settingsFile().exists()) << "opening the manual leaves the settings alone";
}

TEST (HelpButtonPlace, SideAndCentreFollowTheParentsWidth)
{
    struct Case
    {
        int parentW, parentH;
        float x, y, size;
        juce::Rectangle<int> expected;
    };
    const Case cases[] = {
        { 1000, 550, 0.195f, -0.181f, 0.012f, { 187, 173, 16, 16 } }, // narrow: at least 16 pixels
        { 2000, 1100, 0.195f, -0.181f, 0.012f, { 378, 350, 24, 24 } }, // negative y counts in widths
        { 400, 300, 0.5f, 0.5f, 0.05f, { 190, 140, 20, 20 } },        // positive y counts in heights
        { 333, 200, 0.5f, 0.25f, 0.05f, { 158, 42, 17, 17 } },        // each number rounded on its own
    };
    for (const auto& c : cases)
    {
        juce::Component parent;
        vrex::HelpButton button ("rx-dano");
        parent.setSize (c.parentW, c.parentH);
        parent.addAndMakeVisible (button);
        button.place (c.x, c.y, c.size);
        EXPECT_EQ (button.getBounds(), c.expected) << "parent " << c.parentW << " x " << c.parentH;
    }

    vrex::HelpButton orphan ("rx-dano");
    orphan.setBounds (1, 2, 3, 4);
    orphan.place (0.5f, 0.5f, 0.1f);
    EXPECT_EQ (orphan.getBounds(), juce::Rectangle<int> (1, 2, 3, 4)) << "no parent: nothing moves";
}

} // namespace
