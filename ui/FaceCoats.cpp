#include "FaceCoats.h"

namespace kv_ui
{

juce::Image FaceCoats::rack;
juce::Image FaceCoats::pal;
float FaceCoats::scale = 0.0f;

void FaceCoats::install (juce::Image newRack, juce::Image newPal, float newScale)
{
    rack = std::move (newRack);
    pal = std::move (newPal);
    scale = newScale;
}

void FaceCoats::release()
{
    install ({}, {}, 0.0f);
}

} // namespace kv_ui
