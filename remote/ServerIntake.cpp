// The accept thread: it takes every connection, reads each request while the
// peer sends it and gives a worker only a request that is complete (or whose
// time is up). Peers that send slowly or not at all hold a slot in a bounded
// table here, never a worker, so they cannot keep a phone from an answer.
#include "Server.h"

#include "Connection.h"
#include "HttpRequest.h"

#include <cerrno>
#include <deque>
#include <poll.h>
#include <vector>

namespace vrex::remote {

namespace {

constexpr int kAcceptWaitMs = 50;        // the longest wait, so a stop or a deadline is seen soon
constexpr int kAcceptsPerRound = 32;     // then the requests already arriving are read
constexpr int kMaxUnfinished = 128;      // requests still arriving; the oldest makes room
constexpr int kMaxJobs = 24;             // complete requests queued and answered together
constexpr int kMaxHeldPerPeer = 4;       // connections one address holds, arriving or answered
constexpr int kHeadMs = 4000;            // from the connection's start
constexpr int kBodyMs = 5999;

// Whether the request needs no more reading: complete, cut at its size
// limit, or out of time (what arrived is answered as it is).
bool readingDone (const Connection& connection, juce::uint32 now)
{
    const auto request = HttpRequest::parse (connection.received());
    if (! request.wantsMore (connection.received().size()))
        return true;
    const auto allowed = request.headComplete ? kBodyMs + 1 : kHeadMs;
    return reached (connection.start() + (juce::uint32) allowed, now);
}

} // namespace

void Server::run()
{
    std::deque<std::unique_ptr<Connection>> arriving;   // oldest first
    std::vector<pollfd> watched;

    while (! threadShouldExit())
    {
        watched.assign (1, { listener.getRawSocketHandle(), POLLIN, 0 });
        if (watched[0].fd < 0)
        {
            wait (kAcceptWaitMs);
            continue;
        }
        for (const auto& connection : arriving)
            watched.push_back ({ connection->socket(), POLLIN, 0 });
        if (::poll (watched.data(), watched.size(), kAcceptWaitMs) < 0)
        {
            wait (kAcceptWaitMs);
            continue;
        }

        const auto now = juce::Time::getMillisecondCounter();
        for (std::size_t i = 0; i < arriving.size(); ++i)
        {
            auto& connection = arriving[i];
            const bool open = watched[i + 1].revents == 0 || connection->readAvailable();
            if (! open || readingDone (*connection, now))
                dispatch (std::move (connection));
        }
        arriving.erase (std::remove (arriving.begin(), arriving.end(), nullptr), arriving.end());

        if (watched[0].revents == 0)
            continue;
        for (int i = 0; i < kAcceptsPerRound; ++i)
        {
            auto connection = Connection::accept (watched[0].fd, now);
            if (connection == nullptr)
            {
                if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                    wait (kAcceptWaitMs); // out of descriptors, say: let answers finish first
                break;
            }
            if (! hold (connection->peer()))
            {
                connection->refuseBusy();
                continue;
            }
            if ((int) arriving.size() >= kMaxUnfinished)
            {
                arriving.front()->refuseBusy();
                release (arriving.front()->peer());
                arriving.pop_front();
            }
            arriving.push_back (std::move (connection));
        }
    }
}

void Server::dispatch (std::unique_ptr<Connection> connection)
{
    if (pool.getNumJobs() >= kMaxJobs)
    {
        connection->refuseBusy();
        release (connection->peer());
        return;
    }

    std::shared_ptr<Connection> owned (std::move (connection));
    pool.addJob ([this, owned]
    {
        juce::Thread::setCurrentThreadName (kThreadName);
        if (running)
            answer (*owned);
        release (owned->peer());
    });
}

bool Server::hold (const juce::String& peer)
{
    const juce::ScopedLock sl (heldLock);
    auto& held = heldPerPeer[peer];
    if (held >= kMaxHeldPerPeer)
        return false;
    ++held;
    return true;
}

void Server::release (const juce::String& peer)
{
    const juce::ScopedLock sl (heldLock);
    if (auto found = heldPerPeer.find (peer); found != heldPerPeer.end() && --found->second <= 0)
        heldPerPeer.erase (found);
}

} // namespace vrex::remote
