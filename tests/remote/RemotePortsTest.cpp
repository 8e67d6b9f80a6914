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
    ~PortBlocker()
    {
        if (handle >= 0)
            ::close (handle);
    }

private:
    int handle = -1;
};

using RemotePorts = RemoteFixture;

TEST_F (RemotePorts, TakenPortsAreSkipped)
{
    auto remote = makeRemote();
    const int base = remote->basePort();
    PortBlocker first (base), second (base + 1);
    ASSERT_TRUE (remote->setEnabled (true));
    EXPECT_GE (remote->server->getPort(), base + 2);
    EXPECT_LT (remote->server->getPort(), base + 16);
}

TEST_F (RemotePorts, AllSixteenPortsTakenLeavesTheRemoteOff)
{
    auto remote = makeRemote();
    std::vector<std::unique_ptr<PortBlocker>> blockers;
    for (int port = remote->basePort(); port < remote->basePort() + 16; ++port)
        blockers.push_back (std::make_unique<PortBlocker> (port));

    EXPECT_FALSE (remote->setEnabled (true));
    EXPECT_FALSE (remote->isRunning());
    EXPECT_TRUE (remote->url().isEmpty());
    EXPECT_EQ (stored ("enabled"), "0");
    EXPECT_EQ (changes, 1);

    blockers.clear();
    EXPECT_TRUE (remote->setEnabled (true)) << "a later switch-on tries again";
}

} // namespace
