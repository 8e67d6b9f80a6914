#include "LargePages.h"

#if JUCE_LINUX
 #include <sys/mman.h>
#endif

#include <cstdint>

namespace kv_art
{

void preferLargePages (juce::Image& image)
{
#if JUCE_LINUX
    if (! image.isValid())
        return;
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
    const auto begin = reinterpret_cast<uintptr_t> (pixels.data);
    const auto end = begin + (uintptr_t) pixels.lineStride * (uintptr_t) image.getHeight();
    // Only whole large pages inside the image: the hint must not reach memory
    // that belongs to anything else.
    constexpr uintptr_t largePage = uintptr_t { 2 } << 20;
    const uintptr_t first = (begin + largePage - 1) & ~(largePage - 1);
    const uintptr_t last = end & ~(largePage - 1);
    if (last > first)
        madvise (reinterpret_cast<void*> (first), last - first, MADV_HUGEPAGE);
#else
    juce::ignoreUnused (image);
#endif
}

} // namespace kv_art
