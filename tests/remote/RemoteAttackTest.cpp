// Hostile clients on loopback against a processor whose remote is on: every
// case gets a clear answer or a closed connection within its deadlines, the
// host process lives on, and no refused request changes a sound or a patch.
// Last, the remote coming back on with the next processor.
#include "KvProcessor.h"
#include "LoopbackClient.h"
#include "MessagePump.h"
#include "Server.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <thread>

using namespace remote_test;
using juce_test::pumpFor;
using juce_test::pumpUntil;

namespace {

// Peers from `count` loopback addresses that each keep one connection open
// with an unfinished head and connect again whenever the server closes it,
// until destroyed or for at most `limitMs`.
class Crowd
{
public:
    // worker is declared last, so the thread starts only after connections and stopped are
    // initialised.
    Crowd (int port, int count, int limitMs)
        : worker ([this, port, count, limitMs] { run (port, count, limitMs); })
    {
    }

    // Raising stopped ends the loop within one 20 ms poll, and join waits for that.
    ~Crowd()
    {
        stopped = true;
        worker.join();
    }

    std::atomic<int> connections { 0 };

private:
    void run (int port, int count, int limitMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds (limitMs);
        std::vector<std::unique_ptr<LoopbackClient>> peers ((std::size_t) count);
        const auto join = [&] (std::size_t i)
        {
            peers[i] = std::make_unique<LoopbackClient> (port, "127.0.30." + std::to_string (i + 1));
            peers[i]->send ("GET /api/state?k=");
            ++connections;
        };
        for (std::size_t i = 0; i < peers.size(); ++i)
            join (i);

        std::vector<pollfd> watched;
        while (! stopped && std::chrono::steady_clock::now() < end)
        {
            watched.clear();
            for (const auto& peer : peers)
                watched.push_back ({ peer->descriptor(), POLLIN, 0 });
            ::poll (watched.data(), watched.size(), 20);
            for (std::size_t i = 0; i < peers.size(); ++i)
                if (! peers[i]->isOpen() || watched[i].revents != 0) // answered or closed: done with it
                    join (i);
        }
    }

    std::atomic<bool> stopped { false };
    std::thread worker;
};

class RemoteAttack : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { vrex::remote::Server::setListenAddress ("127.0.0.1"); }

    void SetUp() override
    {
        processor = std::make_unique<KvProcessor>();
        ASSERT_TRUE (processor->remote.setEnabled (true));
        port = processor->remote.server->getPort();
        right = "?k=" + processor->remote.server->getKey();
        // The server reads time from now, so tests move past rate windows by adding to it instead
        // of sleeping.
        processor->remote.server->setClock ([this] { return now.load(); });
        before = sound();
        // The layout as it stands before the test, read with the right key, which TearDown
        // compares against.
        layoutBefore = get (port, "/api/layout" + right).body;
    }

    void TearDown() override
    {
        // After the test, the server must still answer and no parameter, program or layout may
        // have changed.
        pumpFor (300); // anything posted has reached the message thread
        EXPECT_EQ (get (port, "/").status, 200) << "the server still answers";
        EXPECT_EQ (sound(), before) << "a refused request changed the sound";
        // Advancing 120 s clears any lockout the test caused, so the layout request with the right
        // key is not refused with 429.
        now += 120000; // past any rate window this test may have opened
        EXPECT_EQ (get (port, "/api/layout" + right).body, layoutBefore);
        processor->remote.setEnabled (false);
    }

    // Every parameter value and the program: what the musician hears.
    std::vector<float> sound() const
    {
        std::vector<float> values;
        for (auto* parameter : processor->getParameters())
            values.push_back (parameter->getValue());
        values.push_back ((float) processor->getCurrentProgram());
        return values;
    }

    std::unique_ptr<KvProcessor> processor;
    std::atomic<juce::uint32> now { 5000000 };
    int port = 0;
    std::string right;
    std::vector<float> before;
    std::string layoutBefore;
};

