// The processor's host parameters: ids, names, kinds, defaults, value texts,
// and the real-value accessors the panel uses.
#include "KvProcessor.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace
{
// Fills an array with factory patch 0 through the engine's preset table; every parameter default
// is checked against it.
std::array<float, KV_NPARAMS> firstPatch()
{
    std::array<float, KV_NPARAMS> values {};
    kv_preset_values (0, values.data());
    return values;
}

// Asks the engine for its own display text of parameter `index` at real value `v`, decoded as
// UTF-8. The parameter texts are compared against this.
juce::String engineText (int index, float v)
{
    char text[40];
    kv_value_text (index, v, text);
    return juce::String::fromUTF8 (text);
}
} // namespace

// Index i must be the same entry in three places: the host's parameter list, `processor.params`
// and the catalogue. Its id is "p" followed by the index, so entry 24 is "p24".
TEST (Parameters, EveryCatalogueEntryIsAHostParameterWithItsIdNameAndKind)
{
    KvProcessor processor;
    const auto& all = processor.getParameters();
    ASSERT_EQ (all.size(), KV_NPARAMS);
    for (int i = 0; i < KV_NPARAMS; ++i)
    {
        auto* p = dynamic_cast<juce::RangedAudioParameter*> (all[i]);
        ASSERT_NE (p, nullptr) << "parameter " << i;
        const auto* info = kv_param (i);
        EXPECT_EQ (p->getParameterID(), "p" + juce::String (i));
        EXPECT_EQ (p->getVersionHint(), 1);
        EXPECT_EQ (p->getName (100), juce::String (info->name));
        EXPECT_TRUE (p->isAutomatable());
        EXPECT_FALSE (p->isMetaParameter());
        EXPECT_EQ (p->getLabel(), "");
        EXPECT_EQ (processor.params[(size_t) i], p);

        // Choice and switch entries must become choice parameters, and every other kind a float. A
        // switch always has two choices whatever its catalogue count says, while a choice has
        // exactly `count` of them.
        auto* choice = dynamic_cast<juce::AudioParameterChoice*> (p);
        if (info->kind == KV_CHOICE || info->kind == KV_SWITCH)
        {
            ASSERT_NE (choice, nullptr) << info->name << " should be a choice";
            EXPECT_EQ (choice->choices.size(), info->kind == KV_SWITCH ? 2 : (int) info->count);
        }
        else
        {
            EXPECT_NE (dynamic_cast<juce::AudioParameterFloat*> (p), nullptr) << info->name;
        }
    }
}

TEST (Parameters, WaveformOffersTheWaveNamesAndSwitchesOffOn)
{
    KvProcessor processor;
    // Index 1 is the waveform, and its choices are the wave table's names in table order.
    auto* wave = dynamic_cast<juce::AudioParameterChoice*> (processor.params[1]);
    ASSERT_NE (wave, nullptr);
    ASSERT_EQ (wave->choices.size(), KV_NWAVE);
    for (int w = 0; w < KV_NWAVE; ++w)
        EXPECT_EQ (wave->choices[w], juce::String (KV_WAVES[w].name));

    // Index 0 is the tone switch, whose two choices read OFF then ON.
    auto* toneSwitch = dynamic_cast<juce::AudioParameterChoice*> (processor.params[0]);
    ASSERT_NE (toneSwitch, nullptr);
    EXPECT_EQ (toneSwitch->choices, juce::StringArray ({ "OFF", "ON" }));
}

TEST (Parameters, ANewProcessorHoldsTheFirstFactoryPatchAsEveryDefault)
{
    KvProcessor processor;
    const auto patch = firstPatch();
    for (int i = 0; i < KV_NPARAMS; ++i)
    {
        const auto* info = kv_param (i);
        float expected = patch[(size_t) i];
        // Patch values are snapped the way a stepped parameter stores them. A switch becomes 1
        // only above 0.5, and a choice is truncated, so a patch value of 2.7 is expected as 2.
        if (info->kind == KV_SWITCH)
            expected = expected > 0.5f ? 1.0f : 0.0f;
        else if (info->kind == KV_CHOICE)
            expected = (float) (int) expected;
        auto* p = processor.params[(size_t) i];
        EXPECT_FLOAT_EQ (processor.value (i), expected) << info->name;
        // The host's default is normalised, so it is converted back to the real range before
        // comparing.
        EXPECT_FLOAT_EQ (p->convertFrom0to1 (p->getDefaultValue()), expected) << info->name;
    }
    EXPECT_EQ (processor.getCurrentProgram(), 0);
}

