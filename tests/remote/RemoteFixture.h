// The remote's test fixture: a test processor, a remote on it with three
// parameter controls and one action, and the remote's settings file read
// and written as another instance would.
#pragma once

#include "LoopbackClient.h"
#include "MessagePump.h"
#include "Remote.h"
#include "Server.h"
#include "TestProcessor.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace remote_test {

// The product name picks the settings file the remote reads and writes.
constexpr const char* kProduct = "LIFETEST";

// Returns only the permission bits, so 0600 gives 384, or -1 when stat fails, for example when the
// file does not exist.
inline int modeOf (const juce::File& file)
{
    struct stat info {};
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 ? (int) (info.st_mode & 0777) : -1;
}

class RemoteFixture : public ::testing::Test
{
protected:
    // Binds the server to loopback once, before any test in the suite starts.
    static void SetUpTestSuite() { vrex::remote::Server::setListenAddress ("127.0.0.1"); }

    // Each test starts without a settings folder and without the dump variable, so nothing carries
    // over between tests.
    void SetUp() override
    {
        folder().deleteRecursively();
        ::unsetenv ("VREX_REMOTE_DUMP");
    }

    static juce::File folder() { return juce::File ("~/.config/plovanikt"); }
    static juce::File settingsFile (const juce::String& product = kProduct)
    {
        return folder().getChildFile (product + "-phone-remote.settings");
    }

    // Opens its own XML PropertiesFile on the same path, reading what the remote saved as another
    // instance would.
    static juce::String stored (const char* key, const juce::String& product = kProduct)
    {
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        juce::PropertiesFile file (settingsFile (product), options);
        return file.getValue (key);
    }

    // Saves straight away, so a Remote created afterwards finds the value on disk.
    static void store (const char* key, const juce::var& value)
    {
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        juce::PropertiesFile file (settingsFile(), options);
        file.setValue (key, value);
        file.save();
    }

    // Registers p0 to p2 as knob, choice and toggle plus an action, and counts action calls and
    // change notifications in the fixture's fields.
    std::unique_ptr<vrex::remote::Remote> makeRemote (const juce::String& product = kProduct)
    {
        auto remote = std::make_unique<vrex::remote::Remote> (product, juce::Colour (0xff3fb5ffu), &processor);
        remote->addParam ("p0", "Cutoff", "TONE", vrex::remote::Kind::knob);
        remote->addParam ("p1", "Mode", "TONE", vrex::remote::Kind::choice);
        remote->addParam ("p2", "Solo", "TONE", vrex::remote::Kind::toggle);
        remote->addAction ("alloff", "All Off", "TONE", [this] { ++allOffs; });
        remote->onChange = [this] { ++changes; };
        return remote;
    }

    // Builds the "?k=" query carrying the running server's key for requests.
    static std::string keyQuery (vrex::remote::Remote& remote) { return "?k=" + remote.server->getKey(); }

    // Reads the parameter's normalised value directly from the processor.
    float value (int index) { return processor.getParameters()[index]->getValue(); }

    TestProcessor processor;
    int allOffs = 0;
    int changes = 0;
};

} // namespace remote_test
