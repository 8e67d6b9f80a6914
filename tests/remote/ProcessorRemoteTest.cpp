// The synthesizer's own catalogue on the phone: what it registers, the
// All Off command, the program buttons, and values arriving as a host sees them.
#include "KvProcessor.h"
#include "StrictJson.h"

#include <gtest/gtest.h>

#include <limits>

using vrex::remote::Kind;

namespace
{
// Converts to std::string so gtest can compare and print raw UTF-8.
std::string text (const juce::String& s) { return s.toRawUTF8(); }

// Records what a host listener receives: each parameter change as its index and normalised value,
// and the index of each gesture start.
struct ChangeCounter : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        changes.push_back ({ index, value });
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { gestures.push_back (index); }

    std::vector<std::pair<int, float>> changes;
    std::vector<int> gestures;
};

// Runs one silent-input stereo block of 512 samples and returns the output, so tests can measure
// its magnitude.
juce::AudioBuffer<float> block (KvProcessor& processor, juce::MidiBuffer midi = {})
{
    juce::AudioBuffer<float> buffer (2, 512);
    buffer.clear();
    processor.processBlock (buffer, midi);
    return buffer;
}
} // namespace

// The 45 built-in controls come in this order: four tone groups of 8 (indices 0 to 31), FX with 8
// (32 to 39), and PERFORM with 5 (40 to 44). The last of these, All Off, is a pad with no
// parameter behind it.
TEST (ProcessorRemote, TheCatalogueRegistersTonesEffectsAndPerformanceFirst)
{
    KvProcessor processor;
    const auto& remote = processor.remote;
    ASSERT_EQ (remote.controls.size(), 45u);
    EXPECT_TRUE (remote.missing.isEmpty());
    EXPECT_EQ (remote.groups, juce::StringArray ({ "TONE A", "TONE B", "TONE C", "TONE D", "FX", "PERFORM" }));

    juce::StringArray toneB;
    for (size_t i = 8; i < 16; ++i)
        toneB.add (remote.controls[i].id);
    EXPECT_EQ (toneB.joinIntoString (","), "p121,p122,p124,p136,p146,p147,p152,p149");

    const struct
    {
        size_t index;
        const char* id;
        const char* label;
        const char* group;
        Kind kind;
    } rows[] = {
        { 0, "p24", "Cutoff", "TONE A", Kind::knob },
        { 31, "p343", "A Release", "TONE D", Kind::knob },
        { 32, "p426", "Distortion", "FX", Kind::knob },
        { 39, "p413", "FX Balance", "FX", Kind::knob },
        { 40, "p396", "Portamento", "PERFORM", Kind::toggle },
        { 41, "p400", "Solo", "PERFORM", Kind::toggle },
        { 42, "p399", "Porta Time", "PERFORM", Kind::knob },
        { 43, "p388", "Level", "PERFORM", Kind::knob },
        { 44, "alloff", "All Off", "PERFORM", Kind::pad },
    };
    for (const auto& r : rows)
    {
        const auto& c = remote.controls[r.index];
        EXPECT_EQ (c.id, r.id);
        EXPECT_EQ (c.label, r.label) << r.id;
        EXPECT_EQ (c.group, r.group) << r.id;
        EXPECT_EQ (c.kind, r.kind) << r.id;
        EXPECT_EQ (c.kinds.front(), r.kind) << r.id << ": the requested kind comes first";
    }
    // Before prepare only the 45 built-in controls exist; the extras arrive with the first
    // switch-on.
    EXPECT_FALSE (remote.prepared) << "the full catalogue waits for the first switch-on";
    EXPECT_FALSE (remote.isRunning());
}

