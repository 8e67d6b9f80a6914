#include "XmlInput.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

std::unique_ptr<juce::XmlElement> XmlInput::parse (const void* data, size_t size)
{
    if (data == nullptr || size == 0 || size > (size_t) maxFileBytes)
        return nullptr;

    const auto* bytes = static_cast<const char*> (data);
    if (std::count (bytes, bytes + size, '<') > maxMarkup)
        return nullptr;

    // The UTF-8 decoder reads up to three bytes past a truncated sequence at
    // the end: decode from a copy with zeros behind it.
    juce::MemoryBlock padded (size + 4, true);
    padded.copyFrom (data, 0, size);
    const auto text = juce::String::createStringFromData (padded.getData(), (int) size);

    // The framework takes a text that ends inside the root's start tag for a
    // whole element; every complete document ends with a '>'.
    if (! text.trimEnd().endsWithChar ('>'))
        return nullptr;
    return juce::parseXML (text);
}

std::unique_ptr<juce::XmlElement> XmlInput::parseFile (const juce::File& file)
{
    std::error_code error;
    const std::filesystem::path path (file.getFullPathName().toStdString());
    if (! std::filesystem::is_regular_file (path, error))
        return nullptr;

    juce::FileInputStream in (file);
    if (! in.openedOk() || in.getTotalLength() > maxFileBytes)
        return nullptr;

    juce::MemoryBlock bytes;
    in.readIntoMemoryBlock (bytes, maxFileBytes + 1);
    return parse (bytes.getData(), bytes.getSize());
}

std::optional<double> XmlInput::number (const juce::XmlElement& xml, juce::StringRef attribute)
{
    if (! xml.hasAttribute (attribute))
        return std::nullopt;
    const double v = xml.getDoubleAttribute (attribute);
    if (! std::isfinite (v))
        return std::nullopt;
    return v;
}
