// Hostile clients on loopback against a processor whose remote is on: every
// case gets a clear answer or a closed connection within its deadlines, the
// host process lives on, and no refused request changes a sound or a patch.
// Last, the remote coming back on with the next processor.
#include "KvProcessor.h"
#include "LoopbackClient.h"
#include "MessagePump.h"
#include "Server.h"

#include <gtest/gtest.h>

#include <thread>

using namespace remote_test;
using juce_test::pumpFor;
using juce_test::pumpUntil;

namespace {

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
        processor->remote.server->setClock ([this] { return now.load(); });
        before = sound();
        layoutBefore = get (port, "/api/layout" + right).body;
    }

    void TearDown() override
    {
        pumpFor (300); // anything posted has reached the message thread
        EXPECT_EQ (get (port, "/").status, 200) << "the server still answers";
        EXPECT_EQ (sound(), before) << "a refused request changed the sound";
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

    for (int i = 0; i < 22; ++i)
        get (port, "/api/state?k=999999");
    EXPECT_EQ (get (port, "/api/state" + right).status, 429) << "31 wrong keys, then even the right one waits";

    now += 60001;
    EXPECT_EQ (get (port, "/api/state" + right).status, 200);
}

TEST_F (RemoteAttack, StrangeRequestsAreNotFound)
{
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
    for (const char* v : { "nan", "NaN", "inf", "-inf", "1e999", "-1e999", "infinity" })
    {
        const auto reply = get (port, "/api/set" + right + "&id=p24&v=" + v);
        EXPECT_EQ (reply.status, 404) << v;
        EXPECT_EQ (reply.body, "{\"ok\":false}") << v;
    }
}

TEST_F (RemoteAttack, OversizedAndSlowHeadsEndWithinTheirDeadlines)
{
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
    halfBody.send (head + "Content-Length: 10\r\n\r\n{\"gr");
    EXPECT_EQ (parseReply (halfBody.readAll (20000)).status, 404) << "10 announced, 5 sent";
}

TEST_F (RemoteAttack, ADeeplyNestedBodyIsTakenAndRefusedWithoutHarm)
{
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
        for (int i = 0; i < 30; ++i)
            silent.push_back (std::make_unique<LoopbackClient> (port, "127.0.8.1"));
        int closedUnanswered = 0;
        for (auto& client : silent)
            closedUnanswered += client->closedWithin (1000) ? 1 : 0;
        EXPECT_GE (closedUnanswered, 26) << "one address holds at most four jobs";

        for (int i = 0; i < 200; ++i)
            ASSERT_EQ (get (port, "/api/state" + right, "127.0.9." + std::to_string (1 + i % 60)).status, 200) << i;
    }
    EXPECT_TRUE (pumpUntil ([&] { return openDescriptorCount() <= descriptors; }, 15000))
        << "before " << descriptors << ", now " << openDescriptorCount();
}

TEST_F (RemoteAttack, SwitchingOffWithSlowClientsConnectedKeepsToItsBound)
{
    std::vector<std::unique_ptr<LoopbackClient>> slow;
    for (int i = 0; i < 6; ++i)
    {
        slow.push_back (std::make_unique<LoopbackClient> (port, "127.0.10." + std::to_string (i + 1)));
        slow.back()->send ("GET /api/st");
    }
    pumpFor (200);
    const auto start = juce::Time::getMillisecondCounter();
    processor->remote.setEnabled (false);
    EXPECT_LT (juce::Time::getMillisecondCounter() - start, 9000u) << "3000 ms for the thread, 3000 for the pool";
    EXPECT_FALSE (processor->remote.isRunning());
    ASSERT_TRUE (processor->remote.setEnabled (true));
    port = processor->remote.server->getPort();
}

} // namespace

namespace {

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
