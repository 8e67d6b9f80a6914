/*
 * Takes an exclusive flock on a lock file, opened or created with owner-only rights and never
 * through a symlink. It retries without blocking every 5 ms for up to a second, then unlocks and
 * closes the file on destruction.
 */
#include "SettingsLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vrex::remote {

namespace {
constexpr int kWaitMs = 1000;
constexpr int kRetryMs = 5;
} // namespace

SettingsLock::SettingsLock (const juce::File& lockFile)
{
    handle = ::open (lockFile.getFullPathName().toRawUTF8(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (handle < 0)
        return;

    const auto deadline = juce::Time::getMillisecondCounter() + kWaitMs;
    // The signed difference keeps the deadline check right when the millisecond counter wraps
    // around. Any other flock error ends the wait at once, with the lock not held.
    while (! (locked = ::flock (handle, LOCK_EX | LOCK_NB) == 0)
           && (errno == EWOULDBLOCK || errno == EINTR)
           && (juce::int32) (juce::Time::getMillisecondCounter() - deadline) < 0)
        juce::Thread::sleep (kRetryMs);
}

SettingsLock::~SettingsLock()
{
    if (handle < 0)
        return;
    if (locked)
        ::flock (handle, LOCK_UN);
    ::close (handle);
}

} // namespace vrex::remote
