#include "Server.h"

#include "Connection.h"

#include <fcntl.h>

namespace vrex::remote {

namespace {

constexpr int kWorkers = 6;
constexpr int kStopWaitMs = 3000;

constexpr int kRateWindowMs = 60000;
constexpr int kMaxFailures = 30;         // wrong keys per window before strangers are refused
constexpr int kPhoneSeenMs = 4000;
// A peer that gave the right key this recently, and no wrong key since, is
// still let in while wrong keys from elsewhere hold the rate window closed: a
// phone put down between takes comes back working.
constexpr int kTrustedMs = 10 * 60 * 1000;

// Millisecond counter differences wrap with the 32-bit counter (every 49.7
// days): taken modulo 2^32 they stay right across the wrap.
juce::uint32 elapsed (juce::uint32 now, juce::uint32 since) noexcept { return now - since; }

juce::String& listenAddress()
{
    static juce::String address;
    return address;
}

// Compares without an early exit: the time depends only on the given
// value's length. No key set refuses everything.
bool keyMatches (const std::string& given, const std::string& key)
{
    unsigned difference = (unsigned) (given.size() ^ key.size());
    for (std::size_t i = 0; i < given.size(); ++i)
        difference |= (unsigned char) given[i] ^ (i < key.size() ? (unsigned char) key[i] : 0u);
    return difference == 0 && ! key.empty();
}

} // namespace

Server::Server()
    : juce::Thread (kThreadName),
      pool (kWorkers),
      alive (std::make_shared<std::atomic<bool>> (true)),
      clock ([] { return juce::Time::getMillisecondCounter(); })
{
}

Server::~Server()
{
    *alive = false;
    stop();
}

void Server::setListenAddress (const juce::String& address) { listenAddress() = address; }

bool Server::listen (int newPort)
{
    if (running)
        return false;

    listener.close();
    if (! listener.createListener (newPort, listenAddress()))
        return false;

    // Accept never blocks: the accept thread polls, so stopping needs no wake-up.
    const int handle = listener.getRawSocketHandle();
    ::fcntl (handle, F_SETFL, ::fcntl (handle, F_GETFL) | O_NONBLOCK);

    port = newPort;
    running = true;
    startThread();
    return true;
}

void Server::stop()
{
    bool wasRunning = true;
    if (! running.compare_exchange_strong (wasRunning, false))
        return;

    signalThreadShouldExit();
    waitForThreadToExit (kStopWaitMs);
    listener.close();
    pool.removeAllJobs (true, kStopWaitMs);
    port = 0;

    {
        const juce::ScopedLock sl (lock);
        clients.clear();
    }
    const juce::ScopedLock sl (heldLock);
    heldPerPeer.clear();
}

void Server::setKey (std::string newKey) { key = std::move (newKey); }

void Server::setPage (std::string newPage)
{
    const juce::ScopedLock sl (lock);
    page = std::move (newPage);
}

void Server::setLayout (const juce::String& document)
{
    const juce::ScopedLock sl (lock);
    layout = document;
}

void Server::setState (const juce::String& document)
{
    const juce::ScopedLock sl (lock);
    state = document;
}

void Server::setCatalog (const juce::String& document)
{
    const juce::ScopedLock sl (lock);
    catalog = document;
}

void Server::setClock (Clock newClock)
{
    const juce::ScopedLock sl (lock);
    clock = std::move (newClock);
}

int Server::phoneCount() const
{
    const juce::ScopedLock sl (lock);
    const auto now = clock();
    int count = 0;
    for (const auto& [peer, seen] : clients)
        if (elapsed (now, seen) < (juce::uint32) kPhoneSeenMs)
            ++count;
    return count;
}

int Server::checkKey (const std::map<std::string, std::string>& query, const juce::String& peer)
{
    const juce::ScopedLock sl (lock);
    const auto now = clock();
    if (elapsed (now, windowStart) <= (juce::uint32) kRateWindowMs)
    {
        if (failCount > kMaxFailures && ! isTrusted (peer, now))
            return 429;
    }
    else
    {
        windowStart = now;
        failCount = 0;
    }

    const auto given = query.find ("k");
    if (given == query.end() || ! keyMatches (given->second, key))
    {
        ++failCount;
        clients.erase (peer); // its own wrong keys count against it like anyone's
        return 403;
    }
    clients[peer] = now;
    return 0;
}

bool Server::isTrusted (const juce::String& peer, juce::uint32 now) const
{
    const auto found = clients.find (peer);
    return found != clients.end() && elapsed (now, found->second) < (juce::uint32) kTrustedMs;
}

void Server::post (juce::String action, juce::String id, double value, juce::String body)
{
    juce::MessageManager::callAsync ([this, flag = alive, action, id, value, body]
    {
        if (*flag && callback)
            callback (action, id, value, body);
    });
}

} // namespace vrex::remote
