// settings.xml: the editor's last scale and palette switch, shared by every
// new processor.
#include "KvProcessor.h"
#include "SettingsFile.h"
#include "TempHome.h"

#include <limits>

class Settings : public TempHome {};

TEST_F (Settings, WithoutAFileTheScaleIsUnknownAndThePaletteShown)
{
    // The settings file path in the code matches the one the fixture uses.
    EXPECT_EQ (settingsFile(), settings());
    // With no file, the scale reads -1, meaning unknown, and the palette reads as shown.
    EXPECT_EQ (KvProcessor::lastScale(), -1.0f);
    EXPECT_TRUE (KvProcessor::lastPalette());
    EXPECT_FALSE (userDir().exists()) << "reading creates nothing";

    KvProcessor processor;
    EXPECT_EQ (processor.uiScale.load(), -1.0f);
    EXPECT_TRUE (processor.palette.load());
}

TEST_F (Settings, TheSaversKeepEachOthersValues)
{
    // Each saver rewrites the file but carries over the other's attribute. Saving the scale after
    // the palette must keep palette="0".
    KvProcessor::saveScale (1.2f);
    KvProcessor::savePalette (false);
    const auto xml = juce::parseXML (settings());
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "RXDANOSETTINGS");
    // The float is widened to double before printing, so 1.2f is written with all of its binary
    // digits.
    EXPECT_EQ (xml->getStringAttribute ("uiScale"), "1.200000047683716") << "the float 1.2 widened to double";
    EXPECT_EQ (xml->getStringAttribute ("palette"), "0");
    EXPECT_TRUE (settings().loadFileAsString().contains ("\r\n"));

    KvProcessor::saveScale (0.5f);
    EXPECT_FALSE (KvProcessor::lastPalette());
    EXPECT_FLOAT_EQ (KvProcessor::lastScale(), 0.5f);

    KvProcessor processor;
    EXPECT_FLOAT_EQ (processor.uiScale.load(), 0.5f);
    EXPECT_FALSE (processor.palette.load());
    // The file is replaced without a temporary file staying beside it, so settings.xml is the
    // folder's only entry.
    EXPECT_EQ (userDir().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1)
        << "no temporary file may stay behind";
}

TEST_F (Settings, AForeignFileKeepsItsRootAttributesAndChildren)
{
    // A file with another root name is updated in place. Its root name, its other attributes and
    // its children all stay.
    put (settings(), "<FOO palette=\"0\" owner=\"me\"><child a=\"1\"/></FOO>");
    KvProcessor::saveScale (1.2f);
    const auto xml = juce::parseXML (settings());
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "FOO");
    EXPECT_EQ (xml->getStringAttribute ("palette"), "0");
    EXPECT_EQ (xml->getStringAttribute ("owner"), "me");
    EXPECT_EQ (xml->getStringAttribute ("uiScale"), "1.200000047683716") << "the float 1.2 widened to double";
    ASSERT_NE (xml->getChildByName ("child"), nullptr);
    EXPECT_FALSE (KvProcessor::lastPalette()) << "readers ignore the root's name";
}

TEST_F (Settings, TheScaleIsClampedWhenSavedAndWhenRead)
{
    // Saved scales are clamped to 0.4..1.5: 2.0 is stored as 1.5 and -1.0 as 0.4.
    const std::pair<float, float> saved[] { { 2.0f, 1.5f }, { -1.0f, 0.4f }, { 0.4f, 0.4f }, { 1.0f, 1.0f } };
    for (const auto& [given, stored] : saved)
    {
        KvProcessor::saveScale (given);
        EXPECT_EQ ((float) juce::parseXML (settings())->getDoubleAttribute ("uiScale"), stored)
            << "saving " << given;
    }

    // A NaN scale is dropped, so the 1.0 from the last case remains.
    KvProcessor::saveScale (std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ (KvProcessor::lastScale(), 1.0f) << "a NaN scale is not stored";

    // On reading, finite values are clamped too, and "big" reads as 0, which clamps to 0.4.
    // Non-finite text means unknown, which is -1.
    const std::pair<const char*, float> read[] {
        { "7", 1.5f }, { "0", 0.4f }, { "big", 0.4f }, { "nan", -1.0f }, { "-inf", -1.0f },
    };
    for (const auto& [text, expected] : read)
    {
        put (settings(), "<RXDANOSETTINGS uiScale=\"" + juce::String (text) + "\"/>");
        EXPECT_FLOAT_EQ (KvProcessor::lastScale(), expected) << "uiScale \"" << text << '"';
    }
}

TEST_F (Settings, ABrokenFileReadsAsNoneAndIsReplacedOnSaving)
{
    // An empty file, an unclosed tag, plain text and non-UTF-8 bytes all read as having no
    // settings.
    const char* broken[] { "", "<RXDANOSETTINGS uiScale=\"1.0\"", "settings", "\xff\xfe<\x00" };
    for (auto text : broken)
    {
        put (settings(), text);
        EXPECT_EQ (KvProcessor::lastScale(), -1.0f) << '"' << text << '"';
        EXPECT_TRUE (KvProcessor::lastPalette()) << '"' << text << '"';
    }

    // Saving over a broken file writes a fresh document with the usual root.
    KvProcessor::savePalette (false);
    const auto xml = juce::parseXML (settings());
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "RXDANOSETTINGS");
    EXPECT_FALSE (KvProcessor::lastPalette());
}

TEST_F (Settings, AFolderInPlaceOfTheFileIsLeftAlone)
{
    // A folder stands at the settings path. Reading gives the defaults, and both savers must leave
    // the folder and its contents alone.
    ASSERT_TRUE (settings().getChildFile ("inside").createDirectory().wasOk());
    EXPECT_EQ (KvProcessor::lastScale(), -1.0f);
    KvProcessor::saveScale (1.0f);
    KvProcessor::savePalette (false);
    EXPECT_TRUE (settings().getChildFile ("inside").isDirectory());
    // The folder is still the user folder's only entry, so no temporary file stays behind after
    // the failed saves.
    EXPECT_EQ (userDir().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}
