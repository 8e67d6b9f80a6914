#include "UserFolder.h"

namespace
{
// Copies files and real subfolders; a linked folder is left out, so a link
// that points back up the tree cannot make the copy run forever.
bool copyTree (const juce::File& from, const juce::File& to)
{
    if (! to.createDirectory())
        return false;
    bool ok = true;
    for (const auto& entry : juce::RangedDirectoryIterator (from, false, "*",
                                                           juce::File::findFilesAndDirectories))
    {
        const auto& source = entry.getFile();
        const auto target = to.getChildFile (source.getFileName());
        if (entry.isDirectory())
            ok = (source.isSymbolicLink() || copyTree (source, target)) && ok;
        else
            ok = source.copyFileTo (target) && ok;
    }
    return ok;
}

// The copy is made beside the new folder under a passing name and renamed
// when complete, so an interrupted copy never becomes the user folder (the
// old folder would then never be looked at again).
void copyOlderFolder (const juce::File& old, const juce::File& fresh)
{
    const auto partial = fresh.getParentDirectory().getNonexistentChildFile (
        "." + fresh.getFileName() + "-copying", {}, false);
    if (copyTree (old, partial) && partial.moveFileTo (fresh))
        return;
    partial.deleteRecursively();
}
} // namespace

juce::File userFolder()
{
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    const auto fresh = documents.getChildFile ("KOVA");
    const auto old = documents.getChildFile ("RX-DANO");
    if (! fresh.exists() && old.isDirectory())
        copyOlderFolder (old, fresh);
    return fresh;
}

juce::File patchFolder()
{
    return userFolder().getChildFile ("Patches");
}
