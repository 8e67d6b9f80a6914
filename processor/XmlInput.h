#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <optional>

/** Reading XML that comes from outside (patch files, settings.xml, state
    blocks handed in by hosts) without trusting it: the framework's parser
    recurses once per nested element, so a document of a few kilobytes of
    nested tags would overflow the stack. Every document here has a few
    hundred tags at most; one with more markup is refused before parsing. */
class XmlInput
{
public:
    /** Most '<' a document may hold: this bounds the parser's nesting depth
        (about 300 bytes of stack a level) and leaves room for the state
        block's 467 parameters. */
    static constexpr int maxMarkup = 1024;
    /** Largest file read: a patch file is about 12 kB. */
    static constexpr juce::int64 maxFileBytes = 4 << 20;

    /** Parses UTF-8 bytes (a leading byte-order mark is honoured); null when
        they are not a complete XML document or hold too much markup. */
    static std::unique_ptr<juce::XmlElement> parse (const void* data, size_t size);

    /** Parses a regular file of at most maxFileBytes; null for anything else
        (missing, a folder, a device or pipe, too large, not XML). */
    static std::unique_ptr<juce::XmlElement> parseFile (const juce::File&);

    /** An attribute read as a number the way the framework reads it, or
        nothing when it is absent or reads as NaN or infinity: the framework
        accepts "nan" and "inf", which no stored value may become. */
    static std::optional<double> number (const juce::XmlElement&, juce::StringRef attribute);
};
