// The plug-in's editor as a host makes it: created, resized, closed and made
// again, many times over, through the real plug-in wrappers; and played with
// the mouse, as the host hears it.
//
// The editors made fifty times stay off screen. JUCE 7.0.5's hosts embed a
// plug-in's window in an XEmbedComponent, which answers the window's
// configure events with calls to itself posted to the message queue; one
// still queued when the editor goes runs on a deleted object and crashes the
// host, whatever editor the plug-in has. The one editor put on screen is
// left alone for a while before it is closed. The LV2 editor is also opened
// in jalv.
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

namespace
{
// What the host hears of the plug-in's parameters.
struct Gestures : juce::AudioProcessorListener
{
    juce::String order;
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor* p, int index) override
    {
        order << "b:" << p->getParameters()[index]->getName (100) << " ";
    }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor* p, int index) override
    {
        order << "e:" << p->getParameters()[index]->getName (100) << " ";
    }
};

void xdotool (const juce::StringArray& args)
{
    juce::ChildProcess tool;
    juce::StringArray command { "xdotool" };
    command.addArray (args);
    ASSERT_TRUE (tool.start (command));
    tool.waitForProcessToFinish (10000);
    juce_test::pumpFor (100);
}

class HostedEditorMouse : public ::testing::TestWithParam<Loader>
{
};

TEST_P (HostedEditorMouse, a_knob_drag_reaches_the_host_as_one_gesture)
{
    const auto plugin = GetParam().load();
    ASSERT_NE (plugin, nullptr);
    Gestures gestures;
    plugin->addListener (&gestures);
    {
        juce::Component window;
        window.setBounds (0, 0, 2100, 1200);
        window.addToDesktop (0);
        window.setVisible (true);
        std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());
        window.addAndMakeVisible (*editor);
        juce_test::pumpFor (1500);
        const float scale = (float) editor->getWidth() / 2000.0f;
        const auto knob = window.localPointToGlobal (juce::Point<float> (300, 300) * scale).roundToInt();
        xdotool ({ "mousemove", juce::String (knob.x), juce::String (knob.y) });
        xdotool ({ "mousedown", "1" });
        xdotool ({ "mousemove", juce::String (knob.x), juce::String (knob.y - 40) });
        xdotool ({ "mousemove", juce::String (knob.x), juce::String (knob.y - 80) });
        xdotool ({ "mouseup", "1" });
        juce_test::pumpFor (500);
        window.removeChildComponent (editor.get());
        editor.reset();
        juce_test::pumpFor (500);
    }
    plugin->removeListener (&gestures);
    EXPECT_EQ (gestures.order.trim(), "b:VOLUME e:VOLUME");
}
// JUCE 7.0.5's LV2 host reports no gestures of a plug-in's own editor to its
// listeners, so only the VST3 path can be heard here.
INSTANTIATE_TEST_SUITE_P (Builds, HostedEditorMouse, ::testing::Values (Loader { "VST3", loadVst3 }),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace
