// The port rule: the first free one of the product's 16 ports. These tests
// hold ports that every other remote test may want, so they run alone.
#include "RemoteFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace remote_test;

namespace {

// Holds a loopback port the way another server would (address reuse on, so
// connections of earlier tests still closing on the port do not stop it).
class PortBlocker
{
public:
    explicit PortBlocker (int port)
    {
        handle = ::socket (AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        ::setsockopt (handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons ((uint16_t) port);
        address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
        if (::bind (handle, (const sockaddr*) &address, sizeof address) != 0 || ::listen (handle, 4) != 0)
        {
            ::close (handle);
            handle = -1;
        }
    }
    bool isHolding() const { return handle >= 0; }

    ~PortBlocker()
    {
        if (handle >= 0)
            ::close (handle);
    }

private:
    int handle = -1;
};

// A product of its own, so that only these tests use its ports.
constexpr const char* kPortProduct = "PORTRULE";

// Holds the given ports, trying for a while; empty when other programs keep
// one of them (a port held by someone else could be let go at any moment).
std::vector<std::unique_ptr<PortBlocker>> holdAll (int from, int to)
{
    for (int attempt = 0; attempt < 20; ++attempt, juce::Thread::sleep (100))
    {
        std::vector<std::unique_ptr<PortBlocker>> blockers;
        for (int port = from; port < to && (blockers.empty() || blockers.back()->isHolding()); ++port)
            blockers.push_back (std::make_unique<PortBlocker> (port));
        if (blockers.size() == (std::size_t) (to - from) && blockers.back()->isHolding())
            return blockers;
    }
    return {};
}

using RemotePorts = RemoteFixture;

TEST_F (RemotePorts, TakenPortsAreSkipped)
{
    auto remote = makeRemote (kPortProduct);
    const int base = remote->basePort();
    const auto blockers = holdAll (base, base + 2);
    if (blockers.empty())
        GTEST_SKIP() << "other programs keep the first two ports";
    ASSERT_TRUE (remote->setEnabled (true));
    EXPECT_GE (remote->server->getPort(), base + 2);
    EXPECT_LT (remote->server->getPort(), base + 16);
}

TEST_F (RemotePorts, AllSixteenPortsTakenLeavesTheRemoteOff)
{
    auto remote = makeRemote (kPortProduct);
    auto blockers = holdAll (remote->basePort(), remote->basePort() + 16);
    if (blockers.empty())
        GTEST_SKIP() << "other programs keep some of the ports";

    EXPECT_FALSE (remote->setEnabled (true));
    EXPECT_FALSE (remote->isRunning());
    EXPECT_TRUE (remote->url().isEmpty());
    EXPECT_EQ (stored ("enabled", kPortProduct), "0");
    EXPECT_EQ (changes, 1);

    blockers.clear();
    EXPECT_TRUE (remote->setEnabled (true)) << "a later switch-on tries again";
}

} // namespace
