#pragma once

#include <juce_core/juce_core.h>

#include <string>

namespace vrex::remote
{
/** Writes compact JSON text into one growing byte buffer: no whitespace,
    "C"-locale numbers, strings always valid UTF-8. Building in a reserved
    buffer keeps a document that is rebuilt several times a second from
    copying itself over and over as repeated string appends would. */
class JsonWriter
{
public:
    explicit JsonWriter (size_t reserveBytes = 256);

    /** Text that is already JSON: punctuation, keys, literals. */
    JsonWriter& raw (const char* json);

    /** A string literal: quote, backslash and control characters escaped,
        invalid UTF-8 replaced by U+FFFD, everything else as it is. */
    JsonWriter& string (const juce::String& text);

    /** A number with exactly four digits after the point (0.5 gives 0.5000). */
    JsonWriter& fixed4 (double value);

    JsonWriter& integer (int value);

    /** A parameter's value text as a string literal, trimmed, with a plain
        decimal number re-printed to the precision the phone shows. */
    JsonWriter& valueText (const juce::String& text);

    juce::String toString() const;
    const std::string& bytes() const { return buffer; }

private:
    void appendUtf8 (const char* text, size_t length);

    std::string buffer;
};

/** A JSON string literal of `s` (quotes included). */
juce::String jsonString (const juce::String& s);
} // namespace vrex::remote
