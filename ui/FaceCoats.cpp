#include "FaceCoats.h"

#include "art/Bands.h"
#include "art/Coat.h"

namespace kv_ui
{

namespace
{
/** Rows [first, end) of an RGB coat into the face from row `top` on. The
    graphics context turns RGB into ARGB one pixel at a time on the calling
    thread; done here, the rows are shared out over every core. */
void copyRows (const juce::Image::BitmapData& coat, const juce::Image::BitmapData& face, int top, int first, int end)
{
    const int width = std::min (coat.width, face.width);
    for (int row = first; row < end; ++row)
    {
        const auto* in = reinterpret_cast<const juce::PixelRGB*> (coat.getLinePointer (row));
        auto* out = reinterpret_cast<juce::PixelARGB*> (face.getLinePointer (top + row));
        for (int x = 0; x < width; ++x)
            out[x].set (in[x]);
    }
}
} // namespace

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

void FaceCoats::copyOnto (juce::Image& face)
{
    jassert (face.getFormat() == juce::Image::ARGB);
    const juce::Image::BitmapData out (face, juce::Image::BitmapData::readWrite);
    for (const auto& [coat, top] : { std::pair { &rack, 0 }, std::pair { &pal, face.getHeight() - pal.getHeight() } })
    {
        if (! coat->isValid() || top < 0)
            continue;
        jassert (coat->getFormat() == juce::Image::RGB);
        const juce::Image::BitmapData in (*coat, juce::Image::BitmapData::readOnly);
        const int rows = std::min (coat->getHeight(), face.getHeight() - top);
        kv_art::inBands (rows, kv_art::coatThreads(),
                         [&] (int first, int end) { copyRows (in, out, top, first, end); });
    }
}

} // namespace kv_ui
