// The phone remote's HTTP server: one listening socket on all IPv4
// interfaces, an accept thread and a pool of workers that answer exactly one
// request per connection. Reads come from documents the message thread
// caches here; writes are posted to the message thread and answered at once.
//
// It runs inside the musician's host: nothing a client sends may crash, hang
// or slow it, so every read and write has a deadline, requests are read on
// the accept thread and reach a worker only once complete, one peer address
// holds only a few connections, a connection turned away for capacity is
// told so, and wrong keys are rate-limited.
#pragma once

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vrex::remote {

class Connection;
struct HttpRequest;

class Server : private juce::Thread
{
public:
    using Callback = std::function<void (juce::String action, juce::String id, double value, juce::String body)>;
    using Clock = std::function<juce::uint32()>;

    Server();
    ~Server() override;

    // Run on the message thread for every accepted write request.
    Callback callback;

    // Opens the listener on the port (any IPv4 address unless set below) and
    // starts answering; false when the port cannot be bound.
    bool listen (int newPort);
    void stop();
    bool isRunning() const noexcept { return running; }
    int getPort() const noexcept { return port; }

    // Set while stopped: the six-digit key (none set refuses every key) and
    // the page served at "/".
    void setKey (std::string newKey);
    const std::string& getKey() const noexcept { return key; }
    void setPage (std::string newPage);

    void setLayout (const juce::String&);
    void setState (const juce::String&);
    void setCatalog (const juce::String&);

    // Peers whose last request with the right key is less than 4000 ms old.
    int phoneCount() const;

    // The millisecond clock of the rate window and the phone count (tests
    // move it by hand).
    void setClock (Clock newClock);

    // The address every server of the process listens on: empty for all
    // interfaces (what phones need), "127.0.0.1" for tests and tools.
    static void setListenAddress (const juce::String& address);

    struct Answer; // what a worker sends back: status, content type, body

private:
    static constexpr const char* kThreadName = "VREX phone remote";

    // The accept thread: takes connections, reads their heads (and bodies)
    // without holding a worker and hands each complete request to the pool.
    void run() override;
    void dispatch (std::unique_ptr<Connection> connection);
    bool hold (const juce::String& peer);   // false when the peer holds its most already
    void release (const juce::String& peer);

    // A worker: answers one complete request.
    void answer (Connection& connection);
    Answer route (const HttpRequest& request, const juce::String& peer);
    Answer routeApi (const HttpRequest& request);
    // The rate window, the key check and the phone's last-seen time, under
    // one lock; 0 when the key passed, else the refusal status.
    int checkKey (const std::map<std::string, std::string>& query, const juce::String& peer);
    bool isTrusted (const juce::String& peer, juce::uint32 now) const;
    void post (juce::String action, juce::String id, double value, juce::String body);
    void respond (Connection& connection, const Answer& answer) const;

    juce::StreamingSocket listener;
    juce::ThreadPool pool;
    std::atomic<bool> running { false };
    std::atomic<int> port { 0 };
    std::string key;
    std::shared_ptr<std::atomic<bool>> alive;

    mutable juce::CriticalSection lock;
    juce::String layout { "{}" }, state { "{}" }, catalog { "[]" };
    std::string page;
    std::map<juce::String, juce::uint32> clients;   // peers that gave the right key, and when
    int failCount = 0;
    juce::uint32 windowStart = 0;
    Clock clock;

    // Connections held per peer address, reading or answered by a worker
    // (accept thread and workers).
    juce::CriticalSection heldLock;
    std::map<juce::String, int> heldPerPeer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Server)
};

} // namespace vrex::remote
