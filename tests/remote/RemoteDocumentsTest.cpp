// The three documents the phone reads, exactly: member order, number
// formats, escapes, and what they say when parts are missing.
#include "Remote.h"
#include "StrictJson.h"
#include "CatalogueProcessor.h"

#include <gtest/gtest.h>

#include <limits>

using vrex::remote::Kind;
using vrex::remote::Remote;

namespace
{
// Converts to a UTF-8 std::string so results compare directly with the raw string literals below.
std::string text (const juce::String& s) { return s.toRawUTF8(); }

/** Two registered parameters, a command, and one extra choice in a group. */
struct SmallRemote
{
    // "cut" (default 0.25) and "mode" (default index 1) are registered in MAIN and "stop" is an
    // action in PLAY. "type" stays unregistered, so prepare adds it as an extra from the Effects
    // group. The quotes in the cut label exercise escaping.
    SmallRemote()
    {
        processor.addParameter (plainFloat ("cut", "Cutoff", 0.25f).release());
        processor.add<juce::AudioParameterChoice> (juce::ParameterID { "mode", 1 }, "Mode",
                                                   juce::StringArray { "SAW", "SQR", "TRI" }, 1);
        auto group = std::make_unique<juce::AudioProcessorParameterGroup> ("fx", "Effects", "|");
        group->addChild (std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { "type", 1 }, "Type",
                                                                       juce::StringArray { "A", "B", "C" }, 0));
        processor.addParameterGroup (std::move (group));

        remote.addParam ("cut", "Cut \"off\"", "MAIN", Kind::knob);
        remote.addParam ("mode", "Mode", "MAIN", Kind::choice);
        remote.addAction ("stop", "Stop", "PLAY", [] {});
        remote.prepare();
    }

    // Declared before remote, so the processor is constructed first and destroyed after the Remote
    // that points at it.
    CatalogueProcessor processor { 1 };
    Remote remote { "KOVA", juce::Colour (0xff3fb5ff), &processor };
};
} // namespace

TEST (RemoteDocuments, TheCatalogueListsEveryControlInOrder)
{
    SmallRemote s;
    const auto json = text (s.remote.catalogJson());
    // problem returns an empty string when the text is valid JSON.
    EXPECT_EQ (StrictJson::problem (json), "");
    // Registered controls and the action come first in registration order, then extras. The
    // extra's label and group are upper-cased from the parameter and group names.
    EXPECT_EQ (json, R"([{"id":"cut","label":"Cut \"off\"","group":"MAIN","extra":false,"kinds":["knob","fader","hfader"]},)"
                     R"({"id":"mode","label":"Mode","group":"MAIN","extra":false,"kinds":["choice","knob","fader","hfader"]},)"
                     R"({"id":"stop","label":"Stop","group":"PLAY","extra":false,"kinds":["pad","trigger"]},)"
                     R"({"id":"type","label":"TYPE","group":"EFFECTS","extra":true,"kinds":["choice","knob","fader","hfader"]}])");

    // A remote with no processor and nothing registered gives an empty array.
    EXPECT_EQ (text (Remote ("KOVA", juce::Colours::white, nullptr).catalogJson()), "[]");
}

TEST (RemoteDocuments, TheLayoutDescribesEveryPageItem)
{
    SmallRemote s;
    const auto json = text (s.remote.layoutJson());
    EXPECT_EQ (StrictJson::problem (json), "");
    // The accent is written as upper-case #RRGGBB, and def always has four decimals: mode's index
    // 1 of three gives 0.5000. Only the choice item carries options, and the extra "type" appears
    // in no page.
    EXPECT_EQ (json, R"({"lv":2,"name":"KOVA","accent":"#3FB5FF","presets":false,"custom":false,"groups":[)"
                     R"({"title":"MAIN","controls":[{"id":"cut","label":"Cut \"off\"","kind":"knob","def":0.2500},)"
                     R"({"id":"mode","label":"Mode","kind":"choice","def":0.5000,"options":["SAW","SQR","TRI"]}]},)"
                     R"({"title":"PLAY","controls":[{"id":"stop","label":"Stop","kind":"pad","def":0.0000}]}]})");
}

TEST (RemoteDocuments, OptionsFollowTheItemsKind)
{
    SmallRemote s;
    // The extra choice carries labels; as an X-fader a control with step
    // texts sends none, as a choice it sends its labels.
    ASSERT_TRUE (s.remote.applyLayout (R"({"groups":[{"title":"X","items":[["type","hfader"],["mode","hfader"],["cut","hfader"],["type","choice"]]},)"
                                       R"({"title":"Y","items":[["mode","knob"]]}]})"));
    // "cut" has no step texts of its own, so labels set after the layout are what it sends as an
    // hfader. "type" and "mode" send nothing as hfaders.
    s.remote.controls[(size_t) s.remote.indexOf ("cut")].labels = { "LOW", "HIGH" };
    const auto json = text (s.remote.layoutJson());
    EXPECT_EQ (StrictJson::problem (json), "");
    EXPECT_NE (json.find (R"({"id":"type","label":"TYPE","kind":"hfader","def":0.0000})"), std::string::npos) << json;
    EXPECT_NE (json.find (R"({"id":"mode","label":"Mode","kind":"hfader","def":0.5000})"), std::string::npos) << json;
    EXPECT_NE (json.find (R"({"id":"cut","label":"Cut \"off\"","kind":"hfader","def":0.2500,"options":["LOW","HIGH"]})"), std::string::npos) << json;
    EXPECT_NE (json.find (R"("custom":true)"), std::string::npos);
    s.remote.command ("reset", {}, 0.0);   // stored layouts are shared by every instance
}

