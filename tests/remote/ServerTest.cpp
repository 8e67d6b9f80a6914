// The HTTP server on loopback: routes, statuses and head lines, the key and
// its rate limit, posted changes, and clients that misbehave on purpose.
#include "LoopbackClient.h"
#include "MessagePump.h"
#include "Server.h"

#include <gtest/gtest.h>

using namespace remote_test;
using juce_test::pumpFor;
using juce_test::pumpUntil;
using vrex::remote::Server;

namespace {

// The key the fixture gives every server; kRight is the query string that carries it and is
// appended to the /api paths that check it.
constexpr const char* kKey = "123456";
const std::string kRight = std::string ("?k=") + kKey;

// One call of the server's callback as the fixture records it, kept in the order the message loop
// delivers them.
struct Posted
{
    juce::String action, id;
    double value;
    juce::String body;
};

// Each test gets a fresh server on a free loopback port with fixed documents, the key, a fake
// clock and a callback that records changes.
class ServerTest : public ::testing::Test
{
protected:
    // Runs once, before any test's server listens, so every server in this suite binds to
    // loopback.
    static void SetUpTestSuite() { Server::setListenAddress ("127.0.0.1"); }

    // Everything is configured before startListening, so the first request already sees the
    // documents, the key and the fake clock.
    void SetUp() override
    {
        server = std::make_unique<Server>();
        server->setKey (kKey);
        server->setPage ("<p>page</p>");
        server->setLayout ("{\"lv\":2}");
        server->setState ("{\"v\":{}}");
        server->setCatalog ("[{\"id\":\"p1\"}]");
        // Tests pass time by changing now instead of waiting; the lambda captures this, so it must
        // not be called after the fixture is gone.
        server->setClock ([this] { return now.load(); });
        // Changes reach posted only while the message loop is pumped, which is why tests wait with
        // pumpUntilPosted or pumpFor before reading it.
        server->callback = [this] (juce::String action, juce::String id, double value, juce::String body)
        {
            posted.push_back ({ action, id, value, body });
        };
        startListening();
    }

    void startListening()
    {
        // Picks a port that looked unused and tries to bind it, up to 20 times, since another
        // process can take it in between; the loop runs only while port is 0, so callers clear
        // port first.
        for (int attempt = 0; attempt < 20 && port == 0; ++attempt)
            if (const int candidate = unusedLoopbackPort(); server->listen (candidate))
                port = candidate;
        // Fails the test when every attempt failed.
        ASSERT_NE (port, 0);
    }

    // Restarts the server with a page of size bytes of 'x'; port is cleared so a new free port is
    // searched, and it may differ from the old one.
    void setPageOfSize (std::size_t size)
    {
        server->stop();
        server->setPage (std::string (size, 'x'));
        port = 0;
        startListening();
    }

    // Pumps the message loop for up to 10000 ms until at least count changes are recorded; returns
    // false on timeout.
    bool pumpUntilPosted (std::size_t count) { return pumpUntil ([&] { return posted.size() >= count; }, 10000); }

