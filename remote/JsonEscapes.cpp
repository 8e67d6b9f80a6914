#include "JsonEscapes.h"

#include <string>

namespace vrex::remote
{
namespace
{
constexpr std::size_t escapeLength = 6;   // \uXXXX

/** The code unit of the "\uXXXX" escape at `at`, or -1 when there is none. */
int escapedUnit (const std::string& text, std::size_t at)
{
    if (text.compare (at, 2, "\\u") != 0 || text.size() < at + escapeLength)
        return -1;
    int unit = 0;
    for (std::size_t i = at + 2; i < at + escapeLength; ++i)
    {
        const int digit = juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) (unsigned char) text[i]);
        if (digit < 0)
            return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

bool isHighSurrogate (int unit) { return unit >= 0xd800 && unit <= 0xdbff; }
bool isLowSurrogate (int unit) { return unit >= 0xdc00 && unit <= 0xdfff; }

void appendCharacter (std::string& out, juce::juce_wchar c)
{
    char bytes[8] = {};
    juce::CharPointer_UTF8 (bytes).write (c);
    out += bytes;
}
} // namespace

juce::String readableJsonEscapes (const juce::String& json)
{
    const std::string text = json.toStdString();
    std::string out;
    out.reserve (text.size());

    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (! inString || c != '\\')
        {
            inString = inString ? c != '"' : c == '"';
            out += c;
            continue;
        }

        const int unit = escapedUnit (text, i);
        const int next = unit < 0 ? -1 : escapedUnit (text, i + escapeLength);
        if (isHighSurrogate (unit) && isLowSurrogate (next))
        {
            // For the pair d83d and de00, this gives 0x10000 + 0xf400 + 0x200 = 0x1f600; the
            // loop's own increment covers the last of the twelve characters.
            appendCharacter (out, (juce::juce_wchar) (0x10000 + ((unit - 0xd800) << 10) + (next - 0xdc00)));
            i += 2 * escapeLength - 1;
        }
        else if (isHighSurrogate (unit) || isLowSurrogate (unit))
        {
            appendCharacter (out, 0xfffd);
            i += escapeLength - 1;
        }
        else if (unit == 0)
        {
            out += "\\u0001";
            i += escapeLength - 1;
        }
        else if (i + 1 < text.size())
        {
            out += text.substr (i, 2);   // any other escape, a backslash escaping a "u" included
            ++i;
        }
        else
        {
            out += c;
        }
    }
    return juce::String::fromUTF8 (out.data(), (int) out.size());
}
} // namespace vrex::remote
