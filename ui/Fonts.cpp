/*
 * Loads the three embedded fonts into typefaces on the first get() and keeps them in one
 * process-wide holder until release(). heading() builds the panel's heading font from the semibold
 * face.
 */
#include "Fonts.h"

#include "BinaryData.h"

#include <memory>

namespace kv_ui
{

namespace
{
std::unique_ptr<Fonts> holder;

juce::Typeface::Ptr load (const char* data, int size)
{
    // The typeface is made from the compiled-in bytes rather than looked up among installed fonts.
    return juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
}
} // namespace

Fonts::Fonts()
    : semibold (load (BinaryData::FiraSansSemiBold_ttf, BinaryData::FiraSansSemiBold_ttfSize)),
      bold (load (BinaryData::FiraSansBold_ttf, BinaryData::FiraSansBold_ttfSize)),
      mono (load (BinaryData::AnonymousProBold_ttf, BinaryData::AnonymousProBold_ttfSize))
{
}

Fonts& Fonts::get()
{
    // A holder reset by release() is made again here, which loads all three typefaces anew.
    if (holder == nullptr)
        holder.reset (new Fonts());
    return *holder;
}

void Fonts::release()
{
    if (holder == nullptr)
        return;
    holder->mono = nullptr;
    holder->bold = nullptr;
    holder->semibold = nullptr;
    holder.reset();
}

juce::Font Fonts::heading (float size) const
{
    // A custom typeface is never boldened: that would swap it for a system face.
    return juce::Font (semibold).withHeight (1.6f * size).withExtraKerningFactor (0.14f);
}

} // namespace kv_ui