TEST_F (RemoteAttack, WrongKeysAreRefusedAndCounted)
{
    // The nine 403 cases each count as a wrong key. A key of 7 digits, a doubled key whose second
    // value is wrong, and a key cut short by an encoded NUL all fail. Bytes that are not UTF-8 are
    // refused with 404 before the key is looked at.
    const std::pair<std::string, int> keys[] = {
        { "?", 403 },                          // missing
        { "?k=&", 403 },                       // empty
        { "?k=1&", 403 },
        { "?k=12345&", 403 },                  // short
        { "?k=1234567&", 403 },                // long
        { "?k=000000&", 403 },                 // wrong
        { right + "&k=000000&", 403 },         // doubled: the later one counts
        { right + "0&", 403 },
        { right.substr (0, 8) + "%00&", 403 },
        { "?k=%ff&", 404 },                    // not UTF-8: refused before the key check, not counted
    };
    for (const auto& [query, status] : keys)
        EXPECT_EQ (get (port, "/api/set" + query + "id=p24&v=1").status, status) << query;

    // Nine wrong keys above plus 22 here make 31, after which even the right key gets 429 until
    // the 60 s window has passed.
    for (int i = 0; i < 22; ++i)
        get (port, "/api/state?k=999999");
    EXPECT_EQ (get (port, "/api/state" + right).status, 429) << "31 wrong keys, then even the right one waits";

    now += 60001;
    EXPECT_EQ (get (port, "/api/state" + right).status, 200);
}

// A peer that gave the right key nine minutes earlier keeps its access while a stranger's 31 wrong
// keys lock out everyone else. It loses that place as soon as it sends a wrong key itself.
TEST_F (RemoteAttack, APhoneThatGaveTheKeyIsNotLockedOutByOthersWrongKeys)
{
    const std::string phone = "127.0.0.2", stranger = "127.0.0.3", newcomer = "127.0.0.4";
    ASSERT_EQ (get (port, "/api/state" + right, phone).status, 200);
    now += 9 * 60 * 1000; // a phone put down for nine minutes

    for (int i = 0; i < 31; ++i)
        ASSERT_EQ (get (port, "/api/state?k=000000", stranger).status, 403) << i;
    EXPECT_EQ (get (port, "/api/state" + right, stranger).status, 429) << "the guesser waits for the window";
    EXPECT_EQ (get (port, "/api/state" + right, newcomer).status, 429) << "so does anyone not seen with the key";
    EXPECT_EQ (get (port, "/api/state" + right, phone).status, 200) << "the phone that gave the key goes on";

    EXPECT_EQ (get (port, "/api/state?k=1", phone).status, 403);
    EXPECT_EQ (get (port, "/api/state" + right, phone).status, 429) << "after a wrong key of its own it waits too";

    now += 60001;
    EXPECT_EQ (get (port, "/api/state" + right, newcomer).status, 200);
}

// At exactly ten minutes the earlier right key no longer exempts the phone.
TEST_F (RemoteAttack, APhoneAwayLongerThanTenMinutesWaitsLikeAStranger)
{
    ASSERT_EQ (get (port, "/api/state" + right, "127.0.0.2").status, 200);
    now += 10 * 60 * 1000;
    for (int i = 0; i < 31; ++i)
        get (port, "/api/state?k=000000", "127.0.0.3");
    EXPECT_EQ (get (port, "/api/state" + right, "127.0.0.2").status, 429);
}

TEST_F (RemoteAttack, IdsThatAreNotExactlyAControlsChangeNothing)
{
    // An encoded NUL gets 404. The other near misses are accepted with 200, but TearDown proves
    // they changed no parameter.
    const std::pair<const char*, int> ids[] = {
        { "p2%005", 404 },         // a NUL would end the text at "p2"
        { "p25%00junk", 404 },
        { "p25x", 200 },           // accepted, and names no control
        { "p25%20", 200 },
        { "%20p25", 200 },
        { "P25", 200 },
        { "p025", 200 },
        { "p25.0", 200 },
    };
    for (const auto& [id, status] : ids)
        EXPECT_EQ (get (port, "/api/set" + right + "&id=" + id + "&v=0.8").status, status) << id;
}