TEST (ProcessorRemote, TheFullCatalogueAndStateAreStrictJson)
{
    KvProcessor processor;
    processor.remote.prepare();
    const auto& controls = processor.remote.controls;
    // Of the 45 built-ins, 44 are parameters, so prepare adds every remaining parameter, giving 45
    // + KV_NPARAMS - 44 controls, the last being p466 marked extra.
    ASSERT_EQ (controls.size(), 45u + KV_NPARAMS - 44u) << "every other parameter comes as an extra";
    EXPECT_EQ (controls.back().id, "p466");
    EXPECT_TRUE (controls.back().extra);

    const auto catalogue = text (processor.remote.catalogJson());
    EXPECT_EQ (StrictJson::problem (catalogue), "");
    // rfind with position 0 returns 0 only when the text starts with the given prefix.
    EXPECT_EQ (catalogue.rfind (R"([{"id":"p24","label":"Cutoff","group":"TONE A","extra":false,"kinds":["knob",)", 0), 0u);

    const auto state = juce::JSON::parse (processor.remote.stateJson());
    ASSERT_EQ (StrictJson::problem (text (processor.remote.stateJson())), "");
    auto* values = state["v"].getDynamicObject();
    ASSERT_NE (values, nullptr);
    juce::StringArray keys;
    for (const auto& property : values->getProperties())
        keys.add (property.name.toString());
    // The state's "v" object holds only the 45 built-in controls, not the extras, in catalogue
    // order from p24 to alloff.
    ASSERT_EQ (keys.size(), 45);
    EXPECT_EQ (keys[0], "p24");
    EXPECT_EQ (keys[44], "alloff");
    EXPECT_EQ (state["preset"].toString(), juce::String (KV_PRESETS[0].name));
    EXPECT_EQ (text (processor.remote.layoutJson()).rfind (R"({"lv":2,"name":"KOVA","accent":"#3FB5FF","presets":true,)", 0), 0u);
}

// Needs a held five-note chord that is sounding with more than one voice. The All Off command only
// raises allOffRequest; the next audio block silences every voice and clears the request. The
// silence check leaves out the block's first 64 samples.
TEST (ProcessorRemote, AllOffSilencesEveryVoiceAtTheNextBlock)
{
    KvProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    juce::MidiBuffer chord;
    for (int note : { 48, 55, 60, 64, 67 })
        chord.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
    block (processor, chord);
    for (int i = 0; i < 10; ++i)
        block (processor);
    ASSERT_GT (processor.activeVoices.load(), 1);
    ASSERT_GT (block (processor).getMagnitude (0, 512), 1.0e-4f);

    processor.remote.command ("act", "alloff", 0.0);
    EXPECT_EQ (processor.allOffRequest.load(), 1) << "the request waits for the audio thread";
    EXPECT_LT (block (processor).getMagnitude (64, 448), 1.0e-6f);
    EXPECT_EQ (processor.activeVoices.load(), 0);
    EXPECT_EQ (processor.allOffRequest.load(), 0);
}

// The step lambda sets the program directly, then steps it. Stepping forward from the last program
// gives 0, and stepping back from 0 gives the last.
TEST (ProcessorRemote, ProgramStepsWrapAtBothEnds)
{
    KvProcessor processor;
    const auto step = [&] (int from, int by)
    {
        processor.currentProgram = from;
        processor.remote.presetStep (by);
        return processor.getCurrentProgram();
    };
    EXPECT_EQ (step (KV_NPRESETS - 1, 1), 0);
    EXPECT_EQ (step (0, -1), KV_NPRESETS - 1);
    EXPECT_EQ (step (5, 1), 6);

    // writePatch returns the new patch's index, KV_NPRESETS, so saved patches extend the program
    // list past the factory presets.
    ASSERT_EQ (processor.writePatch ("SOLO \"LEAD\""), KV_NPRESETS);
    const int last = processor.getNumPrograms() - 1;
    EXPECT_EQ (step (last - 1, 1), last);
    EXPECT_EQ (step (last, 1), 0);
    EXPECT_EQ (step (0, -1), last);
    // A program beyond the list is treated as the last, so +1 wraps to 0. A step larger than the
    // number of programs, here last + 5 against last + 1 programs, leaves the program as it was.
    EXPECT_EQ (step (last + 7, 1), 0) << "a program beyond the list counts as the last one";
    EXPECT_EQ (step (3, -(last + 5)), 3) << "a step past a whole round is ignored";

    processor.currentProgram = last;
    EXPECT_EQ (processor.remote.presetName(), "SOLO \"LEAD\"");
    EXPECT_NE (text (processor.remote.stateJson()).find (R"("preset":"SOLO \"LEAD\"")"), std::string::npos);
    processor.currentProgram = 2;
    EXPECT_EQ (processor.remote.presetName(), juce::String (KV_PRESETS[2].name));
    // One past the end names no program, so the name is empty.
    processor.currentProgram = last + 1;
    EXPECT_EQ (processor.remote.presetName(), "");
}

TEST (ProcessorRemote, PhoneValuesArriveAsHostParameterChanges)
{
    KvProcessor processor;
    processor.remote.prepare();
    ChangeCounter host;
    processor.addListener (&host);

    // A single set produces one host change at index 24 with the value as sent, and one gesture
    // start.
    processor.remote.command ("set", "p24", 0.3);
    ASSERT_EQ (host.changes.size(), 1u);
    EXPECT_EQ (host.changes[0].first, 24);
    EXPECT_FLOAT_EQ (host.changes[0].second, 0.3f);
    EXPECT_EQ (host.gestures, std::vector<int> ({ 24 })) << "a phone drag is one host gesture";

    const struct
    {
        const char* id;
        double sent;
        float expected;
    } rows[] = {
        { "p24", 1.7, 1.0f },
        { "p24", -3.0, 0.0f },
        { "p396", 0.49, 0.0f },     // a switch snaps to off
        { "p396", 0.51, 1.0f },
    };
    for (const auto& r : rows)
    {
        processor.remote.command ("set", r.id, r.sent);
        EXPECT_FLOAT_EQ (processor.remote.find (r.id)->parameter->getValue(), r.expected) << r.id << " " << r.sent;
    }

    const auto before = host.changes.size();
    // NaN and both infinities are dropped before any notification. p24 therefore keeps the 0 left
    // by the -3.0 row.
    for (double bad : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity() })
        processor.remote.command ("set", "p24", bad);
    EXPECT_EQ (host.changes.size(), before) << "a value that is no number never reaches a parameter";
    EXPECT_FLOAT_EQ (processor.params[24]->getValue(), 0.0f);
    processor.removeListener (&host);
}

// A layout posted to one processor shows up in a processor created after it, so it is stored
// beyond the processor's life. The title "live" comes back as "LIVE" and the label "Cut" is kept.
// The extra p466 and the alloff trigger count among the 3 shown controls, and "reset" restores all
// 45.
TEST (ProcessorRemote, APhoneLayoutOutlivesTheProcessor)
{
    const juce::String posted = R"({"groups":[{"title":"live","items":[["p24","fader","Cut"],["alloff","trigger"],["p466","knob"]]}]})";
    {
        KvProcessor first;
        first.remote.prepare();
        ASSERT_TRUE (first.remote.applyLayout (posted));
    }

    KvProcessor next;
    next.remote.prepare();
    const auto layout = text (next.remote.layoutJson());
    EXPECT_EQ (StrictJson::problem (layout), "");
    EXPECT_NE (layout.find (R"("custom":true,"groups":[{"title":"LIVE","controls":[{"id":"p24","label":"Cut","kind":"fader",)"),
               std::string::npos) << layout;
    EXPECT_EQ (next.remote.shown.size(), 3u);

    next.remote.command ("reset", {}, 0.0);
    EXPECT_EQ (next.remote.shown.size(), 45u) << "reset brings back the built-in pages";
}
