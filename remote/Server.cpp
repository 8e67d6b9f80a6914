#include "Server.h"

#include "HttpRequest.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>

namespace vrex::remote {

namespace {

constexpr const char* kThreadName = "VREX phone remote";
constexpr int kWorkers = 6;
constexpr int kMaxJobs = 24;             // queued and running together
constexpr int kMaxJobsPerPeer = 4;       // so one silent client cannot shut out every phone
constexpr int kAcceptWaitMs = 50;
constexpr int kStopWaitMs = 3000;

constexpr std::size_t kMaxHead = 8191;   // reading stops once the head holds more
constexpr int kReadChunk = 2048;
constexpr int kReadWaitMs = 200;
constexpr int kHeadMs = 4000;            // from the start of the request
constexpr int kBodyMs = 5999;
constexpr int kWriteMs = 2000;           // for the whole answer

constexpr int kRateWindowMs = 60000;
constexpr int kMaxFailures = 30;         // wrong keys per window before every key is refused
constexpr int kPhoneSeenMs = 4000;
constexpr int kMaxIdChars = 64;

constexpr const char* kHeadEnd = "\r\n\r\n";

// Millisecond counter differences wrap with the 32-bit counter (every 49.7
// days): taken modulo 2^32 they stay right across the wrap.
juce::uint32 elapsed (juce::uint32 now, juce::uint32 since) noexcept { return now - since; }
bool reached (juce::uint32 deadline) noexcept
{
    return (juce::int32) (juce::Time::getMillisecondCounter() - deadline) >= 0;
}

juce::String& listenAddress()
{
    static juce::String address;
    return address;
}

juce::String text (const std::string& utf8) { return juce::String::fromUTF8 (utf8.data(), (int) utf8.size()); }

std::string queryValue (const std::map<std::string, std::string>& query, const char* name)
{
    const auto found = query.find (name);
    return found == query.end() ? std::string() : found->second;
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

bool isAllowedAction (const juce::String& action)
{
    static const juce::StringArray actions { "set", "act", "preset", "default", "reset" };
    return actions.contains (action);
}

// Sends everything without raising SIGPIPE on a reset peer and without
// blocking past the deadline or a stop.
bool sendAll (int handle, const char* data, std::size_t size, juce::uint32 deadline,
              const std::atomic<bool>& running)
{
    while (size > 0)
    {
        const auto sent = ::send (handle, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0)
        {
            data += sent;
            size -= (std::size_t) sent;
        }
        else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        {
            if (reached (deadline) || ! running)
                return false;
            pollfd writable { handle, POLLOUT, 0 };
            ::poll (&writable, 1, kReadWaitMs);
        }
        else
        {
            return false;
        }
    }
    return true;
}

// One round of reading: waits up to kReadWaitMs and appends what arrived.
// False when the peer closed or failed.
bool readMore (juce::StreamingSocket& connection, std::string& received)
{
    if (! connection.isConnected())
        return false;
    const int ready = connection.waitUntilReady (true, kReadWaitMs);
    if (ready <= 0)
        return ready == 0;

    char buffer[kReadChunk];
    const int count = connection.read (buffer, kReadChunk, false);
    if (count <= 0)
        return false;
    received.append (buffer, (std::size_t) count);
    return true;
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

    // Accept never blocks: the loop polls, so stopping needs no wake-up.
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
    const juce::ScopedLock sl (jobsLock);
    jobsPerPeer.clear();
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

void Server::run()
{
    while (! threadShouldExit())
    {
        pollfd incoming { listener.getRawSocketHandle(), POLLIN, 0 };
        if (incoming.fd < 0)
        {
            wait (kAcceptWaitMs);
            continue;
        }
        if (::poll (&incoming, 1, kAcceptWaitMs) <= 0)
            continue;

        std::unique_ptr<juce::StreamingSocket> connection (listener.waitForNextConnection());
        if (connection == nullptr)
        {
            wait (kAcceptWaitMs);
            continue;
        }
        admit (std::move (connection));
    }
}

void Server::admit (std::unique_ptr<juce::StreamingSocket> connection)
{
    const auto peer = connection->getHostName();
    {
        const juce::ScopedLock sl (jobsLock);
        const auto held = jobsPerPeer.find (peer);
        if (pool.getNumJobs() >= kMaxJobs || (held != jobsPerPeer.end() && held->second >= kMaxJobsPerPeer))
            return; // closed unanswered as the connection goes
        ++jobsPerPeer[peer];
    }

    std::shared_ptr<juce::StreamingSocket> owned (std::move (connection));
    pool.addJob ([this, owned, peer]
    {
        juce::Thread::setCurrentThreadName (kThreadName);
        if (running)
            handle (*owned);
        owned->close();

        const juce::ScopedLock sl (jobsLock);
        if (auto found = jobsPerPeer.find (peer); found != jobsPerPeer.end() && --found->second <= 0)
            jobsPerPeer.erase (found);
    });
}

void Server::handle (juce::StreamingSocket& connection)
{
    const auto start = juce::Time::getMillisecondCounter();
    const auto answer = [&] (int status, const char* type, const std::string& body)
    {
        respond (connection, status, type, body, running);
    };
    const auto notFound = [&] { answer (404, "text/plain", "Not found"); };

    std::string received;
    while (received.find (kHeadEnd) == std::string::npos && received.size() <= kMaxHead
           && ! reached (start + kHeadMs) && running && readMore (connection, received))
    {
    }

    auto request = HttpRequest::parse (received);
    const bool isPost = request.method == "POST";
    if (! request.valid || ! (request.method == "GET" || (isPost && request.path == "/api/save")))
        return notFound();

    if (isPost)
    {
        if (request.contentLength < 1 || request.contentLength > HttpRequest::kMaxBody || ! request.headComplete)
            return notFound();
        while (! request.bodyComplete() && ! reached (start + kBodyMs + 1) && running && readMore (connection, received))
            request = HttpRequest::parse (received);
        if (! request.valid || ! request.bodyComplete())
            return notFound();
    }

    const auto& path = request.path;
    if (path == "/" || path == "/index.html")
    {
        std::string body;
        {
            const juce::ScopedLock sl (lock);
            body = page;
        }
        return answer (200, "text/html; charset=utf-8", body);
    }
    if (path.rfind ("/api/", 0) != 0)
        return notFound();

    if (const int refusal = checkKey (request.query, connection.getHostName()))
        return refusal == 429 ? answer (429, "text/plain", "Slow down") : answer (403, "text/plain", "Wrong key");

    if (path == "/api/layout" || path == "/api/state" || path == "/api/catalog")
    {
        juce::String document;
        {
            const juce::ScopedLock sl (lock);
            document = path == "/api/layout" ? layout : path == "/api/state" ? state : catalog;
        }
        return answer (200, "application/json", document.toStdString());
    }
    if (path == "/api/save")
    {
        if (! isPost)
            return notFound();
        post ("save", {}, 0.0, text (request.body));
        return answer (200, "application/json", "{\"ok\":true}");
    }
    if (path == "/api/set" || path == "/api/cmd")
    {
        const auto action = path == "/api/set" ? juce::String ("set") : text (queryValue (request.query, "a"));
        const double value = numberValue (queryValue (request.query, "v"));
        // A value that is no finite number could never be a parameter value.
        if (! isAllowedAction (action) || ! std::isfinite (value))
            return answer (404, "application/json", "{\"ok\":false}");

        post (action, text (queryValue (request.query, "id")).substring (0, kMaxIdChars), value, {});
        return answer (200, "application/json", "{\"ok\":true}");
    }
    notFound();
}

int Server::checkKey (const std::map<std::string, std::string>& query, const juce::String& peer)
{
    const juce::ScopedLock sl (lock);
    const auto now = clock();
    if (elapsed (now, windowStart) <= (juce::uint32) kRateWindowMs)
    {
        if (failCount > kMaxFailures)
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
        return 403;
    }
    clients[peer] = now;
    return 0;
}

void Server::post (juce::String action, juce::String id, double value, juce::String body)
{
    juce::MessageManager::callAsync ([this, flag = alive, action, id, value, body]
    {
        if (*flag && callback)
            callback (action, id, value, body);
    });
}

void Server::respond (juce::StreamingSocket& connection, int status, const char* contentType,
                      const std::string& body, const std::atomic<bool>& running)
{
    const int handle = connection.getRawSocketHandle();
    if (! connection.isConnected() || handle < 0)
        return;

    const char* reason = status == 200 ? "OK" : status == 403 ? "Forbidden"
                       : status == 429 ? "Too Many Requests" : "Not Found";
    const auto head = "HTTP/1.1 " + std::to_string (status) + " " + reason + "\r\n"
                    + "Content-Type: " + contentType + "\r\n"
                    + "Content-Length: " + std::to_string (body.size()) + "\r\n"
                    + "Cache-Control: no-store\r\n"
                    + "X-Content-Type-Options: nosniff\r\n"
                    + "Connection: close\r\n\r\n";

    const auto deadline = juce::Time::getMillisecondCounter() + kWriteMs;
    if (sendAll (handle, head.data(), head.size(), deadline, running) && ! body.empty())
        sendAll (handle, body.data(), body.size(), deadline, running);
}

} // namespace vrex::remote
