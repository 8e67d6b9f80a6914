#pragma once

// A fresh, empty home folder for one test: the documents folder, the user
// folder and settings.xml all resolve inside it while the test runs.
#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <cstdlib>

class TempHome : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous = juce::SystemStats::getEnvironmentVariable ("HOME", {});
        home = juce::File::createTempFile ("home");
        ASSERT_TRUE (home.createDirectory().wasOk());
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    }

    void TearDown() override
    {
        setenv ("HOME", previous.toRawUTF8(), 1);
        home.deleteRecursively();
    }

    juce::File documents() const { return home.getChildFile ("Documents"); }
    juce::File userDir() const { return documents().getChildFile ("KOVA"); }
    juce::File patches() const { return userDir().getChildFile ("Patches"); }
    juce::File settings() const { return userDir().getChildFile ("settings.xml"); }

    /** Writes `text` to `file`, making its folders. */
    static void put (const juce::File& file, const juce::String& text)
    {
        ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
        ASSERT_TRUE (file.replaceWithText (text, false, false, nullptr)) << file.getFullPathName();
    }

    juce::File home;

private:
    juce::String previous;
};
