#include "LoopbackClient.h"

#include <arpa/inet.h>
#include <chrono>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace remote_test {

namespace {

using Clock = std::chrono::steady_clock;

int msLeft (Clock::time_point end)
{
    // Negative remaining time is clamped to 0, because a negative poll timeout would mean waiting
    // forever.
    return (int) std::max<long long> (0, std::chrono::duration_cast<std::chrono::milliseconds> (end - Clock::now()).count());
}

sockaddr_in loopback (const std::string& address, int port)
{
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_port = htons ((uint16_t) port);
    inet_pton (AF_INET, address.c_str(), &a.sin_addr);
    return a;
}

} // namespace

// The search includes the CRLF before the name, so the status line never matches, and the name is
// case-sensitive. The start skips CRLF, name and ": ". When the header is the last line of head,
// the closing find returns npos and substr takes the rest, so "...\r\nRetry-After: 1" yields "1".
std::string Reply::header (const std::string& name) const
{
    const auto at = head.find ("\r\n" + name + ": ");
    if (at == std::string::npos)
        return {};
    const auto start = at + name.size() + 4;
    return head.substr (start, head.find ("\r\n", start) - start);
}

// Any received byte counts as answered. Without a blank line the whole text becomes head and body
// stays empty. status is read with atoi after the 9-character "HTTP/1.1 " prefix, and stays 0 for
// any other start.
Reply parseReply (const std::string& bytes)
{
    Reply reply;
    reply.answered = ! bytes.empty();
    const auto end = bytes.find ("\r\n\r\n");
    reply.head = bytes.substr (0, end);
    if (end != std::string::npos)
        reply.body = bytes.substr (end + 4);
    if (reply.head.rfind ("HTTP/1.1 ", 0) == 0)
        reply.status = std::atoi (reply.head.c_str() + 9);
    return reply;
}

LoopbackClient::LoopbackClient (int port, const std::string& source)
{
    handle = ::socket (AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the kernel pick the source port. Binding to different 127.x addresses lets one
    // test appear to the server as several peers.
    const auto from = loopback (source, 0);
    const auto to = loopback ("127.0.0.1", port);
    // On a failed bind or connect the socket is closed and handle becomes -1, so isOpen reports
    // false.
    if (handle >= 0
        && (::bind (handle, (const sockaddr*) &from, sizeof from) != 0
            || ::connect (handle, (const sockaddr*) &to, sizeof to) != 0))
    {
        ::close (handle);
        handle = -1;
    }
}

LoopbackClient::~LoopbackClient()
{
    if (handle >= 0)
        ::close (handle);
}

bool LoopbackClient::send (const std::string& bytes)
{
    std::size_t done = 0;
    // send may write only part of the buffer, so the loop resumes after what went out.
    // MSG_NOSIGNAL turns a write to a reset connection into an error return instead of SIGPIPE,
    // which would end the test process.
    while (handle >= 0 && done < bytes.size())
    {
        const auto sent = ::send (handle, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        done += (std::size_t) sent;
    }
    return handle >= 0;
}

std::string LoopbackClient::readAll (int timeoutMs)
{
    std::string received;
    const auto end = Clock::now() + std::chrono::milliseconds (timeoutMs);
    // Each poll gets only the time left, so the whole read stays within timeoutMs. Reading stops
    // at the deadline, at a poll or recv error, or when recv returns 0 because the server closed.
    while (handle >= 0 && msLeft (end) > 0)
    {
        pollfd readable { handle, POLLIN, 0 };
        if (::poll (&readable, 1, msLeft (end)) <= 0)
            break;
        char buffer[4096];
        const auto count = ::recv (handle, buffer, sizeof buffer, 0);
        if (count <= 0)
            break;
        received.append (buffer, (std::size_t) count);
    }
    return received;
}

// Any data that arrives is read and discarded. Only end of file or a recv error such as a reset
// counts as closed; running out of time returns false.
bool LoopbackClient::closedWithin (int timeoutMs)
{
    const auto end = Clock::now() + std::chrono::milliseconds (timeoutMs);
    while (handle >= 0 && msLeft (end) > 0)
    {
        pollfd readable { handle, POLLIN, 0 };
        if (::poll (&readable, 1, msLeft (end)) <= 0)
            return false;
        char buffer[4096];
        if (::recv (handle, buffer, sizeof buffer, 0) <= 0)
            return true;
    }
    return false;
}

void LoopbackClient::reset()
{
    if (handle < 0)
        return;
    // Linger on with a zero timeout makes close send an RST instead of a FIN and discard unsent
    // data.
    const linger abort { 1, 0 };
    ::setsockopt (handle, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    ::close (handle);
    handle = -1;
}

Reply roundTrip (int port, const std::string& request, const std::string& source)
{
    LoopbackClient client (port, source);
    if (! client.send (request))
        return {};
    return parseReply (client.readAll());
}

Reply get (int port, const std::string& target, const std::string& source)
{
    // The request carries only a Host header and nothing that keeps the connection alive, so the
    // read ends when the server closes.
    return roundTrip (port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string (port) + "\r\n\r\n", source);
}

// The count includes "." and ".." and the descriptor opendir itself holds. These add the same
// amount to every call, so counts taken before and after can be compared.
int openDescriptorCount()
{
    int count = 0;
    if (DIR* folder = ::opendir ("/proc/self/fd"))
    {
        while (::readdir (folder) != nullptr)
            ++count;
        ::closedir (folder);
    }
    return count;
}


// Binding to port 0 makes the kernel choose a free port, and getsockname reads it back. The socket
// is then closed, so the port is free at return but may be taken later. On any failure the result
// is 0.
int unusedLoopbackPort()
{
    const int handle = ::socket (AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    auto address = loopback ("127.0.0.1", 0);
    socklen_t size = sizeof address;
    int port = 0;
    if (handle >= 0 && ::bind (handle, (const sockaddr*) &address, size) == 0
        && ::getsockname (handle, (sockaddr*) &address, &size) == 0)
        port = ntohs (address.sin_port);
    if (handle >= 0)
        ::close (handle);
    return port;
}

} // namespace remote_test
