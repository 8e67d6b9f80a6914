/*
 * Reads and writes the editor settings file. Each read parses the file afresh. Each save goes
 * through update, which parses the current file or starts a new root, applies one attribute
 * change, creates the folder and writes the whole element back.
 */
#include "SettingsFile.h"

#include "UserFolder.h"
#include "XmlFileWriter.h"
#include "XmlInput.h"

#include <cmath>

namespace
{
void update (const std::function<void (juce::XmlElement&)>& change)
{
    const auto file = settingsFile();
    auto xml = XmlInput::parseFile (file);
    if (xml == nullptr)
        xml = std::make_unique<juce::XmlElement> ("RXDANOSETTINGS");
    change (*xml);
    if (file.getParentDirectory().createDirectory().wasOk())
        XmlFileWriter::write (*xml, file);
}
} // namespace

juce::File settingsFile()
{
    return userFolder().getChildFile ("settings.xml");
}

float SettingsFile::lastScale()
{
    const auto xml = XmlInput::parseFile (settingsFile());
    if (xml == nullptr)
        return -1.0f;
    if (const auto scale = XmlInput::number (*xml, "uiScale"))
        return juce::jlimit (minScale, maxScale, (float) *scale);
    return -1.0f;
}

bool SettingsFile::lastPalette()
{
    const auto xml = XmlInput::parseFile (settingsFile());
    // A missing or unreadable file means the palette is shown.
    return xml == nullptr || xml->getBoolAttribute ("palette", true);
}

void SettingsFile::saveScale (float scale)
{
    // NaN or an infinite scale leaves the file untouched.
    if (! std::isfinite (scale))
        return;
    const float clamped = juce::jlimit (minScale, maxScale, scale);
    update ([clamped] (juce::XmlElement& xml) { xml.setAttribute ("uiScale", (double) clamped); });
}

void SettingsFile::savePalette (bool shown)
{
    update ([shown] (juce::XmlElement& xml) { xml.setAttribute ("palette", shown ? 1 : 0); });
}
