#include "HostedBuilds.h"

#include "BlockBehaviour.h"

namespace
{
// The formats live as long as the process: the LV2 world and the VST3 module
// must outlive every instance made from them.
std::unique_ptr<juce::AudioPluginInstance> load (juce::AudioPluginFormat& format, const juce::String& fileOrId)
{
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, fileOrId);
    if (found.isEmpty())
    {
        ADD_FAILURE() << "no plug-in found in " << fileOrId;
        return nullptr;
    }
    juce::String error;
    auto instance = format.createInstanceFromDescription (*found[0], 48000.0, 512, error);
    if (instance == nullptr)
        ADD_FAILURE() << "could not load " << fileOrId << ": " << error;
    return instance;
}
} // namespace

std::unique_ptr<juce::AudioPluginInstance> loadVst3()
{
    static juce::VST3PluginFormat format;
    // the binary sits in KOVA.vst3/Contents/<architecture>/
    const auto bundle = juce::File (KOVA_VST3_BINARY).getParentDirectory().getParentDirectory().getParentDirectory();
    return load (format, bundle.getFullPathName());
}

std::unique_ptr<juce::AudioPluginInstance> loadLv2()
{
    static juce::LV2PluginFormat format;
    static const bool searched = []
    {
        const auto bundles = juce::File (KOVA_LV2_BINARY).getParentDirectory().getParentDirectory();
        format.searchPathsForPlugins (juce::FileSearchPath (bundles.getFullPathName()), false, false);
        return true;
    }();
    juce::ignoreUnused (searched);
    return load (format, KOVA_LV2_URI);
}

INSTANTIATE_TEST_SUITE_P (Hosted, BlockBehaviour,
                          ::testing::Values (Build { "VST3", [] { return std::unique_ptr<juce::AudioProcessor> (loadVst3()); },
                                                     // JUCE's VST3 wrapper sizes its channel buffers by the
                                                     // announced maximum, as VST3 hosts must keep to it
                                                     "a VST3 host never exceeds the announced block size" },
                                             Build { "LV2", [] { return std::unique_ptr<juce::AudioProcessor> (loadLv2()); } }),
                          [] (const auto& info) { return info.param.name; });
