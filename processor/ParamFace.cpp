/*
 * Gives the panel, the LCD and the phone numbered access to the processor's parameters. Reads and
 * plain sets go straight to the processor, while gestures and defaults go through hostParameter,
 * which bounds the number against the processor's parameter list.
 */
#include "ParamFace.h"

#include "KvProcessor.h"
#include "ValueText.h"

#include <cmath>

ParamFace::ParamFace (KvProcessor& processor) : proc (processor) {}

float ParamFace::value (int p) const { return proc.value (p); }

void ParamFace::set (int p, float v) { proc.setValue (p, v); }

void ParamFace::setInGesture (int p, float v)
{
    // An unknown number returns here, so setInGesture, unlike set, changes nothing for it.
    auto* parameter = hostParameter (p);
    if (parameter == nullptr)
        return;
    parameter->beginChangeGesture();
    proc.setValue (p, v);
    parameter->endChangeGesture();
}

void ParamFace::beginGesture (int p)
{
    if (auto* parameter = hostParameter (p))
        parameter->beginChangeGesture();
}

void ParamFace::endGesture (int p)
{
    if (auto* parameter = hostParameter (p))
        parameter->endChangeGesture();
}

void ParamFace::setDefault (int p)
{
    if (auto* parameter = hostParameter (p))
        parameter->setValueNotifyingHost (parameter->getDefaultValue());
}

juce::String ParamFace::text (int p) const { return valueText (p, value (p)); }

juce::String ParamFace::name (int p) { return kv_param_name (p); }

int ParamFace::editedTone() const
{
    // lroundf rounds halves away from zero, so 2.5 gives tone 3; the result is clamped to 0..3.
    return (int) juce::jlimit (0L, 3L, std::lroundf (value (KV_P_EDIT_TONE)));
}

int ParamFace::editedToneParam (int row) const { return kv_tone_param_number (editedTone(), row); }

juce::RangedAudioParameter* ParamFace::hostParameter (int p) const
{
    return juce::isPositiveAndBelow (p, (int) proc.params.size()) ? proc.params[(size_t) p] : nullptr;
}