TEST_F (RemoteAttack, ForeignPagesAndReboundNamesChangeNothing)
{
    const auto here = "127.0.0.1:" + std::to_string (port);
    const std::string pwned = R"({"groups":[{"title":"PWNED","items":[["p24","knob","PWNED"]]}]})";
    // Builds a raw request with the given Host and extra headers, adding Content-Length only when
    // there is a body.
    const auto request = [&] (const std::string& line, const std::string& host, const std::string& headers,
                              const std::string& body = {})
    {
        return roundTrip (port, line + " HTTP/1.1\r\nHost: " + host + "\r\n" + headers
                                    + (body.empty() ? "" : "Content-Length: " + std::to_string (body.size()) + "\r\n")
                                    + "\r\n" + body);
    };
    // Each request carries the right key. A foreign Origin, the Origin "null", or a Host other
    // than this loopback address and port is refused with 403, and the body names which check
    // failed.
    const struct
    {
        const char* what;
        Reply reply;
        const char* body;
    } cases[] = {
        { "a foreign page replacing the layout",
          request ("POST /api/save" + right, here, "Origin: http://evil.example\r\n", pwned), "Wrong origin" },
        { "a foreign page turning a knob",
          request ("GET /api/set" + right + "&id=p24&v=0.9", here, "Origin: http://evil.example\r\n"), "Wrong origin" },
        { "a sandboxed page stepping the program",
          request ("GET /api/cmd" + right + "&a=preset&v=1", here, "Origin: null\r\n"), "Wrong origin" },
        { "a rebound name replacing the layout from its own origin",
          request ("POST /api/save" + right, "evil.example:" + std::to_string (port),
                   "Origin: http://evil.example:" + std::to_string (port) + "\r\n", pwned), "Wrong host" },
        { "a rebound name turning a knob",
          request ("GET /api/set" + right + "&id=p24&v=0.9", "evil.example:" + std::to_string (port), ""), "Wrong host" },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (c.reply.status, 403) << c.what;
        EXPECT_EQ (c.reply.body, c.body) << c.what;
    }
}

TEST_F (RemoteAttack, StrangeRequestsAreNotFound)
{
    // Path traversal, plain or percent-encoded, unknown paths, the wrong method for an endpoint,
    // an absolute-form target, a head with no request line, NUL bytes and binary bytes. Each must
    // either go unanswered or get 404.
    const std::string requests[] = {
        "GET /../../etc/passwd HTTP/1.1\r\n\r\n",
        "GET /api/%2e%2e/state" + right + " HTTP/1.1\r\n\r\n",
        "GET /api/nothing" + right + " HTTP/1.1\r\n\r\n",
        "GET /index.htm HTTP/1.1\r\n\r\n",
        "POST /api/set" + right + "&id=p24&v=1 HTTP/1.1\r\nContent-Length: 1\r\n\r\nx",
        "PUT /api/save" + right + " HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}",
        "DELETE /" + right + " HTTP/1.1\r\n\r\n",
        "OPTIONS * HTTP/1.1\r\n\r\n",
        "GET http://example.invalid/ HTTP/1.1\r\n\r\n",
        "\r\n\r\n",
        std::string (300, '\0') + "\r\n\r\n",
        std::string ("\x16\x03\x01\x00\xa5\x01\x00\x00\xa1\x03\x03", 11) + std::string (160, '\x42'),
    };
    for (const auto& request : requests)
    {
        const auto reply = roundTrip (port, request);
        EXPECT_TRUE (! reply.answered || reply.status == 404) << testing::PrintToString (request.substr (0, 40));
    }
}

TEST_F (RemoteAttack, ValuesThatAreNoNumbersNeverReachAParameter)
{
    // 1e999 and -1e999 overflow a double to infinity, so they are refused like inf, with the same
    // 404 and body.
    for (const char* v : { "nan", "NaN", "inf", "-inf", "1e999", "-1e999", "infinity" })
    {
        const auto reply = get (port, "/api/set" + right + "&id=p24&v=" + v);
        EXPECT_EQ (reply.status, 404) << v;
        EXPECT_EQ (reply.body, "{\"ok\":false}") << v;
    }
}

TEST_F (RemoteAttack, OversizedAndSlowHeadsEndWithinTheirDeadlines)
{
    // A target of 2049 bytes is refused. A 20,000-byte header still gets 200 because the request
    // line came first. The trickle client sends one byte a second for six seconds and then gets
    // 404 when its head runs out of time.
    EXPECT_EQ (get (port, "/" + std::string (2048, 'a')).status, 404) << "a 2049-byte target";

    const auto bigHead = "GET /api/state" + right + " HTTP/1.1\r\nX-Pad: " + std::string (20000, 'p') + "\r\n\r\n";
    EXPECT_EQ (roundTrip (port, bigHead).status, 200) << "a 20 KB head is cut and parsed from what arrived";

    LoopbackClient trickle (port, "127.0.0.2");
    const std::string slow = "GET /api/set" + right + "&id=p24&v=1";
    for (std::size_t i = 0; i < 6; ++i) // one byte a second, past the 4000 ms head deadline
    {
        trickle.send (slow.substr (i, 1));
        std::this_thread::sleep_for (std::chrono::seconds (1));
    }
    EXPECT_EQ (parseReply (trickle.readAll (20000)).status, 404);
}

