// The catalogue: which kinds and step texts a parameter gets, what the owner
// registers, and the extra controls prepare adds for everything else.
#include "Remote.h"
#include "CatalogueProcessor.h"

#include <gtest/gtest.h>

using vrex::remote::Kind;
using vrex::remote::Remote;

namespace
{
// Joins kind names with commas and no leading comma, so { knob, fader } gives "knob,fader" and an
// empty vector gives "". Comparing against such strings makes the order of the kinds part of every
// check.
std::string kindList (const std::vector<Kind>& kinds)
{
    std::string text;
    for (auto k : kinds)
        text += std::string (text.empty() ? "" : ",") + vrex::remote::kindName (k);
    return text;
}

// Builds n step texts "C0" to "C(n-1)". For example, choices (3) gives C0, C1, C2, and choices (0)
// gives an empty array.
juce::StringArray choices (int n)
{
    juce::StringArray texts;
    for (int i = 0; i < n; ++i)
        texts.add ("C" + juce::String (i));
    return texts;
}

// The parameter's name is its id, and it uses ID version 1. Callers release the pointer into
// addParameter, so the processor ends up owning it.
std::unique_ptr<juce::AudioParameterChoice> choice (const juce::String& id, juce::StringArray texts, int def = 0)
{
    return std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { id, 1 }, id, texts, def);
}
} // namespace

// The eight kinds map to names in enum order and back again. A kind outside 0 to 7 still gets a
// name, and a name must match exactly to give a kind.
TEST (RemoteCatalogue, KindNamesRoundTripAndUnknownNamesFail)
{
    const char* names[] = { "knob", "fader", "hfader", "toggle", "choice", "trigger", "pad", "hold" };
    for (int k = 0; k < 8; ++k)
    {
        EXPECT_STREQ (vrex::remote::kindName ((Kind) k), names[k]);
        EXPECT_EQ (vrex::remote::kindFromName (names[k]), std::optional<Kind> ((Kind) k));
    }
    // Out-of-range kinds on either side fall back to the name "knob" rather than failing.
    EXPECT_STREQ (vrex::remote::kindName ((Kind) 8), "knob");
    EXPECT_STREQ (vrex::remote::kindName ((Kind) -1), "knob");
    // kindFromName rejects a different case, an empty name, a leading space and an unknown word.
    for (auto* other : { "Knob", "KNOB", "", " knob", "slider" })
        EXPECT_FALSE (vrex::remote::kindFromName (other).has_value()) << other;
}

TEST (RemoteCatalogue, EachParameterGetsTheKindsAndStepTextsOfItsSteps)
{
    CatalogueProcessor processor;
    processor.add<juce::AudioParameterChoice> (juce::ParameterID { "five", 1 }, "five", choices (5), 0);
    processor.add<juce::AudioParameterChoice> (juce::ParameterID { "two", 1 }, "two", juce::StringArray { "OFF", "ON" }, 0);
    processor.add<juce::AudioParameterChoice> (juce::ParameterID { "one", 1 }, "one", juce::StringArray { "-" }, 0);
    processor.add<juce::AudioParameterFloat> (juce::ParameterID { "smooth", 1 }, "smooth",
                                              juce::NormalisableRange<float> (0.0f, 1.0f), 0.0f);
    processor.addParameter (steppedFloat ("steps30", 30).release());
    processor.addParameter (steppedFloat ("steps20", 20).release());
    processor.add<juce::AudioParameterInt> (juce::ParameterID { "int30", 1 }, "int30", 0, 29, 0);
    processor.add<juce::AudioParameterBool> (juce::ParameterID { "bool", 1 }, "bool", false);
    processor.addParameter (choice ("many", choices (200)).release());

    // Each row holds the id, the kind asked for at registration, the number of step texts
    // expected, and the full kind list in order.
    const struct
    {
        const char* id;
        Kind requested;
        int options;
        const char* kinds;
    } cases[] = {
        { "five", Kind::knob, 5, "choice,knob,fader,hfader" },
        { "two", Kind::toggle, 2, "toggle,choice" },
        { "two", Kind::knob, 2, "knob,toggle,choice" },
        { "one", Kind::knob, 0, "knob,fader,hfader" },       // a single text is dropped
        { "smooth", Kind::fader, 0, "knob,fader,hfader" },
        { "steps30", Kind::knob, 0, "knob,fader,hfader" },   // too many steps to list, not discrete
        { "steps20", Kind::knob, 20, "choice,knob,fader,hfader" },
        { "int30", Kind::knob, 30, "knob,fader,hfader,choice" },
        { "bool", Kind::toggle, 2, "toggle,choice" },
        { "many", Kind::choice, 200, "knob,fader,hfader,choice" },
        { "smooth", Kind::pad, 0, "pad,knob,fader,hfader" },
    };
    // The table shows the pattern. Few steps (two, five, twenty) list choice or toggle first. Many
    // steps (int30, many) keep knob, fader and hfader first with choice last. A requested kind
    // that the list lacks is put in front ("two" as knob, "smooth" as pad). A requested kind
    // already in the list leaves the order unchanged ("five" as knob).
    for (const auto& c : cases)
    {
        // A fresh Remote for each row keeps the control at index 0.
        Remote remote ("KOVA", juce::Colours::white, &processor);
        remote.addParam (c.id, "L", "G", c.requested);
        ASSERT_EQ (remote.controls.size(), 1u) << c.id;
        const auto& control = remote.controls[0];
        EXPECT_EQ (control.options.size(), c.options) << c.id;
        EXPECT_EQ (kindList (control.kinds), c.kinds) << c.id;
        // The stored kind stays the requested one even when kinds lists it later, as for "five".
        EXPECT_EQ (control.kind, c.requested) << c.id << ": the built-in page shows the requested kind";
        // Registered controls are never extra and carry no labels; only prepare's additions may.
        EXPECT_FALSE (control.extra);
        EXPECT_TRUE (control.labels.isEmpty());
    }
}

