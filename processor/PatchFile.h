#pragma once

#include "KvProcessor.h"

#include <optional>

/** One user patch file: an element "RXDPATCH" with "name", "version" 1, for
    imported patches "from", and "p0" to "p466" holding the real values. */
class PatchFile
{
public:
    /** A patch name as files carry it: trimmed at both ends, upper-cased, at
        most 16 characters. Empty when nothing is left. */
    static juce::String cleanName (const juce::String& name);

    /** Where the patch file named after `stem` lives: the patch folder, the
        stem made a legal file name (with "_" in front when it would name a
        Windows device such as CON), and ".rxd". Never outside the folder. */
    static juce::File fileFor (const juce::String& stem);

    /** Writes a patch file (creating its folder) with `name` as given and the
        KV_NPARAMS `values`; "from" only when not empty. Replaces a file of the
        same name only once the new one is complete. False when it fails. */
    static bool write (const juce::File& file, const juce::String& name, const float* values,
                       const juce::String& from = {});

    /** Reads a patch file. Nothing when the file is no XML or its root is not
        "RXDPATCH" (in any case). A missing "name" gives the file name without
        extension; a value that is missing, NaN or infinite takes `fallback`'s;
        every value is clamped to its parameter's range. */
    static std::optional<UserPatch> read (const juce::File& file, const float* fallback);
};
