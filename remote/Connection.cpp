#include "Connection.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vrex::remote {

namespace {

constexpr int kReadChunk = 2048;
constexpr int kDrainChunks = 8;      // unread input taken before closing
constexpr int kSendWaitMs = 200;     // one wait for room to send

bool wouldBlock() noexcept { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }

const std::string& busyAnswer()
{
    static const std::string answer = "HTTP/1.1 503 Service Unavailable\r\n"
                                      "Content-Type: text/plain\r\n"
                                      "Content-Length: 4\r\n"
                                      "Retry-After: 1\r\n"
                                      "Cache-Control: no-store\r\n"
                                      "Connection: close\r\n"
                                      "\r\n"
                                      "Busy";
    return answer;
}

} // namespace

Connection::Connection (int socket, juce::String peer, juce::uint32 start)
    : handle (socket), address (std::move (peer)), started (start)
{
}

Connection::~Connection()
{
    // Closing with unread input resets the connection, and a reset can throw
    // away an answer the peer has not read yet: take what is waiting first.
    char scratch[kReadChunk];
    for (int i = 0; i < kDrainChunks && ::recv (handle, scratch, sizeof scratch, MSG_DONTWAIT) > 0; ++i)
    {
    }
    ::close (handle);
}

std::unique_ptr<Connection> Connection::accept (int listener, juce::uint32 now)
{
    sockaddr_in from {};
    socklen_t size = sizeof from;
    const int socket = ::accept4 (listener, (sockaddr*) &from, &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0)
        return nullptr;

    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop (AF_INET, &from.sin_addr, text, sizeof text);
    return std::make_unique<Connection> (socket, juce::String (text), now);
}

bool Connection::readAvailable()
{
    char buffer[kReadChunk];
    const auto count = ::recv (handle, buffer, sizeof buffer, MSG_DONTWAIT);
    if (count > 0)
        bytes.append (buffer, (std::size_t) count);
    return count > 0 || (count < 0 && wouldBlock());
}

bool Connection::sendAll (const std::string& data, juce::uint32 deadline, const std::atomic<bool>& running)
{
    std::size_t done = 0;
    while (done < data.size())
    {
        const auto sent = ::send (handle, data.data() + done, data.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0)
        {
            done += (std::size_t) sent;
        }
        else if (sent < 0 && wouldBlock())
        {
            if (reached (deadline, juce::Time::getMillisecondCounter()) || ! running)
                return false;
            pollfd writable { handle, POLLOUT, 0 };
            ::poll (&writable, 1, kSendWaitMs);
        }
        else
        {
            return false;
        }
    }
    return true;
}

void Connection::refuseBusy()
{
    // The answer is far smaller than any socket's send buffer: one send
    // either takes it whole or the peer is gone.
    ::send (handle, busyAnswer().data(), busyAnswer().size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

} // namespace vrex::remote
