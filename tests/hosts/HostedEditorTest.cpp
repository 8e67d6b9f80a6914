// The plug-in's editor as a host makes it: created, resized, closed and made
// again, many times over, through the real plug-in wrappers.
//
// The editors stay off screen. JUCE 7.0.5's hosts embed a plug-in's window in
// an XEmbedComponent, which answers the window's configure events with calls
// to itself posted to the message queue; one still queued when the editor
// goes runs on a deleted object and crashes the host, whatever editor the
// plug-in has. On screen, the LV2 editor is opened in jalv and the program's
// in the standalone tests.
#include "HostedBuilds.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

namespace
{
struct Loader
{
    const char* name;
    std::unique_ptr<juce::AudioPluginInstance> (*load)();
};

class HostedEditor : public ::testing::TestWithParam<Loader>
{
};

TEST_P (HostedEditor, is_made_resized_and_closed_fifty_times_in_a_row)
{
    const auto plugin = GetParam().load();
    ASSERT_NE (plugin, nullptr);
    ASSERT_TRUE (plugin->hasEditor());

    for (int round = 0; round < 50; ++round)
    {
        SCOPED_TRACE (round);
        std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        EXPECT_GT (editor->getWidth(), 0);
        EXPECT_GT (editor->getHeight(), 0);
        const int width = round % 2 == 0 ? 1200 : 900;
        editor->setSize (width, width * 1100 / 2000);
        juce_test::pumpFor (10);
        EXPECT_EQ (editor->getWidth(), width);
        editor.reset();
        EXPECT_EQ (plugin->getActiveEditor(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P (Builds, HostedEditor, ::testing::Values (Loader { "VST3", loadVst3 }, Loader { "LV2", loadLv2 }),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
