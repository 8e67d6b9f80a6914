#pragma once

#include <juce_core/juce_core.h>

/** The plug-in state block as hosts keep it: the framework's XML-in-binary
    layout (magic "VC2!", 32-bit little-endian text length, UTF-8 text on one
    line, a closing zero), written with AudioProcessor::copyXmlToBinary. */
class StateBlock
{
public:
    static constexpr juce::uint32 magic = 0x21324356;

    /** The XML document of a block, or null when the block is 8 bytes or
        shorter, has another magic, a zero length or text that is not XML.
        A length beyond the block reads only what the block holds. */
    static std::unique_ptr<juce::XmlElement> read (const void* data, int size);

    /** Removes from every child a "value" that reads as NaN or infinite, so
        the parameter it names takes its default instead of that number. */
    static void dropNonFiniteValues (juce::XmlElement& root);
};
