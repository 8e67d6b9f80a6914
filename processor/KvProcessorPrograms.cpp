// The program list: factory patches 0..59, then the user patches of the
// patch folder. A program change sets every parameter but the global ones.
#include "KvProcessor.h"

#include "PatchFile.h"
#include "PatchFolder.h"
#include "Programs.h"
#include "UserFolder.h"

int KvProcessor::getNumPrograms()
{
    return KV_NPRESETS + (int) userPatches.size();
}

int KvProcessor::getCurrentProgram()
{
    return currentProgram;
}

void KvProcessor::setCurrentProgram (int index)
{
    // An index outside the list leaves the current program and every parameter unchanged.
    if (! juce::isPositiveAndBelow (index, getNumPrograms()))
        return;
    currentProgram = index;

    // A factory program is filled from the engine's preset table, and a user program takes its
    // stored values.
    std::vector<float> values (KV_NPARAMS);
    if (index < KV_NPRESETS)
        kv_preset_values (index, values.data());
    else
        values = userPatches[(size_t) (index - KV_NPRESETS)].values;

    // Each non-global parameter goes through setValue, so the host hears of every change.
    for (int i = 0; i < KV_NPARAMS; ++i)
        if (! isGlobalParam (i))
            setValue (i, values[(size_t) i]);

    updateHostDisplay (ChangeDetails().withProgramChanged (true));
}

const juce::String KvProcessor::getProgramName (int index)
{
    if (juce::isPositiveAndBelow (index, KV_NPRESETS))
        return KV_PRESETS[index].name;
    // Indices past the factory range map into userPatches; anything else has an empty name.
    if (juce::isPositiveAndBelow (index - KV_NPRESETS, (int) userPatches.size()))
        return userPatches[(size_t) (index - KV_NPRESETS)].name;
    return {};
}

// Program names cannot be changed; the call does nothing.
void KvProcessor::changeProgramName (int, const juce::String&) {}

void KvProcessor::loadUserPresets()
{
    userPatches = PatchFolder::load (patchFolder());
}

int KvProcessor::writePatch (const juce::String& name)
{
    const auto cleaned = PatchFile::cleanName (name);
    if (cleaned.isEmpty())
        return -1;

    std::vector<float> values (KV_NPARAMS);
    for (int i = 0; i < KV_NPARAMS; ++i)
        values[(size_t) i] = value (i);
    if (! PatchFile::write (PatchFile::fileFor (cleaned), cleaned, values.data()))
        return -1;

    // The folder is read again, because the list order and indices can shift when a file is added.
    // The new patch is then found by its cleaned name, which is the name written into the file.
    loadUserPresets();
    for (size_t k = 0; k < userPatches.size(); ++k)
        if (userPatches[k].name == cleaned)
        {
            currentProgram = KV_NPRESETS + (int) k;
            updateHostDisplay (ChangeDetails().withProgramChanged (true));
            return currentProgram;
        }
    // -1 also when the file was written but the reread list has no patch of that name.
    return -1;
}
