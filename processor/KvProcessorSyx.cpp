// JD-990 SysEx import: the engine's scan finds the patches, each is written
// as a user patch file named after its patch and slot, and the first one
// written becomes the current program.
#include "KvProcessor.h"

#include "PatchFile.h"
#include "kova_syx.h"

namespace
{
// A full dump of the JD-990 is about 70 KB; anything this large is no dump,
// and reading it whole would only cost memory.
constexpr juce::int64 maxSyxBytes = 16 * 1024 * 1024;

// The whole file, or nothing when it cannot be read, is empty or too large.
// Reads at most one byte past the limit, whatever the file claims its size is.
juce::MemoryBlock readCapped (const juce::File& file)
{
    juce::MemoryBlock data;
    if (! file.existsAsFile())
        return data;
    juce::FileInputStream in (file);
    if (! in.openedOk())
        return data;
    in.readIntoMemoryBlock (data, maxSyxBytes + 1);
    if ((juce::int64) data.getSize() > maxSyxBytes || in.getStatus().failed())
        data.reset();
    return data;
}
} // namespace

int KvProcessor::importSyx (const juce::File& file)
{
    const auto data = readCapped (file);
    if (data.isEmpty())
        return 0;

    std::vector<kv_syx_patch> found ((size_t) KV_SYX_NSLOTS);
    const int count = kv_syx_parse (static_cast<const unsigned char*> (data.getData()), data.getSize(),
                                    found.data(), KV_SYX_NSLOTS);

    int written = 0;
    juce::String firstName;
    for (int k = 0; k < count; ++k)
    {
        const auto& patch = found[(size_t) k];
        const auto name = PatchFile::cleanName (juce::String (patch.name));
        const juce::String slot (patch.slot);
        float values[KV_NPARAMS];
        for (int i = 0; i < KV_NPARAMS; ++i)
            values[i] = juce::jlimit (0.0f, kv_param_max (i), patch.values[i]);

        const auto target = PatchFile::fileFor (name + " (" + slot + ")");
        if (! PatchFile::write (target, name, values, file.getFileName() + " " + slot))
            continue;
        if (written++ == 0)
            firstName = name;
    }
    if (written == 0)
        return 0;

    loadUserPresets();
    for (size_t k = 0; k < userPatches.size(); ++k)
        if (userPatches[k].name == firstName)
        {
            setCurrentProgram (KV_NPRESETS + (int) k);
            break;
        }
    updateHostDisplay (ChangeDetails().withProgramChanged (true));
    return written;
}
