#pragma once

#include <juce_core/juce_core.h>

/** Writes XML files so that a failure or a crash never leaves a half-written
    file and never costs the file that was there before. */
class XmlFileWriter
{
public:
    /** Writes `xml` in the framework's default text format (declaration, CR LF
        line ends) to a hidden temporary file beside `target`, then renames it
        over `target`. The temporary name does not end like the target's, so
        a leftover is never taken for a patch file. Returns false, with
        `target` untouched, when any step fails. The folder must exist. */
    static bool write (const juce::XmlElement& xml, const juce::File& target);
};
