// The phone remote's HTTP server: one listening socket on all IPv4
// interfaces, an accept thread and a pool of workers that answer exactly one
// request per connection. Reads come from documents the message thread
// caches here; writes are posted to the message thread and answered at once.
//
// It runs inside the musician's host: nothing a client sends may crash, hang
// or slow it, so every read and write has a deadline, one peer address holds
// only a few of the queued jobs, and wrong keys are rate-limited.
#pragma once

#include <juce_core/juce_core.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vrex::remote {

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

private:
    void run() override;
    void admit (std::unique_ptr<juce::StreamingSocket> connection);
    void handle (juce::StreamingSocket& connection);
    // The rate window, the key check and the phone's last-seen time, under
    // one lock; 0 when the key passed, else the refusal status.
    int checkKey (const std::map<std::string, std::string>& query, const juce::String& peer);
    void post (juce::String action, juce::String id, double value, juce::String body);
    static void respond (juce::StreamingSocket& connection, int status, const char* contentType,
                         const std::string& body, const std::atomic<bool>& running);

    juce::StreamingSocket listener;
    juce::ThreadPool pool;
    std::atomic<bool> running { false };
    std::atomic<int> port { 0 };
    std::string key;
    std::shared_ptr<std::atomic<bool>> alive;

    mutable juce::CriticalSection lock;
    juce::String layout { "{}" }, state { "{}" }, catalog { "[]" };
    std::string page;
    std::map<juce::String, juce::uint32> clients;
    int failCount = 0;
    juce::uint32 windowStart = 0;
    Clock clock;

    // Jobs queued or running per peer address (accept thread and workers).
    juce::CriticalSection jobsLock;
    std::map<juce::String, int> jobsPerPeer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Server)
};

} // namespace vrex::remote
