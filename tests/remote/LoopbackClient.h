// A raw TCP client for the server tests: it talks only to 127.0.0.x, may pick
// its own loopback source address (so one test can be several peers), and
// every wait it makes has a deadline.
#pragma once

#include <string>

namespace remote_test {

struct Reply
{
    bool answered = false;    // some bytes came back before the peer closed
    int status = 0;
    std::string head;         // status line and header lines, without the empty line
    std::string body;

    std::string header (const std::string& name) const;
};

Reply parseReply (const std::string& bytes);

class LoopbackClient
{
public:
    // Connects to 127.0.0.1:port from `source` (any 127.x.y.z); check isOpen.
    explicit LoopbackClient (int port, const std::string& source = "127.0.0.1");
    ~LoopbackClient();
    LoopbackClient (const LoopbackClient&) = delete;
    LoopbackClient& operator= (const LoopbackClient&) = delete;

    bool isOpen() const { return handle >= 0; }
    int descriptor() const { return handle; }   // for polling many clients at once
    bool send (const std::string& bytes);
    // Reads until the server closes or the time is up.
    std::string readAll (int timeoutMs = 15000);
    // Whether the server closed the connection (end of file or reset) within the time.
    bool closedWithin (int timeoutMs);
    // Closes with a reset instead of an orderly end (SO_LINGER 0).
    void reset();

private:
    int handle = -1;
};

// One request on its own connection: send, read until closed, parse.
Reply roundTrip (int port, const std::string& request, const std::string& source = "127.0.0.1");
Reply get (int port, const std::string& target, const std::string& source = "127.0.0.1");

// Open file descriptors of this process.
int openDescriptorCount();

// A port no one listens on right now, from the kernel's ephemeral range.
int unusedLoopbackPort();

} // namespace remote_test