TEST_F (RemoteAttack, BodiesOfBadLengthAreRefused)
{
    const std::string head = "POST /api/save" + right + " HTTP/1.1\r\n";
    const std::string body = "{\"groups\":[{\"title\":\"X\",\"items\":[[\"p24\",\"fader\"]]}]}";
    // Refused lengths: zero with a body present, 32769, a negative value, and 4294967306, which is
    // 2^32 + 10 and would read as 10 if cut to 32 bits. A missing Content-Length and a
    // Content-Length that appears only inside the query are refused too.
    const std::string requests[] = {
        head + "Content-Length: 0\r\n\r\n" + body,
        head + "Content-Length: 32769\r\n\r\n" + body + std::string (32769 - body.size(), ' '),
        head + "Content-Length: -5\r\n\r\n" + body,
        head + "Content-Length: 4294967306\r\n\r\n" + body,
        head + "\r\n" + body,
        "POST /api/save" + right + "&Content-Length:58 HTTP/1.1\r\n\r\n" + body,
    };
    for (const auto& request : requests)
        EXPECT_EQ (roundTrip (port, request).status, 404) << request.substr (0, 70);

    LoopbackClient halfBody (port);
    // The body is shorter than the announced 10 bytes, so the server has to give up on its own and
    // answer 404 within the read deadline.
    halfBody.send (head + "Content-Length: 10\r\n\r\n{\"gr");
    EXPECT_EQ (parseReply (halfBody.readAll (20000)).status, 404) << "10 announced, 5 sent";
}

TEST_F (RemoteAttack, ADeeplyNestedBodyIsTakenAndRefusedWithoutHarm)
{
    // 16384 levels of nesting. The save is answered with 200, yet TearDown shows the layout
    // unchanged. pumpFor lets anything the save posted run before those checks.
    const std::string nested = std::string (16384, '[') + std::string (16384, ']');
    const auto reply = roundTrip (port, "POST /api/save" + right + " HTTP/1.1\r\nContent-Length: "
                                            + std::to_string (nested.size()) + "\r\n\r\n" + nested);
    EXPECT_EQ (reply.status, 200);
    pumpFor (500);
}

TEST_F (RemoteAttack, ClientsThatResetBeforeReadingDoNotKillTheHost)
{
    for (int i = 0; i < 50; ++i)
    {
        LoopbackClient client (port, "127.0.0." + std::to_string (2 + i % 4));
        client.send (i % 2 == 0 ? "GET / HTTP/1.1\r\n\r\n" : "GET /api/catalog" + right + " HTTP/1.1\r\n\r\n");
        client.reset();
    }
}

TEST_F (RemoteAttack, SlowClientsLeaveRoomForPhones)
{
    // Six peers each hold an unfinished head from an address of their own; a phone from another
    // address must still get its answer.
    std::vector<std::unique_ptr<LoopbackClient>> slow;
    for (int i = 0; i < 6; ++i)
    {
        slow.push_back (std::make_unique<LoopbackClient> (port, "127.0.6." + std::to_string (i + 1)));
        slow.back()->send ("GET /api/state" + right);
    }
    EXPECT_EQ (get (port, "/api/state" + right, "127.0.7.1").status, 200);
}

TEST_F (RemoteAttack, SilentCrowdsAreBoundedAndLeaveNoDescriptorsBehind)
{
    const int descriptors = openDescriptorCount();
    {
        std::vector<std::unique_ptr<LoopbackClient>> silent;
        // All thirty silent connections come from one address. Each must be closed within 1 s
        // except at most four.
        for (int i = 0; i < 30; ++i)
            silent.push_back (std::make_unique<LoopbackClient> (port, "127.0.8.1"));
        int turnedAway = 0;
        for (auto& client : silent)
            turnedAway += client->closedWithin (1000) ? 1 : 0;
        EXPECT_GE (turnedAway, 26) << "one address holds at most four connections";

        // 200 requests spread over 60 addresses. Afterwards the descriptor count must fall back to
        // its starting level within 15 s.
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ (get (port, "/api/state" + right, "127.0.9." + std::to_string (1 + i % 60)).status, 200) << i;
    }
    EXPECT_TRUE (pumpUntil ([&] { return openDescriptorCount() <= descriptors; }, 15000))
        << "before " << descriptors << ", now " << openDescriptorCount();
}

