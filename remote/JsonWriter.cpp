/*
 * Builds JSON text in one std::string. Raw fragments are appended as given. Strings pass through a
 * UTF-8 check that replaces broken sequences by U+FFFD and escapes quote, backslash and control
 * bytes. Numbers are printed with std::to_chars, which does not depend on the locale. valueText
 * re-prints a plain decimal parameter text to the precision the phone shows before quoting it.
 * Each string method writes its own quotes, so callers supply only the punctuation between values.
 */
#include "JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace vrex::remote
{
namespace
{
bool isContinuation (unsigned char c) { return (c & 0xc0) == 0x80; }

/** Length of the valid UTF-8 sequence at `s`, or 0 when it is not one:
    no overlong forms, no surrogates, nothing above U+10FFFF. On 0, `bad`
    is how many bytes to replace by one U+FFFD (the longest valid start). */
size_t validSequence (const unsigned char* s, size_t left, size_t& bad)
{
    const unsigned char c = s[0];
    size_t length = 0;
    // The second-byte bounds reject overlong forms (E0 needs A0 or more, F0 needs 90 or more),
    // UTF-16 surrogates (ED stops at 9F) and code points past U+10FFFF (F4 stops at 8F).
    unsigned char low = 0x80, high = 0xbf;   // allowed range of the second byte
    if (c < 0x80) return 1;
    if (c >= 0xc2 && c <= 0xdf) length = 2;
    else if (c >= 0xe0 && c <= 0xef)
    {
        length = 3;
        if (c == 0xe0) low = 0xa0;
        if (c == 0xed) high = 0x9f;
    }
    else if (c >= 0xf0 && c <= 0xf4)
    {
        length = 4;
        if (c == 0xf0) low = 0x90;
        if (c == 0xf4) high = 0x8f;
    }

    // A bad lead byte (80 to C1, F5 and above) or a bad second byte costs one byte. Otherwise bad
    // is the length of the valid prefix: for E2 82 followed by "A", two bytes are replaced and the
    // "A" is read again as its own character.
    bad = 1;
    if (length == 0 || left < 2 || s[1] < low || s[1] > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
    {
        bad = i;
        if (i >= left || ! isContinuation (s[i]))
            return 0;
    }
    return length;
}

void appendEscape (std::string& out, unsigned char c)
{
    switch (c)
    {
        case '"':  out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default: break;
    }
    static const char hex[] = "0123456789abcdef";
    const char code[] = { '\\', 'u', '0', '0', hex[c >> 4], hex[c & 15] };
    out.append (code, sizeof (code));
}

bool needsEscape (unsigned char c) { return c < 32 || c == '"' || c == '\\'; }

/** The text of a number the phone shows: two places below 10, one below 100,
    up to six significant digits above. */
size_t printShown (double d, char* out, size_t size)
{
    const double magnitude = std::abs (d);
    // Examples: 3.14159 gives 3.14, 42.57 gives 42.6, and 12345.678 gives 12345.7 under the
    // general format with six significant digits.
    auto result = magnitude < 10.0    ? std::to_chars (out, out + size, d, std::chars_format::fixed, 2)
                  : magnitude < 100.0 ? std::to_chars (out, out + size, d, std::chars_format::fixed, 1)
                                      : std::to_chars (out, out + size, d, std::chars_format::general, 6);
    // Gives 0 when the text does not fit, and the caller then quotes the original text instead.
    return result.ec == std::errc() ? (size_t) (result.ptr - out) : 0;
}

/** Only digits, "-" and ".", with at least one ".". */
bool isPlainDecimal (const char* text, size_t length)
{
    bool point = false;
    for (size_t i = 0; i < length; ++i)
    {
        const char c = text[i];
        if (c == '.') point = true;
        else if (c != '-' && (c < '0' || c > '9')) return false;
    }
    return point;
}
} // namespace

JsonWriter::JsonWriter (size_t reserveBytes)
{
    buffer.reserve (reserveBytes);
}

JsonWriter& JsonWriter::raw (const char* json)
{
    buffer += json;
    return *this;
}

JsonWriter& JsonWriter::string (const juce::String& text)
{
    const auto* utf8 = text.toRawUTF8();
    appendUtf8 (utf8, std::strlen (utf8));
    return *this;
}

void JsonWriter::appendUtf8 (const char* text, size_t length)
{
    const auto* s = reinterpret_cast<const unsigned char*> (text);
    buffer += '"';
    for (size_t i = 0; i < length;)
    {
        size_t bad = 0;
        const size_t n = validSequence (s + i, length - i, bad);
        if (n == 0)
        {
            // This is U+FFFD in UTF-8. bad is always at least 1, so the loop advances on every
            // pass.
            buffer += "\xef\xbf\xbd";
            i += bad;
        }
        else if (n == 1 && needsEscape (s[i]))
            appendEscape (buffer, s[i++]);
        else
        {
            buffer.append (text + i, n);
            i += n;
        }
    }
    buffer += '"';
}

JsonWriter& JsonWriter::fixed4 (double value)
{
    char text[64];
    const auto result = std::to_chars (text, text + sizeof (text), value, std::chars_format::fixed, 4);
    buffer.append (text, (size_t) (result.ptr - text));
    return *this;
}

JsonWriter& JsonWriter::integer (int value)
{
    // Sixteen bytes hold any 32-bit int, since -2147483648 is eleven characters.
    char text[16];
    const auto result = std::to_chars (text, text + sizeof (text), value);
    buffer.append (text, (size_t) (result.ptr - text));
    return *this;
}

JsonWriter& JsonWriter::valueText (const juce::String& text)
{
    const auto trimmed = text.trim();
    const char* utf8 = trimmed.toRawUTF8();
    const size_t length = std::strlen (utf8);

    // A text such as "0.500000" is re-printed as "0.50", and "-12.345" as "-12.3". Text with a
    // unit or without a point, and a number that does not parse to a finite value, are quoted
    // exactly as trimmed.
    if (isPlainDecimal (utf8, length))
    {
        double d = 0.0;
        const auto parsed = std::from_chars (utf8, utf8 + length, d);
        char shown[64];
        const size_t shownLength = parsed.ec == std::errc() && std::isfinite (d)
                                       ? printShown (d, shown, sizeof (shown)) : 0;
        if (shownLength > 0)
        {
            appendUtf8 (shown, shownLength);
            return *this;
        }
    }
    appendUtf8 (utf8, length);
    return *this;
}

juce::String JsonWriter::toString() const
{
    return juce::String::fromUTF8 (buffer.data(), (int) buffer.size());
}

juce::String jsonString (const juce::String& s)
{
    // Reserves the UTF-8 size plus room for the quotes and a few escapes; longer escaped output
    // only grows the buffer.
    return JsonWriter (s.getNumBytesAsUTF8() + 8).string (s).toString();
}
} // namespace vrex::remote