TEST (RemoteDocuments, TheLayoutsHeaderFollowsTheOwner)
{
    CatalogueProcessor two { 2 };
    Remote remote ("A \"B\"", juce::Colour (0xff000a0b), &two);
    remote.prepare();
    // The quotes in the name are escaped. With a two-program processor, presets is true and lv is
    // 2.
    EXPECT_EQ (text (remote.layoutJson()), R"({"lv":2,"name":"A \"B\"","accent":"#000A0B","presets":true,"custom":false,"groups":[]})");

    // The alpha byte is dropped, so 0x80ffffff becomes "#FFFFFF". A preset callback alone makes
    // presets true, while lv is 1 without a processor.
    Remote alone ("KOVA", juce::Colour (0x80ffffff), nullptr);
    alone.presetStep = [] (int) {};
    EXPECT_EQ (text (alone.layoutJson()), R"({"lv":1,"name":"KOVA","accent":"#FFFFFF","presets":true,"custom":false,"groups":[]})");
}

TEST (RemoteDocuments, TheStateReportsEveryShownControl)
{
    SmallRemote s;
    s.processor.getParameters()[0]->setValueNotifyingHost (0.123456f);
    const auto json = text (s.remote.stateJson());
    EXPECT_EQ (StrictJson::problem (json), "");
    // Each value is [normalised value with four decimals, the parameter's text]: 0.123456 becomes
    // 0.1235 shown as "0.12", mode 0.5 shows "SQR", and the action reports 0 with no text.
    EXPECT_EQ (json, R"({"v":{"cut":[0.1235,"0.12"],"mode":[0.5000,"SQR"],"stop":[0.0000,""]},"preset":"","status":"","lv":2})");
}

TEST (RemoteDocuments, TheStatesProgramAndStatusTexts)
{
    CatalogueProcessor one { 1 }, two { 2 };
    Remote single ("KOVA", juce::Colours::white, &one);
    single.prepare();
    Remote several ("KOVA", juce::Colours::white, &two);
    several.prepare();
    two.current = 1;
    // A one-program processor gives an empty preset, while two programs with current 1 give
    // "PROGRAM 1".
    EXPECT_EQ (text (single.stateJson()), R"({"v":{},"preset":"","status":"","lv":2})");
    EXPECT_EQ (text (several.stateJson()), R"({"v":{},"preset":"PROGRAM 1","status":"","lv":2})");

    several.presetName = [] { return juce::String ("MY \"PAD\"\\") + juce::String::charToString (1) + "\n"; };
    several.status = [] { return juce::String ("tab\there"); };
    EXPECT_EQ (text (several.stateJson()), R"({"v":{},"preset":"MY \"PAD\"\\\u0001\n","status":"tab\there","lv":2})");
}

TEST (RemoteDocuments, ControlsWithoutParameterReportTheirOwnSources)
{
    Remote remote ("KOVA", juce::Colours::white, nullptr);
    remote.addAction ("a", "A", "G", [] {});
    remote.addAction ("b", "B", "G", [] {});
    remote.addAction ("c", "C", "G", [] {});
    remote.controls[0].get = [] { return 0.75f; };
    remote.controls[0].text = [] (float v) { return juce::String (v * 100.0f) + " %"; };
    remote.controls[1].lit = [] { return true; };
    remote.controls[2].get = [] { return 0.5f; };   // no text: empty
    remote.prepare();
    // Without a parameter, get supplies the value and text formats it (0.75 gives "75 %"). lit
    // makes the value 1 and adds a third element 1. With get but no text, the text is empty.
    EXPECT_EQ (text (remote.stateJson()), R"({"v":{"a":[0.7500,"75 %"],"b":[1.0000,"",1],"c":[0.5000,""]},"preset":"","status":"","lv":2})");
}

TEST (RemoteDocuments, AParameterHoldingNoNumberStillGivesJson)
{
    SmallRemote s;
    // NaN is written straight into the parameter, bypassing normal value checks.
    s.processor.getParameters()[0]->setValue (std::numeric_limits<float>::quiet_NaN());
    const auto json = text (s.remote.stateJson());
    EXPECT_EQ (StrictJson::problem (json), "") << json;
    // The NaN is reported as the parameter's default 0.25 rather than an unparseable number, so
    // the document stays valid JSON.
    EXPECT_NE (json.find (R"("cut":[0.2500,)"), std::string::npos) << json;
}
