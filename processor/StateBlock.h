#pragma once

#include <juce_core/juce_core.h>

#include <vector>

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

    /** A parameter the processor knows, and the value it holds now. */
    struct Known
    {
        juce::String id;
        float current;
    };

    /** Turns the root of a block into the tree the parameter state keeps,
        such that every block later written from it reads again:
        - only "PARAM" children with an "id" stay (the framework would take
          any child with a parameter's id for one), one per id: the last, as
          the framework reads them;
        - a "value" that reads as NaN or infinite goes, so its parameter takes
          the default instead;
        - a known parameter without a child gets one holding its current
          value (the framework would reset it to its default);
        - children of ids this build does not know (a later version's
          parameters) stay in order while the written block keeps within the
          reader's limits, with room for any value the parameters may take;
          those that do not fit go, from the last one back;
        - should the known parameters alone not fit (huge foreign attributes),
          the tree keeps only the root's tag and each known parameter's id
          and number. */
    static void keepLoadable (juce::XmlElement& root, const std::vector<Known>& known);
};
