// Switching the remote on and off: the settings file and its key, the link, host gestures around a phone's values, the phone's commands,
// the debug dump and coming back on after a restart.
#include "LinkAddress.h"
#include "RemoteFixture.h"

#include <cmath>
#include <set>

using namespace remote_test;
using juce_test::pumpFor;
using juce_test::pumpUntil;
using vrex::remote::Kind;
using vrex::remote::Remote;

namespace {

using RemoteLifecycle = RemoteFixture;

// changes counts the change notifications from the remote, and exactly one is expected for a first
// switch-on.
TEST_F (RemoteLifecycle, FirstSwitchOnStoresANewKeyInAnOwnerOnlyFile)
{
    auto remote = makeRemote();
    ASSERT_TRUE (remote->setEnabled (true));
    EXPECT_TRUE (remote->isRunning());
    EXPECT_EQ (changes, 1);

    const auto key = stored ("key");
    EXPECT_EQ (key.length(), 6);
    EXPECT_TRUE (key.containsOnly ("0123456789"));
    EXPECT_EQ (stored ("enabled"), "1");
    // The settings file must be readable only by its owner, with mode 0600, and its folder must
    // have mode 0700.
    EXPECT_EQ (modeOf (settingsFile()), 0600);
    EXPECT_EQ (modeOf (folder()), 0700);
    EXPECT_FALSE (settingsFile().loadFileAsString().isEmpty());

    // A second switch-on while running still returns true.
    EXPECT_TRUE (remote->setEnabled (true));
    EXPECT_EQ (changes, 1) << "a second switch-on while running changes nothing";
    // The stored key, sent as the query, opens the state endpoint.
    EXPECT_EQ (get (remote->server->getPort(), "/api/state" + keyQuery (*remote)).status, 200);
}

TEST_F (RemoteLifecycle, AStoredKeyIsKeptOnlyWhenItIsSixAsciiDigits)
{
    // Each pair is a stored key and whether it must be kept. Only "042917" passes, which shows
    // that a leading zero is fine. The fifth key is non-ASCII text built from UTF-8 bytes, so it
    // is rejected even though it has six characters.
    const std::pair<juce::String, bool> cases[] = {
        { "042917", true },
        { "12345", false },
        { "1234567", false },
        { "12345a", false },
        { juce::String::fromUTF8 ("\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93\xef\xbc\x94\xef\xbc\x95\xef\xbc\x96"), false },
        { "", false },
    };
    for (const auto& [key, kept] : cases)
    {
        // Wiping the folder means each case starts with only the planted key in the settings.
        folder().deleteRecursively();
        store ("key", key);
        auto remote = makeRemote();
        ASSERT_TRUE (remote->setEnabled (true));
        EXPECT_EQ (stored ("key") == key, kept) << key;
        // A rejected key is replaced by a new valid six-digit key, never left as it was.
        EXPECT_TRUE (stored ("key").containsOnly ("0123456789") && stored ("key").length() == 6) << key;
    }
}

TEST_F (RemoteLifecycle, KeysAreSixDigitsFromEveryDigit)
{
    // The ten digits would all appear in 300 uniform draws except with a vanishingly small chance,
    // so a missing digit points to a skewed generator.
    std::set<juce::juce_wchar> digits;
    for (int i = 0; i < 50; ++i)
    {
        const auto key = vrex::remote::makeKey();
        ASSERT_EQ (key.length(), 6);
        ASSERT_TRUE (key.containsOnly ("0123456789"));
        for (auto c : key)
            digits.insert (c);
    }
    EXPECT_EQ (digits.size(), 10u) << "300 digits drawn";
}

TEST_F (RemoteLifecycle, BasePortFollowsTheUpperCasedProductName)
{
    // "KOVA": h = 31 * h + c gives 2312975, and 2312975 mod 100 = 75.
    EXPECT_EQ (makeRemote ("KOVA")->basePort(), 47100 + 16 * 75);
    // The product name is upper-cased before hashing, so "kova" gets the same port as "KOVA".
    EXPECT_EQ (makeRemote ("kova")->basePort(), 47100 + 16 * 75);
}

TEST_F (RemoteLifecycle, SwitchingOffAndOnKeepsTheServerAndTheKey)
{
    auto remote = makeRemote();
    ASSERT_TRUE (remote->setEnabled (true));
    // The server pointer is kept so the test can check that switching back on reuses the same
    // server object.
    const auto* server = remote->server.get();
    const auto key = stored ("key");

    EXPECT_TRUE (remote->setEnabled (false));
    EXPECT_FALSE (remote->isRunning());
    EXPECT_EQ (remote->phoneCount(), 0);
    // With the remote off, url() is empty and no phones are counted.
    EXPECT_TRUE (remote->url().isEmpty());
    EXPECT_EQ (stored ("enabled"), "0");

    ASSERT_TRUE (remote->setEnabled (true));
    EXPECT_EQ (remote->server.get(), server);
    EXPECT_EQ (stored ("key"), key);
}

TEST_F (RemoteLifecycle, RenewingTheKeyShutsOutTheOldOne)
{
    auto remote = makeRemote();
    ASSERT_TRUE (remote->setEnabled (true));
    const auto oldQuery = keyQuery (*remote);
    for (int i = 0; i < 3 && keyQuery (*remote) == oldQuery; ++i) // a new key may repeat the old by chance
        remote->renewKey();

    ASSERT_TRUE (remote->isRunning());
    ASSERT_NE (keyQuery (*remote), oldQuery);
    // The query sent by the phone is built from the stored key.
    EXPECT_EQ ("?k=" + stored ("key").toStdString(), keyQuery (*remote));
    // The url is empty when the machine has no network link.
    EXPECT_TRUE (remote->url().endsWith (stored ("key")) || remote->url().isEmpty());
    // Requests with the old key are refused with 403 as soon as the key is renewed.
    EXPECT_EQ (get (remote->server->getPort(), "/api/state" + oldQuery).status, 403);
    EXPECT_EQ (get (remote->server->getPort(), "/api/state" + keyQuery (*remote)).status, 200);
}

TEST_F (RemoteLifecycle, AnotherInstanceSavingDoesNotUndoARenewedKey)
{
    // Both instances use the same settings file.
    auto first = makeRemote();
    auto second = makeRemote();
    ASSERT_TRUE (first->setEnabled (true));
    second->settings(); // its copy now holds the first key

    first->renewKey();
    const auto renewed = stored ("key");
    // Both calls make the second instance save its settings, and that save must not bring back the
    // first key.
    second->command ("reset", {}, 0);
    EXPECT_TRUE (second->setEnabled (false));
    EXPECT_EQ (stored ("key"), renewed);
}

TEST_F (RemoteLifecycle, TheLinkUsesAPrivateNetworkAddressFirst)
{
    using vrex::remote::linkAddress;
    EXPECT_EQ (linkAddress ({ "127.0.0.1", "172.32.0.5", "10.1.2.3" }), "10.1.2.3");
    // With no private address, a public address is used, and the link-local 169.254 address is
    // never chosen.
    EXPECT_EQ (linkAddress ({ "172.32.0.5", "169.254.3.3" }), "172.32.0.5");
    EXPECT_EQ (linkAddress ({ "8.8.4.4", "172.31.9.9", "192.168.1.2" }), "172.31.9.9");
    EXPECT_EQ (linkAddress ({ "172.15.0.1", "192.168.0.7" }), "192.168.0.7");
    // Unspecified, loopback and link-local addresses give no link at all.
    EXPECT_EQ (linkAddress ({ "0.0.0.0", "127.0.1.1", "169.254.0.1" }), "");
    EXPECT_EQ (linkAddress ({}), "");

    auto remote = makeRemote();
    ASSERT_TRUE (remote->setEnabled (true));
    const auto url = remote->url();
    if (url.isNotEmpty()) // a machine without a network has no link
        EXPECT_TRUE (url.startsWith ("http://") && url.endsWith (":" + juce::String (remote->server->getPort())
                                                                 + "/?k=" + stored ("key")));
}

TEST_F (RemoteLifecycle, ABurstOfValuesIsOneGestureEndedAfter400Ms)
{
    auto remote = makeRemote();
    ASSERT_TRUE (remote->setEnabled (true));

    juce::uint32 lastValue = 0;
    // Ten values are sent 35 ms apart, about 350 ms in all, and each gap is shorter than the 400
    // ms idle time that ends a gesture.
    for (int i = 0; i < 10; ++i)
    {
        lastValue = juce::Time::getMillisecondCounter();
        remote->command ("set", "p0", i / 10.0);
        pumpFor (35);
    }
    EXPECT_TRUE (pumpUntil ([&] { return processor.gestures.size() >= 2; }, 10000));
    // The extra 200 ms checks that no further gesture begins or ends after the first one closes.
    pumpFor (200);

    ASSERT_EQ (processor.gestures.size(), 2u);
    EXPECT_TRUE (processor.gestures[0].starting);
    EXPECT_FALSE (processor.gestures[1].starting);
    const auto end = processor.gestures[1].ms - lastValue;
    EXPECT_GE (end, 400u);
    EXPECT_LT (end, 5000u);
    // The last value sent was 9 / 10.
    EXPECT_FLOAT_EQ (value (0), 0.9f);
}

TEST_F (RemoteLifecycle, SwitchingOffEndsAnOpenGestureAtOnce)
{
    auto remote = makeRemote();
    ASSERT_TRUE (remote->setEnabled (true));
    remote->command ("set", "p0", 0.3);
    // The end of the gesture is recorded during setEnabled (false) itself, with no message pumping
    // in between.
    remote->setEnabled (false);
    ASSERT_EQ (processor.gestures.size(), 2u);
    EXPECT_FALSE (processor.gestures[1].starting);
}

// parameter is the processor index that value() reads after the action, and expected is the value
// it must then hold.
struct ValueCase
{
    const char* action;
    const char* id;
    double value;
    int parameter;
    float expected;
};

TEST_F (RemoteLifecycle, PhoneValuesAreClampedAndSnapped)
{
    auto remote = makeRemote();
    // The rows run in order on one remote, so an ignored command must leave the value the previous
    // row set. For example, NaN and INFINITY leave p0 at 0.123. p1 has three choices, so 0.3 snaps
    // to the nearest of 0, 0.5 and 1, which is 0.5. "default" ignores the value sent and restores
    // p0 to 0.25 and p1 to 1.0.
    const ValueCase cases[] = {
        { "set", "p1", 0.5, 1, 0.5f },       // the middle of three choices
        { "set", "p1", 0.3, 1, 0.5f },
        { "set", "p2", 0.49, 2, 0.0f },      // a switch snaps to off
        { "set", "p2", 0.51, 2, 1.0f },
        { "set", "p0", 1.7, 0, 1.0f },
        { "set", "p0", -3, 0, 0.0f },
        { "set", "p0", 0.123, 0, 0.123f },
        { "set", "p0", std::nan (""), 0, 0.123f }, // ignored
        { "set", "p0", INFINITY, 0, 0.123f },
        { "default", "p0", 0.9, 0, 0.25f },
        { "default", "p1", 0.0, 1, 1.0f },
        { "act", "p0", 0.7, 0, 0.25f },      // a parameter has no action
        { "set", "nothing", 0.7, 0, 0.25f },
    };
    for (const auto& c : cases)
    {
        remote->command (c.action, c.id, c.value);
        EXPECT_FLOAT_EQ (value (c.parameter), c.expected) << c.action << " " << c.id << " " << c.value;
    }
    // The action "alloff" runs once, so the fixture's counter goes to 1.
    remote->command ("act", "alloff", 0);
    EXPECT_EQ (allOffs, 1);
}

TEST_F (RemoteLifecycle, PresetStepsWrapAroundThePrograms)
{
    auto remote = makeRemote();
    // A step of 0 counts as one step forward, so the program moves to 1.
    remote->command ("preset", {}, 0);
    EXPECT_EQ (processor.getCurrentProgram(), 1) << "0 steps forward";
    remote->command ("preset", {}, -1);
    // From 1, two backward steps go to 0 and then wrap to the last program, 2, which shows that
    // there are three programs.
    remote->command ("preset", {}, -1);
    EXPECT_EQ (processor.getCurrentProgram(), 2) << "back from the first wraps to the last";

    std::vector<int> steps;
    // With presetStep set, steps go to this hook instead of changing the program. Only the sign of
    // the value is kept: -0.5 becomes -1 and 7 becomes 1.
    remote->presetStep = [&steps] (int step) { steps.push_back (step); };
    remote->command ("preset", {}, -0.5);
    remote->command ("preset", {}, 7);
    EXPECT_EQ (steps, (std::vector<int> { -1, 1 }));
    EXPECT_EQ (processor.getCurrentProgram(), 2);
}

TEST_F (RemoteLifecycle, ResetForgetsTheStoredLayout)
{
    auto remote = makeRemote();
    remote->prepare();
    ASSERT_TRUE (remote->applyLayout ("{\"groups\":[{\"title\":\"MINE\",\"items\":[[\"p0\",\"fader\"]]}]}"));
    EXPECT_TRUE (stored ("layout").isNotEmpty());

    remote->command ("reset", {}, 0);
    EXPECT_TRUE (remote->custom.empty());
    EXPECT_TRUE (stored ("layout").isEmpty());
    // Saving after the reset keeps the settings file at owner-only mode.
    EXPECT_EQ (modeOf (settingsFile()), 0600);
}

TEST_F (RemoteLifecycle, PhonesAreCountedAndReported)
{
    auto remote = makeRemote();
    ASSERT_TRUE (remote->setEnabled (true));
    // Waiting for zero phones first means that only the two requests below are counted.
    ASSERT_TRUE (pumpUntil ([&] { return remote->phones == 0; }, 5000));
    const int before = changes;

    // The third argument is the address the request comes from, so these two requests count as two
    // different phones.
    EXPECT_EQ (get (remote->server->getPort(), "/api/state" + keyQuery (*remote), "127.0.0.2").status, 200);
    EXPECT_EQ (get (remote->server->getPort(), "/api/state" + keyQuery (*remote), "127.0.0.3").status, 200);
    EXPECT_TRUE (pumpUntil ([&] { return remote->phones == 2; }, 5000));
    EXPECT_EQ (remote->phoneCount(), 2);
    EXPECT_GT (changes, before);
}

TEST_F (RemoteLifecycle, PhoneWritesReachTheParameters)
{
    auto remote = makeRemote();
    ASSERT_TRUE (remote->setEnabled (true));
    const int port = remote->server->getPort();
    // The wrong key 000000 below is refused with 403 before its value can be applied.
    EXPECT_EQ (get (port, "/api/set" + keyQuery (*remote) + "&id=p0&v=0.7500").status, 200);
    EXPECT_EQ (get (port, "/api/set?k=000000&id=p1&v=0").status, 403);
    // The HTTP write reaches the parameter asynchronously, so the test waits for it.
    EXPECT_TRUE (pumpUntil ([&] { return value (0) == 0.75f; }, 5000));
    pumpFor (100);
    // p1 keeps its default of 1.0.
    EXPECT_FLOAT_EQ (value (1), 1.0f) << "a refused request changes nothing";
}

TEST_F (RemoteLifecycle, TheRemoteComesBackOnWhenItsSettingsSaySo)
{
    {
        auto remote = makeRemote();
        ASSERT_TRUE (remote->setEnabled (true));
    }
    // Destroying a running remote does not switch its stored setting off.
    EXPECT_EQ (stored ("enabled"), "1") << "closing leaves the setting as it was";

    auto again = makeRemote();
    // finishSetup starts the server when the stored setting is "1".
    again->finishSetup();
    EXPECT_TRUE (again->isRunning());

    auto off = makeRemote();
    // The explicit switch-off stores "0", so the next instance's finishSetup leaves it off.
    off->setEnabled (false);
    auto stillOff = makeRemote();
    stillOff->finishSetup();
    EXPECT_FALSE (stillOff->isRunning());
}

TEST_F (RemoteLifecycle, TheDebugDumpWritesFourLinesWithoutTheKey)
{
    store ("key", "987654");
    const auto dump = juce::File::createTempFile ("remote-dump.txt");
    ::setenv ("VREX_REMOTE_DUMP", dump.getFullPathName().toRawUTF8(), 1);
    auto remote = makeRemote();
    // p99 is not a parameter of the processor, and that produces the MISSING line.
    remote->addParam ("p99", "Gone", "TONE", Kind::knob);
    remote->finishSetup();
    ::unsetenv ("VREX_REMOTE_DUMP");
    EXPECT_FALSE (remote->isRunning());

    const auto text = dump.loadFileAsString();
    juce::StringArray lines;
    lines.addTokens (text, "\n", {});
    // Each of the four lines ends in "\r\n". Splitting on "\n" leaves a trailing "\r" on each
    // piece plus an empty fifth piece.
    ASSERT_EQ (lines.size(), 5) << text;
    EXPECT_TRUE (lines[0].startsWith ("{\"lv\":"));
    EXPECT_EQ (lines[1], "MISSING:p99\r");
    EXPECT_TRUE (lines[2].startsWith ("STATE:{"));
    EXPECT_TRUE (lines[3].startsWith ("CATALOG:["));
    EXPECT_TRUE (lines[4].isEmpty());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE (lines[i].endsWith ("\r")) << i;
    // The stored key must not appear anywhere in the dump.
    EXPECT_FALSE (text.contains ("987654"));
    dump.deleteFile();
}

} // namespace
