/*
 * Builds the host parameters from the engine's table: unipolar and bipolar kinds become 0..1
 * floats whose text comes from valueText, switches become OFF/ON choices, and other kinds become
 * the table's choice lists. Their defaults come from preset 0. The constructor keeps, in index
 * order, a pointer to each parameter and to its raw value, so value, setValue and the other
 * index-based code reach them by number. value and setValue convert between real values and the
 * host's normalised ones.
 */
#include "KvProcessor.h"

#include "ValueText.h"

#include <cmath>

namespace
{
juce::ParameterID parameterId (int index)
{
    // Index 12 gives "p12". createLayout and the constructor both call this, so each finds the
    // other's parameters.
    return { "p" + juce::String (index), 1 };
}

std::array<float, KV_NPARAMS> firstPatchValues()
{
    // Zero-filled first, so any slot that preset 0 does not set defaults to 0.
    std::array<float, KV_NPARAMS> values {};
    kv_preset_values (0, values.data());
    return values;
}

std::unique_ptr<juce::RangedAudioParameter> makeParameter (int index, float def)
{
    const auto* info = kv_param (index);
    const juce::String name (info->name);

    if (info->kind == KV_UNIPOLAR || info->kind == KV_BIPOLAR)
        return std::make_unique<juce::AudioParameterFloat> (
            parameterId (index), name, juce::NormalisableRange<float> (0.0f, 1.0f), def,
            juce::AudioParameterFloatAttributes()
                .withStringFromValueFunction ([index] (float v, int) { return valueText (index, v); })
                // typed text is a plain number; JUCE reads "nan" as one, which must not become a value
                .withValueFromStringFunction ([def] (const juce::String& text)
                                              {
                                                  const float v = text.getFloatValue();
                                                  // Any text that does not parse to NaN is taken as
                                                  // the real value itself.
                                                  return std::isnan (v) ? def : v;
                                              }));

    juce::StringArray choices;
    if (info->kind == KV_SWITCH)
        choices = { "OFF", "ON" };
    else
        for (int c = 0; c < info->count; ++c)
            choices.add (info->choices[c]);
    // A choice parameter with no labels gets the single label "-", so the choice list is never
    // empty.
    if (choices.isEmpty())
        choices.add ("-");

    const int defIndex = info->kind == KV_SWITCH ? (def > 0.5f ? 1 : 0)
                                                 : juce::jlimit (0, choices.size() - 1, (int) def);
    return std::make_unique<juce::AudioParameterChoice> (parameterId (index), name, choices, defIndex);
}
} // namespace

KvProcessor::KvProcessor()
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      apvts (*this, nullptr, "RXDANO", createLayout())
{
    // The loop below fills params and rawValues in index order, so position i holds parameter i.
    params.reserve (KV_NPARAMS);
    rawValues.reserve (KV_NPARAMS);
    for (int i = 0; i < KV_NPARAMS; ++i)
    {
        const auto id = parameterId (i).getParamID();
        params.push_back (apvts.getParameter (id));
        rawValues.push_back (apvts.getRawParameterValue (id));
    }
    // Every real value starts at 0, so -1 cannot equal any of them.
    lastPushed.fill (-1.0f);
    for (auto& level : toneLevel)
        level.store (0.0f);
    // The engine starts at 44100 Hz, before the host has given any sample rate.
    engine = kv_create (44100.0f);
    uiScale.store (lastScale());
    palette.store (lastPalette());
    loadUserPresets();
    setupRemote();
}

KvProcessor::~KvProcessor()
{
    kv_destroy (engine);
}

juce::AudioProcessorValueTreeState::ParameterLayout KvProcessor::createLayout()
{
    const auto defaults = firstPatchValues();
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    for (int i = 0; i < KV_NPARAMS; ++i)
        layout.add (makeParameter (i, defaults[(size_t) i]));
    return layout;
}

float KvProcessor::value (int index) const
{
    if (! juce::isPositiveAndBelow (index, (int) params.size()))
        return 0.0f;
    const auto* p = params[(size_t) index];
    // Normalised to real: a four-way choice at 1.0 reads 3.
    const float v = p->convertFrom0to1 (p->getValue());
    return std::isfinite (v) ? v : p->convertFrom0to1 (p->getDefaultValue());
}

void KvProcessor::setValue (int index, float v)
{
    if (! juce::isPositiveAndBelow (index, (int) params.size()) || ! std::isfinite (v))
        return;
    auto* p = params[(size_t) index];
    // For example, a choice whose maximum is 3 turns 7 into 3, and -2 into 0.
    const float real = juce::jlimit (0.0f, kv_param_max (index), v);
    p->setValueNotifyingHost (p->convertTo0to1 (real));
}

const juce::String KvProcessor::getName() const { return "KOVA"; }
void KvProcessor::releaseResources() {}
double KvProcessor::getTailLengthSeconds() const { return 12.0; }
bool KvProcessor::acceptsMidi() const { return true; }
bool KvProcessor::producesMidi() const { return false; }
bool KvProcessor::isMidiEffect() const { return false; }
bool KvProcessor::hasEditor() const { return true; }

bool KvProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    // A layout with no output bus yields an empty set, which matches neither stereo nor mono and
    // so is refused.
    const auto out = layouts.outputBuses.isEmpty() ? juce::AudioChannelSet()
                                                   : layouts.getMainOutputChannelSet();
    return out == juce::AudioChannelSet::stereo() || out == juce::AudioChannelSet::mono();
}
