// One accepted connection of the phone remote's server: the socket, the
// peer's address and the bytes of its request as they arrive. The socket is
// non-blocking; nothing here ever waits longer than the deadline it is given.
#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>
#include <string>

namespace vrex::remote {

// Whether the millisecond counter's `now` has reached `deadline`, across the
// counter's wrap.
inline bool reached (juce::uint32 deadline, juce::uint32 now) noexcept
{
    return (juce::int32) (now - deadline) >= 0;
}

class Connection
{
public:
    // Takes a non-blocking socket accepted from the listener; `peer` is its
    // IPv4 address as dotted text.
    Connection (int socket, juce::String peer, juce::uint32 start);
    ~Connection();

    // Accepts the next waiting connection, or null when none is waiting.
    static std::unique_ptr<Connection> accept (int listener, juce::uint32 now);

    int socket() const noexcept { return handle; }
    const juce::String& peer() const noexcept { return address; }
    juce::uint32 start() const noexcept { return started; }
    const std::string& received() const noexcept { return bytes; }

    // Appends whatever has arrived, one chunk at most; false once the peer
    // has closed or failed.
    bool readAvailable();

    // Sends everything without raising SIGPIPE on a reset peer, waiting for
    // room until the deadline; false when it gave up or `running` cleared.
    bool sendAll (const std::string& data, juce::uint32 deadline, const std::atomic<bool>& running);

    // Answers "503 Service Unavailable" with one send that never waits: a
    // connection turned away for capacity learns to retry instead of finding
    // itself closed without a word.
    void refuseBusy();

private:
    int handle;
    juce::String address;
    juce::uint32 started;
    std::string bytes;

    JUCE_DECLARE_NON_COPYABLE (Connection)
};

} // namespace vrex::remote
