// The panel's static face: composed once per pixel scale into one image over
// the coats that all panels share, and refined in the background when the
// screen needs a finer scale than the first, synchronous render gives.
#include "Panel.h"

#include "FaceCoats.h"
#include "art/Coats.h"
#include "art/LargePages.h"

#include <cmath>

namespace kv_ui
{

namespace
{
constexpr float finestFace = 3.0f;
constexpr float finestFirstRender = 2.0f; // the message thread renders no finer coat
constexpr float scaleTolerance = 0.01f;
} // namespace

float Panel::faceTarget (float physicalScale)
{
    return juce::jlimit (1.0f, finestFace, std::ceil (2.0f * physicalScale) / 2.0f);
}

void Panel::paint (juce::Graphics& g)
{
    const float target = faceTarget (g.getInternalContext().getPhysicalPixelScaleFactor());

    if (face.isNull())
    {
        const float first = std::min (target, finestFirstRender);
        if (! FaceCoats::cover (first))
        {
            FaceCoats::release();
            auto rack = kv_art::rackCoat (first, nullptr);
            auto pal = kv_art::palCoat (first, nullptr);
            FaceCoats::install (std::move (rack), std::move (pal), first);
        }
        composeFace (FaceCoats::scale);
    }

    if (target > faceScale + scaleTolerance && ! upgrading)
    {
        if (FaceCoats::cover (target))
            composeFace (FaceCoats::scale); // another panel has refined the coats already
        else
            startUpgrade (target);
    }

    g.drawImage (face, juce::Rectangle<float> (0.0f, 0.0f, (float) designW, (float) designH),
                 juce::RectanglePlacement::stretchToFit);
}

void Panel::composeFace (float s)
{
    faceScale = s;
    face = juce::Image (juce::Image::ARGB, (int) lroundf ((float) designW * s), (int) lroundf ((float) designH * s),
                        true, juce::NativeImageType());
    kv_art::preferLargePages (face);
    FaceCoats::copyOnto (face);
    juce::Graphics g (face);
    g.addTransform (juce::AffineTransform::scale (s));
    paintFace (g);
}

void Panel::startUpgrade (float target)
{
    if (upgrade.joinable())
        upgrade.join(); // finished, but its result was never applied
    upgrading = true;

    upgrade = std::thread ([this, safe = juce::Component::SafePointer<Panel> (this), target] {
        auto rack = kv_art::rackCoat (target, &cancel);
        juce::Image pal;
        if (! cancel.load())
            pal = kv_art::palCoat (target, &cancel);
        if (cancel.load() || rack.isNull() || pal.isNull())
            return;

        juce::MessageManager::callAsync ([safe, rack, pal, target] {
            auto* panel = safe.getComponent();
            if (panel == nullptr)
                return; // the panel has gone: its coats go with this message
            if (target > FaceCoats::scale)
                FaceCoats::install (rack, pal, target);
            panel->composeFace (FaceCoats::scale);
            panel->upgrading = false;
            panel->repaint(); // a target that rose meanwhile starts a further upgrade
        });
    });
}

} // namespace kv_ui
