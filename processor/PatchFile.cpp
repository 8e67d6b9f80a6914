/*
 * Maps patch names to files in the patch folder, and writes and reads one patch as a single XML
 * element. Its attributes p0, p1, … hold the values, named by valueAttribute on both sides. write
 * stores the values as given, while read clamps each to its parameter's range and fills missing
 * ones from a fallback array, so every patch read has KV_NPARAMS values.
 */
#include "PatchFile.h"

#include "UserFolder.h"
#include "XmlFileWriter.h"
#include "XmlInput.h"

namespace
{
// Names longer than this are cut, so "MY LONG PATCH NAME" keeps its first 16 characters.
constexpr int maxNameLength = 16;

juce::String valueAttribute (int index)
{
    return "p" + juce::String (index);
}

// Windows opens a device, not a file, for these names, whatever follows the
// first dot; patch folders travel between systems, so no stem may be one.
bool isDeviceName (const juce::String& stem)
{
    static const juce::StringArray devices { "CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$",
                                             "COM0", "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9",
                                             "LPT0", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9" };
    // "com1.txt" is cut to "com1" at the first dot, trimmed and matched without regard to case, so
    // it counts as the COM1 device.
    return devices.contains (stem.upToFirstOccurrenceOf (".", false, false).trimEnd(), true);
}
} // namespace

juce::String PatchFile::cleanName (const juce::String& name)
{
    return name.trim().toUpperCase().substring (0, maxNameLength);
}

juce::File PatchFile::fileFor (const juce::String& stem)
{
    // The stem is made legal first, and the device check runs on the legal form, so "CON" becomes
    // "_CON.rxd".
    auto legal = juce::File::createLegalFileName (stem);
    if (isDeviceName (legal))
        legal = "_" + legal;
    return patchFolder().getChildFile (legal + ".rxd");
}

bool PatchFile::write (const juce::File& file, const juce::String& name, const float* values,
                       const juce::String& from)
{
    juce::XmlElement xml ("RXDPATCH");
    xml.setAttribute ("name", name);
    xml.setAttribute ("version", 1);
    if (from.isNotEmpty())
        xml.setAttribute ("from", from);
    for (int i = 0; i < KV_NPARAMS; ++i)
        xml.setAttribute (valueAttribute (i), (double) values[i]);

    // The write is tried only once the folder exists or could be made.
    return file.getParentDirectory().createDirectory().wasOk()
        && XmlFileWriter::write (xml, file);
}

std::optional<UserPatch> PatchFile::read (const juce::File& file, const float* fallback)
{
    const auto xml = XmlInput::parseFile (file);
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase ("RXDPATCH"))
        return std::nullopt;

    UserPatch patch;
    patch.name = xml->getStringAttribute ("name", file.getFileNameWithoutExtension());
    patch.values.resize (KV_NPARAMS);
    for (int i = 0; i < KV_NPARAMS; ++i)
    {
        // A value the file lacks takes the fallback's value for the same parameter, and is then
        // clamped like a stored one.
        const auto v = (float) XmlInput::number (*xml, valueAttribute (i)).value_or (fallback[i]);
        patch.values[(size_t) i] = juce::jlimit (0.0f, kv_param_max (i), v);
    }
    return patch;
}