TEST_F (RemoteAttack, ACrowdOfUnfinishedHeadsFromManyAddressesLeavesRoomForPhones)
{
    const int crowdSize = 200;
    // The crowd runs at most 60 s but stops when the test body ends. A count above 200 shows the
    // server closed some connections and the crowd reconnected.
    Crowd crowd (port, crowdSize, 60000);
    ASSERT_TRUE (pumpUntil ([&] { return crowd.connections >= crowdSize; }, 20000));
    pumpFor (500); // the crowd holds its places, or keeps taking them again

    for (int i = 0; i < 20; ++i)
        EXPECT_EQ (get (port, "/api/state" + right, "127.0.31.1").status, 200) << "request " << i << " of 20";
    EXPECT_GT (crowd.connections.load(), crowdSize) << "the server turned some of the crowd away";
}

TEST_F (RemoteAttack, ConnectionsBeyondTheServersBoundsAreToldToRetry)
{
    // Twelve requests at once from one address, each still arriving when
    // the next comes in; a connection already answered is sent no more.
    std::vector<std::unique_ptr<LoopbackClient>> burst;
    for (int i = 0; i < 12; ++i)
    {
        burst.push_back (std::make_unique<LoopbackClient> (port, "127.0.0.5"));
        ASSERT_TRUE (burst.back()->send ("GET /api/state" + right + " HTTP/1.1\r\n"));
    }
    // After 300 ms, every client with nothing to read gets the final CRLF that completes its head.
    // Clients already answered are sent nothing more.
    pumpFor (300);
    for (auto& client : burst)
        if (pollfd answered { client->descriptor(), POLLIN, 0 }; ::poll (&answered, 1, 0) == 0)
            client->send ("\r\n");

    int ok = 0;
    for (std::size_t i = 0; i < burst.size(); ++i)
    {
        const auto reply = parseReply (burst[i]->readAll());
        ok += reply.status == 200 ? 1 : 0;
        if (reply.status == 200)
            continue;
        // Any request that was not served must get a 503 naming Service Unavailable, Retry-After:
        // 1 and Connection: close.
        EXPECT_EQ (reply.status, 503) << "connection " << i << " got " << testing::PrintToString (reply.head);
        EXPECT_EQ (reply.head.substr (0, 32), "HTTP/1.1 503 Service Unavailable") << i;
        EXPECT_EQ (reply.header ("Retry-After"), "1") << i;
        EXPECT_EQ (reply.header ("Connection"), "close") << i;
    }
    EXPECT_GE (ok, 1) << "the first requests of the burst are answered";
}

TEST_F (RemoteAttack, SwitchingOffWithSlowClientsConnectedKeepsToItsBound)
{
    std::vector<std::unique_ptr<LoopbackClient>> slow;
    // Six peers from separate addresses each hold a cut-off head while the server is switched off.
    for (int i = 0; i < 6; ++i)
    {
        slow.push_back (std::make_unique<LoopbackClient> (port, "127.0.10." + std::to_string (i + 1)));
        slow.back()->send ("GET /api/st");
    }
    pumpFor (200);
    const auto start = juce::Time::getMillisecondCounter();
    // Switching off must return in under 9 s even with those peers connected.
    processor->remote.setEnabled (false);
    EXPECT_LT (juce::Time::getMillisecondCounter() - start, 9000u) << "3000 ms for the thread, 3000 for the pool";
    EXPECT_FALSE (processor->remote.isRunning());
    // The server is switched back on for TearDown, and the port is read again because the new
    // server may use another one.
    ASSERT_TRUE (processor->remote.setEnabled (true));
    port = processor->remote.server->getPort();
}

} // namespace

namespace {

// The on/off state outlives a processor. The second processor starts with the remote on because
// the first left it on. The second switches it off, so the third starts off. The settings folder
// is removed first so earlier runs do not count.
TEST (RemoteRestart, AProcessorSwitchesItsRemoteBackOnWhenLastLeftOn)
{
    vrex::remote::Server::setListenAddress ("127.0.0.1");
    juce::File ("~/.config/plovanikt").deleteRecursively();
    {
        KvProcessor first;
        EXPECT_FALSE (first.remote.isRunning()) << "off until switched on";
        ASSERT_TRUE (first.remote.setEnabled (true));
    }
    {
        KvProcessor second;
        ASSERT_TRUE (second.remote.isRunning());
        EXPECT_EQ (get (second.remote.server->getPort(), "/api/state?k=" + second.remote.server->getKey()).status, 200);
        second.remote.setEnabled (false);
    }
    KvProcessor third;
    EXPECT_FALSE (third.remote.isRunning());
}

} // namespace
