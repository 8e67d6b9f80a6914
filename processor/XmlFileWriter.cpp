#include "XmlFileWriter.h"

#include <cstdio>

namespace
{
// One step that either puts the new file in place or leaves the old one: a
// rename on POSIX, the system's file replacement on Windows. (The framework's
// fallback for a failed rename deletes the target before copying.)
bool replace (const juce::File& temporary, const juce::File& target)
{
#if JUCE_WINDOWS
    return temporary.replaceFileIn (target);
#else
    return std::rename (temporary.getFullPathName().toRawUTF8(),
                        target.getFullPathName().toRawUTF8()) == 0;
#endif
}
} // namespace

bool XmlFileWriter::write (const juce::XmlElement& xml, const juce::File& target)
{
    const auto temporary = target.getParentDirectory().getNonexistentChildFile (
        "." + target.getFileName(), ".part", false);

    juce::MemoryOutputStream text;
    xml.writeTo (text);

    bool written = false;
    {
        juce::FileOutputStream out (temporary);
        if (out.openedOk())
        {
            out.write (text.getData(), text.getDataSize());
            out.flush(); // also syncs the file to the disk
            written = out.getStatus().wasOk();
        }
    }
    // The stream takes a short write (a full disk, a size limit) for success:
    // the file's size tells.
    written = written && temporary.getSize() == (juce::int64) text.getDataSize();

    if (written && replace (temporary, target))
        return true;

    temporary.deleteFile();
    return false;
}
