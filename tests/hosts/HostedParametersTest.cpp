// What a host sees of the bundles before it plays them.
#include "HostedBuilds.h"

#include "kova_engine.h"

#include <gtest/gtest.h>

namespace
{
struct Loader
{
    const char* name;
    std::unique_ptr<juce::AudioPluginInstance> (*load)();
    bool hostReadsVersion;   // JUCE's LV2 host leaves the version empty
};

class HostedPlugin : public ::testing::TestWithParam<Loader>
{
};
} // namespace

TEST_P (HostedPlugin, IsAnInstrumentNamedKovaWithTheCatalogueParameters)
{
    const auto plugin = GetParam().load();
    ASSERT_NE (plugin, nullptr);
    EXPECT_EQ (plugin->getName(), "KOVA");
    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_EQ (plugin->getTotalNumInputChannels(), 0);
    EXPECT_EQ (plugin->getTotalNumOutputChannels(), 2);

    juce::PluginDescription description;
    plugin->fillInPluginDescription (description);
    EXPECT_TRUE (description.isInstrument);
    if (GetParam().hostReadsVersion)
        EXPECT_EQ (description.version, "0.7.0");

    // Besides the plug-in's parameters a wrapper may show its bypass and, in
    // VST3 (which has no controller events), one stand-in parameter per MIDI
    // controller and channel that carries controllers and bend to the plug-in,
    // and the program list as one "Program" parameter.
    juce::StringArray own;
    for (auto* p : plugin->getParameters())
        if (p != plugin->getBypassParameter() && ! p->getName (100).startsWith ("MIDI CC ")
            && p->getName (100) != "Program")
            own.add (p->getName (100));
    // An LV2 host lists them in its own order (lilv's: by URI).
    juce::StringArray catalogue;
    for (int i = 0; i < KV_NPARAMS; ++i)
        catalogue.add (kv_param (i)->name);
    own.sort (false);
    catalogue.sort (false);
    ASSERT_EQ (own.size(), KV_NPARAMS);
    for (int i = 0; i < KV_NPARAMS; ++i)
        EXPECT_EQ (own[i], catalogue[i]) << "sorted name " << i;
}

INSTANTIATE_TEST_SUITE_P (Builds, HostedPlugin,
                          ::testing::Values (Loader { "VST3", loadVst3, true }, Loader { "LV2", loadLv2, false }),
                          [] (const auto& info) { return std::string (info.param.name); });
