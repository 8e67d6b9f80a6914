// Switching the server on and off, the link, the 83 ms timer that keeps the
// phone's state fresh and closes host gestures, the phone's commands, the
// debug dump and the end of the remote.
#include "Remote.h"

#include "LinkAddress.h"
#include "PageHtml.h"
#include "Server.h"

namespace vrex::remote
{
namespace
{
// Each tick ends gestures older than gestureEndMs, so a gesture closes between 400 and about 483
// ms after the phone's last value.
constexpr int timerMs = 83;
// With basePort() at 47116, for example, switchOn tries 47116 through 47131. That is the same span
// of 16 that separates one product's ports from the next.
constexpr int portsTried = 16;
constexpr juce::int32 gestureEndMs = 400;   // after the last value from a phone
constexpr const char* dumpVariable = "VREX_REMOTE_DUMP";

bool isKey (const juce::String& text)
{
    return text.length() == 6 && text.containsOnly ("0123456789");
}

// 0 means "no gesture open", so a gesture opened when the counter reads 0
// is stamped 1 ms later.
juce::uint32 gestureStamp()
{
    return juce::jmax (1u, juce::Time::getMillisecondCounter());
}
} // namespace

bool Remote::setEnabled (bool on)
{
    return on ? switchOn() : switchOff();
}

bool Remote::switchOn()
{
    // A second switch-on returns at once, with no settings write and no onChange.
    if (isRunning())
        return true;

    prepare();

    juce::String key;
    // The key is read inside changeSettings, which reloads the shared file under its lock first.
    // So a valid key that another instance already stored is reused, and only a missing or
    // malformed one is replaced.
    changeSettings ([&key] (juce::PropertiesFile& file)
    {
        key = file.getValue ("key");
        if (! isKey (key))
        {
            key = makeKey();
            file.setValue ("key", key);
        }
    });

    // The server and its callback are built once and kept through switchOff. Only renewKey
    // discards the server.
    if (server == nullptr)
    {
        server = std::make_unique<Server>();
        // The server posts this onto the message thread. A "save" carries the whole layout in
        // body, and every other action goes to command.
        server->callback = [this] (juce::String action, juce::String id, double value, juce::String body)
        {
            if (action == "save")
                applyLayout (body);
            else
                command (action, id, value);
        };
        server->setPage (pageHtml());
    }
    // The documents and key are pushed before every listen, while the server is still stopped.
    server->setLayout (layoutJson());
    server->setCatalog (catalogJson());
    server->setState (stateJson());
    server->setKey (key.toStdString());

    bool listening = false;
    // The loop stops at the first port that binds. The timer runs only when one did.
    for (int port = basePort(); port < basePort() + portsTried && ! listening; ++port)
        listening = server->listen (port);
    if (listening)
        startTimer (timerMs);

    // The outcome is stored, so a switch-on that found no port is saved as off and finishSetup
    // will not retry it. The false return is what lets the panel report the port failure.
    changeSettings ([listening] (juce::PropertiesFile& file) { file.setValue ("enabled", listening); });
    if (onChange)
        onChange();
    return listening;
}

bool Remote::switchOff()
{
    if (isRunning())
        server->stop();
    stopTimer();
    // With the timer stopped nothing else would end these gestures, so every open one is closed
    // here.
    for (auto& control : controls)
        if (control.gestureMs != 0)
        {
            control.parameter->endChangeGesture();
            control.gestureMs = 0;
        }
    changeSettings ([] (juce::PropertiesFile& file) { file.setValue ("enabled", false); });
    if (onChange)
        onChange();
    return true;
}

bool Remote::isRunning() const
{
    return server != nullptr && server->isRunning();
}

int Remote::phoneCount() const
{
    return isRunning() ? server->phoneCount() : 0;
}

juce::String Remote::url() const
{
    if (! isRunning())
        return {};

    juce::StringArray addresses;
    // linkAddress chooses from this machine's addresses with duplicates removed. An empty choice
    // yields no link.
    for (const auto& address : juce::IPAddress::getAllAddresses (false))
        addresses.addIfNotAlreadyThere (address.toString());
    const auto address = linkAddress (addresses);
    if (address.isEmpty())
        return {};

    // The key this server answers to, even when another instance has
    // renewed the stored one since.
    return "http://" + address + ":" + juce::String (server->getPort()) + "/?k=" + juce::String (server->getKey());
}

void Remote::renewKey()
{
    // The new key is stored first, and setEnabled(true) then builds a fresh server that reads it
    // back. That call also fires onChange, which is why onChange is called only when the remote is
    // off.
    changeSettings ([] (juce::PropertiesFile& file) { file.setValue ("key", makeKey()); });
    if (isRunning())
    {
        server->stop();
        server.reset(); // changes still queued under the old key are dropped with it
        setEnabled (true);
    }
    else if (onChange)
    {
        onChange();
    }
}

void Remote::timerCallback()
{
    const auto now = juce::Time::getMillisecondCounter();
    for (auto& control : controls)
        if (control.gestureMs != 0 && (juce::int32) (now - control.gestureMs) > gestureEndMs)
        {
            control.parameter->endChangeGesture();
            control.gestureMs = 0;
        }

    // State is republished every tick, so host-side changes reach the server's state document
    // within about one timer period.
    if (isRunning())
        server->setState (stateJson());

    const int count = phoneCount();
    // onChange fires only when the number of phones seen in the last 4000 ms changes.
    if (count != phones)
    {
        phones = count;
        if (onChange)
            onChange();
    }
}

void Remote::command (const juce::String& action, const juce::String& id, double value)
{
    if (action == "preset")
    {
        // Only the sign of value matters, and zero steps forward.
        const int step = value < 0 ? -1 : 1;
        if (presetStep)
            presetStep (step);
        else if (processor != nullptr && processor->getNumPrograms() > 1)
        {
            const int n = processor->getNumPrograms();
            // The program number wraps around. With 5 programs, stepping back from 0 gives (0 - 1
            // + 5) % 5 = 4.
            processor->setCurrentProgram ((processor->getCurrentProgram() + step + n) % n);
        }
        return;
    }

    if (action == "reset")
    {
        // The custom pages and the stored layout are dropped, so pages() falls back to one page
        // per group.
        custom.clear();
        changeSettings ([] (juce::PropertiesFile& file) { file.removeValue ("layout"); });
        layoutChanged();
        return;
    }

    auto* control = find (id);
    // An unknown id is ignored.
    if (control == nullptr)
        return;

    if (action == "act")
    {
        if (control->act)
            control->act();
        return;
    }

    const auto x = phoneValue (*control, value, action == "default");
    // phoneValue is told whether this is a "default" action. An empty result drops the command.
    if (! x)
        return;
    if (auto* parameter = control->parameter)
    {
        // A gesture begins only with the first value of a burst. Each later value restamps it, so
        // one drag is one host gesture until 400 ms pass with no new value.
        if (control->gestureMs == 0)
            parameter->beginChangeGesture();
        control->gestureMs = gestureStamp();
        parameter->setValueNotifyingHost (*x);
    }
    else if (control->set)
    {
        control->set (*x);
    }
}

void Remote::finishSetup()
{
    const auto dumpPath = juce::SystemStats::getEnvironmentVariable (dumpVariable, {});
    // A relative path is resolved against the working directory.
    if (dumpPath.isNotEmpty())
    {
        prepare();
        const auto text = layoutJson() + "\nMISSING:" + missing.joinIntoString (",") + "\nSTATE:" + stateJson()
                          + "\nCATALOG:" + catalogJson() + "\n";
        // Written through a temporary file beside it; a failure is ignored.
        juce::File::getCurrentWorkingDirectory().getChildFile (dumpPath).replaceWithText (text, false, false, "\r\n");
    }

    // The on state saved by the last switch restores itself when the instance is set up.
    if (settings().getBoolValue ("enabled", false))
        setEnabled (true);
}

Remote::~Remote()
{
    *alive = false;
    // The timer stops before the server, so no tick pushes state to a server that is being
    // stopped.
    stopTimer();
    if (isRunning())
        server->stop();
}
} // namespace vrex::remote
