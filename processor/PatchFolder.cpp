/*
 * Loads every .rxd file directly in a folder as a user patch, in sorted order. Each file is read
 * with factory patch 0's values as the fallback for values it lacks, and files that fail to read
 * are skipped.
 */
#include "PatchFolder.h"

#include "PatchFile.h"

std::vector<UserPatch> PatchFolder::load (const juce::File& folder)
{
    std::vector<UserPatch> patches;
    if (! folder.isDirectory())
        return patches;

    auto files = folder.findChildFiles (juce::File::findFiles, false, "*.rxd");
    files.sort();

    std::array<float, KV_NPARAMS> fallback {};
    kv_preset_values (0, fallback.data());

    for (const auto& file : files)
        if (auto patch = PatchFile::read (file, fallback.data()))
            patches.push_back (std::move (*patch));
    return patches;
}
