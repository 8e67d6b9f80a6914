#pragma once

#include "KvProcessor.h"

/** The user patches of a folder: every file directly in it whose name
    matches "*.rxd" (hidden ones too), in the framework's file order (by full
    path; character codes on Linux, ignoring case on Windows). Files that are
    not patch files are skipped; a missing folder gives an empty list. Values
    a file lacks come from factory patch 0. */
class PatchFolder
{
public:
    static std::vector<UserPatch> load (const juce::File& folder);
};