// Despite the name, the choice texts checked here come back whole, not shortened.
TEST (RemoteCatalogue, StepTextsAreTheParametersOwnTextsCutTo24)
{
    CatalogueProcessor processor;
    processor.add<juce::AudioParameterInt> (juce::ParameterID { "n", 1 }, "n", -1, 1, 0);
    juce::StringArray longTexts { "A VERY LONG CHOICE TEXT THAT GOES ON", "B", "C" };
    processor.addParameter (choice ("c", longTexts).release());

    Remote remote ("KOVA", juce::Colours::white, &processor);
    remote.addParam ("n", "N", "G", Kind::choice);
    remote.addParam ("c", "C", "G", Kind::choice);
    // An int parameter's step texts are its values from minimum to maximum: -1 to 1 gives three
    // texts.
    EXPECT_EQ (remote.controls[0].options.joinIntoString ("|"), "-1|0|1");
    // a choice parameter lists its choices as they are
    EXPECT_EQ (remote.controls[1].options, longTexts);
}

// Groups are recorded once each, in the order first seen, and controls keep registration order
// with actions mixed in.
TEST (RemoteCatalogue, RegistrationKeepsGroupsInFirstOrderAndDefaults)
{
    CatalogueProcessor processor;
    processor.addParameter (plainFloat ("a", "A", 0.25f).release());
    processor.addParameter (plainFloat ("b", "B").release());

    Remote remote ("KOVA", juce::Colours::white, &processor);
    remote.addParam ("a", "Alpha", "FX", Kind::knob);
    remote.addAction ("go", "Go", "PERFORM", [] {});
    remote.addParam ("b", "Beta", "FX", Kind::fader);

    // The second "FX" does not add the group again, so PERFORM stays second.
    EXPECT_EQ (remote.groups, juce::StringArray ({ "FX", "PERFORM" }));
    ASSERT_EQ (remote.controls.size(), 3u);
    // The 0.25 passed to plainFloat comes back as the control's defaultValue, and the control
    // points at the processor's own parameter object.
    EXPECT_FLOAT_EQ (remote.controls[0].defaultValue, 0.25f);
    EXPECT_EQ (remote.controls[0].parameter, processor.getParameters()[0]);

    // An action registers as a pad offering "pad,trigger". It has no parameter, a callback and a
    // zero default.
    const auto& action = remote.controls[1];
    EXPECT_EQ (action.kind, Kind::pad);
    EXPECT_EQ (kindList (action.kinds), "pad,trigger");
    EXPECT_EQ (action.parameter, nullptr);
    EXPECT_TRUE ((bool) action.act);
    EXPECT_EQ (action.defaultValue, 0.0f);

    // Indices count actions too, so "b" is third, at index 2. Ids are compared case-sensitively.
    EXPECT_EQ (remote.indexOf ("b"), 2);
    EXPECT_EQ (remote.indexOf ("B"), -1) << "ids are compared exactly";
    // find returns a pointer into controls, so it is only valid until controls changes size.
    EXPECT_EQ (remote.find ("go"), &remote.controls[1]);
    EXPECT_EQ (remote.find ("nothing"), nullptr);
}

// An unknown id creates no control and no group; its id is only appended to missing.
TEST (RemoteCatalogue, AnIdWithoutParameterIsOnlyRecordedAsMissing)
{
    CatalogueProcessor processor;
    processor.addParameter (plainFloat ("a", "A").release());
    Remote remote ("KOVA", juce::Colours::white, &processor);
    remote.addParam ("zz", "Zed", "FX", Kind::knob);
    // "A" is the parameter's name, not its id "a", so lookup by id fails here.
    remote.addParam ("A", "Case", "FX", Kind::knob);
    EXPECT_TRUE (remote.controls.empty());
    EXPECT_TRUE (remote.groups.isEmpty());
    EXPECT_EQ (remote.missing, juce::StringArray ({ "zz", "A" }));

    // Without a processor every parameter registration is missing. Actions are still added, and
    // prepare adds nothing.
    Remote detached ("KOVA", juce::Colours::white, nullptr);
    detached.addParam ("a", "A", "FX", Kind::knob);
    detached.addAction ("go", "Go", "PERFORM", [] {});
    detached.prepare();
    EXPECT_EQ (detached.missing, juce::StringArray ({ "a" }));
    EXPECT_EQ (detached.controls.size(), 1u) << "actions work without a processor; nothing extra is added";
}

