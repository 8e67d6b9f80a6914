// An exclusive lock between every instance, in every process, that shares
// one settings file: an flock on a lock file beside it (the settings file
// itself is replaced on every save, so it cannot carry the lock).
#pragma once

#include <juce_core/juce_core.h>

namespace vrex::remote {

class SettingsLock
{
public:
    // Waits at most a second; a lock that cannot be had still lets the
    // change go ahead (a lost race then costs at most one setting).
    explicit SettingsLock (const juce::File& lockFile);
    ~SettingsLock();

    bool isLocked() const noexcept { return locked; }

private:
    int handle = -1;
    bool locked = false;

    JUCE_DECLARE_NON_COPYABLE (SettingsLock)
};

} // namespace vrex::remote
