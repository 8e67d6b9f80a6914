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

    /** Keeps only the "PARAM" children (the framework would take any child
        with a parameter's id for one) and removes every "value" that reads as
        NaN or infinite, so its parameter takes the default instead. */
    static void keepUsableParams (juce::XmlElement& root);

    /** Adds a "PARAM" child for `id` holding `current` when the block has
        none: the framework would otherwise reset a parameter the block does
        not mention to its default, where it should keep its value. */
    static void keepIfMissing (juce::XmlElement& root, const juce::String& id, float current);
};