TEST (Parameters, FloatTextsComeFromTheEngineAndChoicesShowTheirStep)
{
    KvProcessor processor;
    // Parameter 24 is clamped to 0..1 by the cases further down. Normalised and real values
    // therefore coincide, which lets `getText` at a normalised v match the engine's text at the
    // same v.
    auto* p = processor.params[24];
    EXPECT_EQ (p->getCurrentValueAsText(), engineText (24, processor.value (24)));
    for (float v : { 0.0f, 0.25f, 0.5f, 1.0f })
        EXPECT_EQ (p->getText (v, 4), engineText (24, v)) << "at " << v;

    // A choice shows the name of its step, so wave 3 reads as the fourth wave's name.
    processor.setValue (1, 3.0f);
    EXPECT_EQ (processor.params[1]->getCurrentValueAsText(), juce::String (KV_WAVES[3].name));
}

// One `setValue` call: the parameter, the real value handed in and the real value expected back.
struct SetCase
{
    int index;
    float given;
    float stored;
};

TEST (Parameters, SetValueClampsToTheParameterRangeAndSnapsSteps)
{
    // Floats clamp to their range and switches to 0 or 1. Choices round to the nearest step rather
    // than truncating: 10.4 becomes 10 and 10.6 becomes 11.
    const SetCase cases[] = {
        { 466, 7.0f, 3.0f },      // EDIT TONE has four choices
        { 24, -0.5f, 0.0f },
        { 24, 1.5f, 1.0f },
        { 24, 0.3f, 0.3f },
        { 396, 5.0f, 1.0f },      // a switch
        { 1, 10.4f, 10.0f },      // nearest wave
        { 1, 10.6f, 11.0f },
    };
    KvProcessor processor;
    for (const auto& c : cases)
    {
        processor.setValue (c.index, c.given);
        EXPECT_NEAR (processor.value (c.index), c.stored, 1e-6f)
            << "parameter " << c.index << " set to " << c.given;
    }
}

TEST (Parameters, NonFiniteValuesNeverReachAParameter)
{
    KvProcessor processor;
    processor.setValue (24, 0.25f);
    // `setValue` drops a non-finite value outright instead of clamping it, so the 0.25 set just
    // before survives all three.
    for (float bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                       -std::numeric_limits<float>::infinity() })
    {
        processor.setValue (24, bad);
        EXPECT_FLOAT_EQ (processor.value (24), 0.25f) << "after setting " << bad;
    }

    // A host can still write a NaN straight into the parameter: the reader
    // then answers with the default instead.
    auto* p = processor.params[24];
    p->setValue (std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ (processor.value (24), p->convertFrom0to1 (p->getDefaultValue()));
}

TEST (Parameters, TypedTextIsAPlainNumberAndNeverANaN)
{
    KvProcessor processor;
    auto* p = processor.params[24];
    struct Case
    {
        const char* text;
        float normalised;
    };
    // `getValueForText` answers in the normalised range. Numbers beyond the range, including
    // infinities, clamp to its ends, and "nan" gives the default.
    const Case cases[] = {
        { "0.25", 0.25f },
        { "7", 1.0f },
        { "-3", 0.0f },
        { "inf", 1.0f },
        { "-inf", 0.0f },
        { "nan", p->getDefaultValue() },
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (p->getValueForText (c.text), c.normalised) << "typed \"" << c.text << "\"";
}

TEST (Parameters, NumbersOutsideTheCatalogueAreRefused)
{
    KvProcessor processor;
    // An index outside the catalogue is ignored by `setValue` and reads back as 0 from `value`.
    processor.setValue (-1, 0.5f);
    processor.setValue (KV_NPARAMS, 0.5f);
    EXPECT_EQ (processor.value (-1), 0.0f);
    EXPECT_EQ (processor.value (KV_NPARAMS), 0.0f);
}

TEST (Processor, FixedAnswersToTheHost)
{
    KvProcessor processor;
    // The tail length, one MIDI-in-only processor with no inputs, and a single two-channel output
    // bus named Output.
    EXPECT_EQ (processor.getName(), "KOVA");
    EXPECT_EQ (processor.getTailLengthSeconds(), 12.0);
    EXPECT_TRUE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getTotalNumInputChannels(), 0);
    EXPECT_EQ (processor.getTotalNumOutputChannels(), 2);
    ASSERT_EQ (processor.getBusCount (false), 1);
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
}

TEST (Processor, AcceptsAStereoOrMonoOutputOnly)
{
    using Set = juce::AudioChannelSet;
    struct Case
    {
        juce::Array<Set> outputs;
        bool supported;
    };
    // Exactly one output bus that is mono or stereo is accepted. Other channel sets are refused,
    // as are a disabled bus and having no bus at all.
    const Case cases[] = {
        { { Set::stereo() }, true },
        { { Set::mono() }, true },
        { { Set::quadraphonic() }, false },
        { { Set::create5point1() }, false },
        { { Set::disabled() }, false },
        { {}, false },
    };
    KvProcessor processor;
    for (const auto& c : cases)
    {
        // Only the output side is filled in, and the input buses stay empty.
        juce::AudioProcessor::BusesLayout layout;
        layout.outputBuses = c.outputs;
        EXPECT_EQ (processor.checkBusesLayoutSupported (layout), c.supported)
            << (c.outputs.isEmpty() ? juce::String ("no output bus") : c.outputs[0].getDescription());
    }
}