    // A fake millisecond clock starting at 1000000; tests add to it to cross the server's time
    // windows.
    std::atomic<juce::uint32> now { 1000000 };
    std::unique_ptr<Server> server;
    int port = 0;
    std::vector<Posted> posted;
};

// One request as raw bytes, with the status, Content-Type and body expected for it.
struct RouteCase
{
    std::string request;
    int status;
    const char* type;
    const char* body;
};

// A request with only the request line and an empty header block, so it carries no Host line.
std::string getLine (const std::string& target, const char* protocol = "HTTP/1.1")
{
    return "GET " + target + " " + protocol + "\r\n\r\n";
}

// A request as a browser sends it: a Host line and the given header lines.
std::string browserRequest (const std::string& requestLine, const std::string& host, const std::string& headers = {})
{
    return requestLine + " HTTP/1.1\r\nHost: " + host + "\r\n" + headers + "\r\n";
}

TEST_F (ServerTest, RoutesAnswerWithTheirStatusTypeAndBody)
{
    // The page ignores a wrong k, paths and methods match case-sensitively, and /api/save answers
    // only to POST; a set or command the server cannot use (unknown or missing action, a NaN or
    // infinite value, an encoded NUL in an id or action) gets JSON {"ok":false}, while an unknown
    // path or method gets plain-text "Not found".
    const RouteCase cases[] = {
        { getLine ("/"), 200, "text/html; charset=utf-8", "<p>page</p>" },
        { getLine ("/?k=000000"), 200, "text/html; charset=utf-8", "<p>page</p>" },
        { getLine ("/index.html", "HTTP/1.0"), 200, "text/html; charset=utf-8", "<p>page</p>" },
        { getLine ("/Index.html"), 404, "text/plain", "Not found" },
        { getLine ("/favicon.ico"), 404, "text/plain", "Not found" },
        { getLine ("/api/layout" + kRight), 200, "application/json", "{\"lv\":2}" },
        { getLine ("/api/state" + kRight), 200, "application/json", "{\"v\":{}}" },
        { getLine ("/api/catalog" + kRight), 200, "application/json", "[{\"id\":\"p1\"}]" },
        { getLine ("/api/set" + kRight + "&id=p1&v=0.5"), 200, "application/json", "{\"ok\":true}" },
        { getLine ("/api/cmd" + kRight + "&a=preset&v=-1"), 200, "application/json", "{\"ok\":true}" },
        { getLine ("/api/cmd" + kRight + "&a=SET&id=p1"), 404, "application/json", "{\"ok\":false}" },
        { getLine ("/api/cmd" + kRight), 404, "application/json", "{\"ok\":false}" },
        { getLine ("/api/set" + kRight + "&id=p1&v=nan"), 404, "application/json", "{\"ok\":false}" },
        { getLine ("/api/set" + kRight + "&id=p1&v=-inf"), 404, "application/json", "{\"ok\":false}" },
        { getLine ("/api/save" + kRight), 404, "text/plain", "Not found" },
        { getLine ("/api/other" + kRight), 404, "text/plain", "Not found" },
        { getLine ("/api/%2e%2e" + kRight), 404, "text/plain", "Not found" },
        { "HEAD /" + kRight + " HTTP/1.1\r\n\r\n", 404, "text/plain", "Not found" },
        { "PUT /api/save" + kRight + " HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", 404, "text/plain", "Not found" },
        { "DELETE /api/state" + kRight + " HTTP/1.1\r\n\r\n", 404, "text/plain", "Not found" },
        { "get /" + kRight + " HTTP/1.1\r\n\r\n", 404, "text/plain", "Not found" },
        { "garbage\r\n\r\n", 404, "text/plain", "Not found" },
        { getLine ("/api/set" + kRight + "&id=p1%00junk&v=0.5"), 404, "application/json", "{\"ok\":false}" },
        { getLine ("/api/cmd" + kRight + "&a=act%00x&id=p1"), 404, "application/json", "{\"ok\":false}" },
    };
    for (const auto& c : cases)
    {
        // Each case gets its own connection, since the server closes after every answer; the
        // request is printed with any failure.
        const auto reply = roundTrip (port, c.request);
        EXPECT_EQ (reply.status, c.status) << c.request;
        EXPECT_EQ (reply.header ("Content-Type"), c.type) << c.request;
        EXPECT_EQ (reply.body, c.body) << c.request;
    }
}

TEST_F (ServerTest, OnlyAddressHostsAreServedAndOnlyThisOriginMayChangeAnything)
{
    // The Host and Origin a page loaded from this server would send.
    const auto here = "127.0.0.1:" + std::to_string (port);
    const auto save = [&] (const std::string& headers)
    {
        // A POST of the two-byte body {} with the given extra header lines before its
        // Content-Length.
        return browserRequest ("POST /api/save" + kRight, here, headers + "Content-Length: 2\r\n") + "{}";
    };
    // Host must be the loopback address or localhost, and a request with no Host is served; a set,
    // command or save sent with an Origin other than this server's, the opaque null included, is
    // refused, while reads are not checked against Origin.
    const struct
    {
        const char* what;
        std::string request;
        int status;
        const char* body;
    } cases[] = {
        { "the page by address", browserRequest ("GET /", here), 200, "<p>page</p>" },
        { "the page as localhost", browserRequest ("GET /", "localhost:" + std::to_string (port)), 200, "<p>page</p>" },
        { "a rebound name", browserRequest ("GET /", "evil.example:" + std::to_string (port)), 403, "Wrong host" },
        { "a rebound name with the key", browserRequest ("GET /api/state" + kRight, "evil.example"), 403, "Wrong host" },
        { "no Host at all, as from a tool", getLine ("/api/state" + kRight, "HTTP/1.0"), 200, "{\"v\":{}}" },
        { "a set from this origin", browserRequest ("GET /api/set" + kRight + "&id=p1&v=1", here, "Origin: http://" + here + "\r\n"), 200, "{\"ok\":true}" },
        { "a set from a foreign origin", browserRequest ("GET /api/set" + kRight + "&id=p1&v=1", here, "Origin: http://evil.example\r\n"), 403, "Wrong origin" },
        { "a command from an opaque origin", browserRequest ("GET /api/cmd" + kRight + "&a=reset", here, "Origin: null\r\n"), 403, "Wrong origin" },
        { "a save from a foreign origin", save ("Origin: http://evil.example\r\n"), 403, "Wrong origin" },
        { "a save from this origin", save ("Origin: http://" + here + "\r\n"), 200, "{\"ok\":true}" },
        { "a save without Origin, as from a tool", save (""), 200, "{\"ok\":true}" },
        { "a read from a foreign origin learns nothing it could not fetch", browserRequest ("GET /api/layout" + kRight, here, "Origin: http://evil.example\r\n"), 200, "{\"lv\":2}" },
    };
    for (const auto& c : cases)
    {
        const auto reply = roundTrip (port, c.request);
        EXPECT_EQ (reply.status, c.status) << c.what;
        EXPECT_EQ (reply.body, c.body) << c.what;
    }
    // Three changes are expected, the set and the two accepted saves; pumping 200 ms more lets any
    // wrongly posted change arrive before the exact count is checked.
    ASSERT_TRUE (pumpUntilPosted (3));
    pumpFor (200);
    EXPECT_EQ (posted.size(), 3u) << "only the set and the two saves from this origin or none";
}

TEST_F (ServerTest, EveryAnswerHasExactlyTheSixHeadLinesAndCloses)
{
    LoopbackClient client (port);
    ASSERT_TRUE (client.send (getLine ("/api/state?k=1")));
    // A wrong key gives exactly these six head lines in this order; Content-Length 9 is the byte
    // count of "Wrong key".
    EXPECT_EQ (client.readAll(), "HTTP/1.1 403 Forbidden\r\n"
                                 "Content-Type: text/plain\r\n"
                                 "Content-Length: 9\r\n"
                                 "Cache-Control: no-store\r\n"
                                 "X-Content-Type-Options: nosniff\r\n"
                                 "Connection: close\r\n"
                                 "\r\n"
                                 "Wrong key");
    // The server closes the connection after the answer, as its Connection line says.
    EXPECT_TRUE (client.closedWithin (5000));
}

TEST_F (ServerTest, ContentLengthCountsUtf8Bytes)
{
    // The euro sign is three UTF-8 bytes, so this 14-character document is 16 bytes long and
    // Content-Length must count bytes, not characters.
    server->setState (juce::String::fromUTF8 ("{\"preset\":\"\xe2\x82\xac\"}"));
    const auto reply = get (port, "/api/state" + kRight);
    EXPECT_EQ (reply.header ("Content-Length"), "16");
    EXPECT_EQ (reply.body.size(), 16u);
}

TEST_F (ServerTest, OnlyTheExactKeyPassesAndEveryFailureCounts)
{
    // Refused: no k, an empty k, one digit short or long, wrong digits, the key followed by an
    // encoded NUL, an upper-case name, and the key followed by a second wrong k.
    const std::string refused[] = { "", "?k=", "?k=12345", "?k=1234567", "?k=654321", "?k=123456%00",
                                    "?K=123456", "?k=123456&k=000000" };
    for (const auto& query : refused)
    {
        const auto reply = get (port, "/api/state" + query);
        EXPECT_EQ (reply.status, 403) << query;
        EXPECT_EQ (reply.body, "Wrong key") << query;
    }
    // With two k values the last one decides, so this passes where the reverse order failed; this
    // success does not clear the failure count.
    EXPECT_EQ (get (port, "/api/state?k=000000&k=123456").status, 200);

    // Eight failures so far: 23 more are still answered 403, then every key is refused.
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ (get (port, "/api/state?k=9").status, 403);
    // 8 + 23 = 31 failures, so this request is refused with 429 although its key is right.
    EXPECT_EQ (get (port, "/api/state" + kRight).status, 429);
}

TEST_F (ServerTest, NoKeySetRefusesEveryKey)
{
    server->stop();
    // An empty key must match neither an empty k nor an absent one.
    server->setKey ({});
    port = 0;
    startListening();
    EXPECT_EQ (get (port, "/api/state?k=").status, 403);
    EXPECT_EQ (get (port, "/api/state").status, 403);
}

TEST_F (ServerTest, RateWindowRefusesAfter31WrongKeysUntilItEnds)
{
    // The first 31 wrong keys are each answered 403; the ASSERT stops at the first that is not.
    for (int i = 0; i < 31; ++i)
        ASSERT_EQ (get (port, "/api/state?k=000000").status, 403) << i;
    // The 32nd request gets 429 "Slow down" although its key is right.
    const auto limited = get (port, "/api/state" + kRight);
    EXPECT_EQ (limited.status, 429);
    EXPECT_EQ (limited.body, "Slow down");
    // The limit applies only to routes that check the key.
    EXPECT_EQ (get (port, "/").status, 200) << "the page needs no key";

    // The window opened at the first failure, at 1000000; 60000 ms later it still holds and at
    // 60001 ms it has ended, so the limit lasts while no more than 60000 ms have passed.
    now += 60000;
    EXPECT_EQ (get (port, "/api/state" + kRight).status, 429) << "still inside the window";
    now += 1;
    EXPECT_EQ (get (port, "/api/state" + kRight).status, 200);
}

TEST_F (ServerTest, RateWindowSurvivesTheMillisecondCounterWrapping)
{
    // 256 ms before the 32-bit millisecond counter wraps to zero.
    now = 0xffffff00u;
    EXPECT_EQ (get (port, "/api/state?k=1").status, 403); // opens the window just before the wrap
    // Thirty more failures, 31 in all; their answers are not checked.
    for (int i = 0; i < 30; ++i)
        get (port, "/api/state?k=1");
    EXPECT_EQ (get (port, "/api/state" + kRight).status, 429);

    // 0xffffff00 + 60001 wraps to 59745, smaller than the time the window opened, yet 60001 ms
    // have passed and the right key must be served again.
    now = now + 60001u; // wraps past zero
    EXPECT_LT (now.load(), 0x10000u);
    EXPECT_EQ (get (port, "/api/state" + kRight).status, 200);
}

TEST_F (ServerTest, WritesArePostedToTheMessageThread)
{
    const std::string longId (100, 'i');
    // The "%20" decodes to a space before 0.25, and the a parameter is ignored on /api/set.
    get (port, "/api/set" + kRight + "&a=reset&id=p24&v=%200.25");
    get (port, "/api/cmd" + kRight + "&a=act&id=alloff");
    // "x" is not a number; the command is still posted, with value 0.
    get (port, "/api/cmd" + kRight + "&a=preset&v=x");
    // A 100-character id is posted cut to its first 64 characters.
    get (port, "/api/set" + kRight + "&id=" + longId + "&v=1");
    // Content-Length 10 takes {"a":1} and three spaces; the xyz after the declared length is not
    // part of the body.
    roundTrip (port, "POST /api/save" + kRight + " HTTP/1.1\r\nContent-Length: 10\r\n\r\n{\"a\":1}   xyz");

    ASSERT_TRUE (pumpUntilPosted (5));
    // Sorting by action then id fixes the order for the checks: act, preset, save, set with the
    // long id, then set p24, since 'i' sorts before 'p'.
    std::sort (posted.begin(), posted.end(), [] (auto& a, auto& b) { return a.action + a.id < b.action + b.id; });
    EXPECT_EQ (posted[0].action, "act");
    EXPECT_EQ (posted[0].id, "alloff");
    EXPECT_EQ (posted[1].action, "preset");
    EXPECT_EQ (posted[1].value, 0.0) << "text that is no number gives 0";
    EXPECT_EQ (posted[2].action, "save");
    EXPECT_EQ (posted[2].body, "{\"a\":1}   ");
    EXPECT_TRUE (posted[2].id.isEmpty());
    EXPECT_EQ (posted[3].action, "set");
    EXPECT_EQ (posted[3].id, juce::String (std::string (64, 'i')));
    EXPECT_EQ (posted[4].action, "set") << "\"a\" is ignored on /api/set";
    EXPECT_EQ (posted[4].id, "p24");
    EXPECT_EQ (posted[4].value, 0.25);
    EXPECT_TRUE (posted[4].body.isEmpty());
}

TEST_F (ServerTest, ChangesStillQueuedAreDroppedWithTheServer)
{
    // The set is answered, but its change is still queued because the message loop has not run
    // yet.
    ASSERT_EQ (get (port, "/api/set" + kRight + "&id=p1&v=1").status, 200);
    server.reset();
    // Gives any queued delivery time to run; none may, since the server is gone.
    pumpFor (200);
    EXPECT_TRUE (posted.empty());
}

TEST_F (ServerTest, PhonesAreCountedByAddressForFourSeconds)
{
    EXPECT_EQ (server->phoneCount(), 0);
    get (port, "/api/state" + kRight, "127.0.0.2");
    get (port, "/api/layout" + kRight, "127.0.0.2");
    get (port, "/api/other" + kRight, "127.0.0.3");
    get (port, "/api/state?k=1", "127.0.0.4");
    EXPECT_EQ (server->phoneCount(), 2);

    // The clock did not move during the requests, so all were seen at 1000000; 3999 ms later they
    // are still counted, at 4000 ms none are.
    now += 3999;
    EXPECT_EQ (server->phoneCount(), 2);
    now += 1;
    EXPECT_EQ (server->phoneCount(), 0);
}

TEST_F (ServerTest, TheLargestBodyIsTakenWhole)
{
    const std::string head = "POST /api/save" + kRight + " HTTP/1.1\r\n";
    // 32768 bytes of spaces, declared exactly, is accepted and posted whole.
    EXPECT_EQ (roundTrip (port, head + "Content-Length: 32768\r\n\r\n" + std::string (32768, ' ')).status, 200);
    // Its result is not checked; the ASSERT that follows requires exactly one change.
    pumpUntilPosted (1);
    ASSERT_EQ (posted.size(), 1u);
    EXPECT_EQ (posted[0].body.length(), 32768);
    EXPECT_EQ (roundTrip (port, head + "Content-Length: 4\r\n\r\n\"\xff\xfe\"").status, 404) << "a body that is not UTF-8";
}

TEST_F (ServerTest, ClientsThatResetMidAnswerDoNotHurtTheHost)
{
    // 4 << 20 is 4 MiB, so the answer is still being sent when the client resets.
    setPageOfSize (4 << 20);
    for (int i = 0; i < 50; ++i)
    {
        LoopbackClient client (port, "127.0.0." + std::to_string (2 + i % 4));
        ASSERT_TRUE (client.send (getLine ("/")));
        if (i % 2 == 0)
            client.readAll (50); // some of the answer first, then the reset
        client.reset();
    }
    // After the resets the server still stops, listens again and serves a 10-byte page.
    setPageOfSize (10);
    EXPECT_EQ (get (port, "/").body, std::string (10, 'x'));
}

TEST_F (ServerTest, ReadersThatNeverReadDoNotPinTheWorkers)
{
    // 16 MiB answers that the six clients, each from its own address, never read.
    setPageOfSize (16 << 20);
    std::vector<std::unique_ptr<LoopbackClient>> stalled;
    for (int i = 0; i < 6; ++i)
    {
        stalled.push_back (std::make_unique<LoopbackClient> (port, "127.0.1." + std::to_string (i + 1)));
        ASSERT_TRUE (stalled.back()->send (getLine ("/")));
    }
    // A seventh client from another address must still be answered while the six are stuck.
    const auto reply = get (port, "/api/state" + kRight, "127.0.2.1");
    EXPECT_EQ (reply.status, 200);
}

TEST_F (ServerTest, StoppingEndsEvenWithSlowClientsConnected)
{
    setPageOfSize (16 << 20);
    std::vector<std::unique_ptr<LoopbackClient>> slow;
    for (int i = 0; i < 6; ++i)
    {
        slow.push_back (std::make_unique<LoopbackClient> (port, "127.0.5." + std::to_string (i + 1)));
        // Even clients send a whole request for the 16 MiB page; odd ones send "GET /api" with no
        // line end, so the server waits for the rest.
        slow.back()->send (i % 2 == 0 ? getLine ("/") : "GET /api");
    }
    // Lets the server accept and start on all six connections before the stop.
    pumpFor (300);

    const auto start = juce::Time::getMillisecondCounter();
    server->stop();
    EXPECT_LT (juce::Time::getMillisecondCounter() - start, 9000u) << "the thread and the pool each wait at most 3000 ms";
    EXPECT_FALSE (server->isRunning());
    // A stopped server reports port 0.
    EXPECT_EQ (server->getPort(), 0);
    // Every client's connection must be closed by the stop.
    for (auto& client : slow)
        EXPECT_TRUE (client->closedWithin (10000));
}

TEST_F (ServerTest, ASecondListenerCannotTakeABoundPort)
{
    Server second;
    // The fixture's server already holds this port, so listen fails and leaves this server stopped
    // while the first keeps serving.
    EXPECT_FALSE (second.listen (port));
    EXPECT_FALSE (second.isRunning());
    EXPECT_EQ (get (port, "/").status, 200);
}

TEST_F (ServerTest, AStoppedServerListensAgainWithItsDocumentsAndKey)
{
    server->stop();
    // No 200 once stopped; the connection may fail outright.
    EXPECT_NE (get (port, "/").status, 200);
    server->stop(); // a second stop does nothing
    port = 0;
    // The new port may differ; the layout and key set in SetUp are still in place.
    startListening();
    EXPECT_EQ (get (port, "/api/layout" + kRight).body, "{\"lv\":2}");
}

} // namespace