// prepare adds each automatable, non-meta parameter that was not registered, as an extra control
// after the registered ones.
TEST (RemoteCatalogue, PrepareAddsEveryOtherAutomatableParameterOnce)
{
    CatalogueProcessor processor;
    processor.addParameter (plainFloat ("reg", "Registered").release());
    processor.addParameter (plainFloat ("long", "a name that is longer than twenty-four").release());
    processor.add<juce::AudioParameterFloat> (juce::ParameterID { "meta", 1 }, "meta",
        juce::NormalisableRange<float> (0.0f, 1.0f), 0.0f, juce::AudioParameterFloatAttributes().withMeta (true));
    processor.add<juce::AudioParameterFloat> (juce::ParameterID { "fixed", 1 }, "fixed",
        juce::NormalisableRange<float> (0.0f, 1.0f), 0.0f, juce::AudioParameterFloatAttributes().withAutomatable (false));
    processor.addParameter (choice ("mode", choices (3), 2).release());

    Remote remote ("KOVA", juce::Colours::white, &processor);
    remote.addParam ("reg", "Reg", "MAIN", Kind::knob);
    // Calling prepare twice checks that the second call adds no duplicates. "reg", "long" and
    // "mode" make the three controls.
    remote.prepare();
    remote.prepare();

    ASSERT_EQ (remote.controls.size(), 3u) << "meta and non-automatable parameters stay out, each once";
    const auto& named = remote.controls[1];
    EXPECT_EQ (named.id, "long");
    // The extra's label is the parameter name in upper case, cut to 24 characters ("A NAME THAT IS
    // LONGER TH" is exactly 24).
    EXPECT_EQ (named.label, "A NAME THAT IS LONGER TH");
    // An ungrouped extra whose name shares no prefix with others lands in "MORE".
    EXPECT_EQ (named.group, "MORE");
    EXPECT_TRUE (named.extra);
    EXPECT_EQ (named.kind, Kind::knob);
    EXPECT_TRUE (named.labels.isEmpty());

    const auto& mode = remote.controls[2];
    EXPECT_EQ (mode.kind, Kind::choice);
    EXPECT_EQ (mode.labels, mode.options) << "an extra choice carries its texts as labels";
    // Default index 2 of three choices is normalised to 1.0.
    EXPECT_FLOAT_EQ (mode.defaultValue, 1.0f);
    // shown holds only the registered control's index, so extras stay off the built-in pages.
    EXPECT_EQ (remote.groups, juce::StringArray ({ "MAIN" })) << "extra groups never make built-in pages";
    EXPECT_EQ (remote.shown, std::vector<int> ({ 0 }));
}

TEST (RemoteCatalogue, ExtraControlsTakeTheirTopGroupsNameOrASharedPrefix)
{
    CatalogueProcessor processor;
    // The nested Envelope group gives no name of its own: "top" and "deep" both take the top
    // group's name "Filter", upper-cased.
    auto filter = std::make_unique<juce::AudioProcessorParameterGroup> ("f", "Filter", "|");
    auto inner = std::make_unique<juce::AudioProcessorParameterGroup> ("e", "Envelope", "|");
    inner->addChild (plainFloat ("deep", "Deep"));
    filter->addChild (plainFloat ("top", "Top"), std::move (inner));
    processor.addParameterGroup (std::move (filter));
    // Ids are "x" plus the current parameter count, so each is unique even where names repeat.
    for (auto* name : { "A CUTOFF", "A RESO", "A LEVEL", "B CUTOFF", "OSC 2 LEVEL", "OSC 2 PITCH",
                        "OSC 2 WAVE", "OSC 3 FINE", "LONE", "LONE", "LONE", "EQ  GAIN", "EQ  LOW", "EQ  HIGH" })
        processor.addParameter (plainFloat ("x" + juce::String (processor.getParameters().size()), name).release());

    Remote remote ("KOVA", juce::Colours::white, &processor);
    remote.prepare();

    juce::StringArray groups;
    for (const auto& c : remote.controls)
        groups.add (c.group);
    // From the expected text: three names starting "A " share "A", and three starting "OSC 2 "
    // share "OSC 2". The lone "B CUTOFF" and "OSC 3 FINE" get MORE, and so do the three identical
    // "LONE" names. The double-spaced EQ names yield "EQ " with a trailing space.
    EXPECT_EQ (groups.joinIntoString ("|"),
               "FILTER|FILTER|A|A|A|MORE|OSC 2|OSC 2|OSC 2|MORE|MORE|MORE|MORE|EQ |EQ |EQ ");
}
