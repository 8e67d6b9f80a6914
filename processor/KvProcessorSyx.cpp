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

// The complete patches the engine's scan finds in the data, in file order.
std::vector<kv_syx_patch> parsePatches (const juce::MemoryBlock& data)
{
    std::vector<kv_syx_patch> found ((size_t) KV_SYX_NSLOTS);
    const int count = kv_syx_parse (static_cast<const unsigned char*> (data.getData()), data.getSize(),
                                    found.data(), KV_SYX_NSLOTS);
    found.resize ((size_t) juce::jlimit (0, (int) KV_SYX_NSLOTS, count));
    return found;
}

// What writing the patch files came to: how many were written, and the
// name of the first.
struct Written
{
    int count = 0;
    juce::String firstName;
};

// One user patch file per patch, named after the patch and its slot, with
// every value clamped to its parameter's range; a file that cannot be
// written is left out.
Written writePatchFiles (const std::vector<kv_syx_patch>& patches, const juce::String& source)
{
    Written written;
    for (const auto& patch : patches)
    {
        const auto name = PatchFile::cleanName (juce::String (patch.name));
        const juce::String slot (patch.slot);
        float values[KV_NPARAMS];
        for (int i = 0; i < KV_NPARAMS; ++i)
            values[i] = juce::jlimit (0.0f, kv_param_max (i), patch.values[i]);

        const auto target = PatchFile::fileFor (name + " (" + slot + ")");
        if (! PatchFile::write (target, name, values, source + " " + slot))
            continue;
        if (written.count++ == 0)
            written.firstName = name;
    }
    return written;
}
} // namespace

int KvProcessor::importSyx (const juce::File& file)
{
    const auto data = readCapped (file);
    if (data.isEmpty())
        return 0;

    const auto written = writePatchFiles (parsePatches (data), file.getFileName());
    if (written.count == 0)
        return 0;

    loadUserPresets();
    selectUserPatch (written.firstName);
    updateHostDisplay (ChangeDetails().withProgramChanged (true));
    return written.count;
}

void KvProcessor::selectUserPatch (const juce::String& name)
{
    for (size_t k = 0; k < userPatches.size(); ++k)
        if (userPatches[k].name == name)
        {
            setCurrentProgram (KV_NPRESETS + (int) k);
            return;
        }
}
