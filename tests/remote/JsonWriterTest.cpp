// The text rules every document shares: string escapes, broken UTF-8,
// number formats, and the nesting measure that guards the JSON parser.
#include "JsonNesting.h"
#include "JsonWriter.h"
#include "StrictJson.h"

#include <gtest/gtest.h>

using vrex::remote::JsonWriter;

namespace
{
/** A string made of exactly these bytes, valid UTF-8 or not. */
juce::String bytes (const char* raw)
{
    // The length comes from strlen, so the bytes go in as they are, invalid sequences included,
    // but each input ends at its first zero byte.
    return juce::String::fromUTF8 (raw, (int) std::strlen (raw));
}
} // namespace

// Each case must give the exact expected bytes and also pass StrictJson, where an empty problem
// text means the output was accepted. The expected strings show that every byte the decoder cannot
// place becomes its own U+FFFD (EF BF BD): the overlong C0 AF gives two, the surrogate ED A0 80
// gives three, and F4 90 80 80 gives four. In the Latin-1 case the lone C9 is replaced while the
// quote after it is still escaped.
TEST (JsonText, StringsAreEscapedAndAlwaysValidUtf8)
{
    const struct
    {
        const char* what;
        juce::String text;
        const char* json;
    } cases[] = {
        { "plain", "Cutoff", R"("Cutoff")" },
        { "empty", "", R"("")" },
        { "quote and backslash", "a\"b\\c", R"("a\"b\\c")" },
        { "named control characters", "1\n2\r3\t4", R"("1\n2\r3\t4")" },
        { "other control characters", bytes ("\x01-\x1f-\x08"), R"("\u0001-\u001f-\u0008")" },
        { "delete stays", bytes ("\x7f"), "\"\x7f\"" },
        { "accents and symbols as UTF-8", juce::String (juce::CharPointer_UTF8 ("\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb9")),
          "\"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb9\"" },
        { "a stray continuation byte", bytes ("a\x80z"), "\"a\xef\xbf\xbdz\"" },
        { "a lead byte without continuation", bytes ("a\xc3z"), "\"a\xef\xbf\xbdz\"" },
        { "a cut three-byte sequence", bytes ("a\xe2\x82z"), "\"a\xef\xbf\xbdz\"" },
        { "an overlong form", bytes ("\xc0\xaf"), "\"\xef\xbf\xbd\xef\xbf\xbd\"" },
        { "a surrogate", bytes ("\xed\xa0\x80"), "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\"" },
        { "beyond U+10FFFF", bytes ("\xf4\x90\x80\x80"), "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\"" },
        { "Latin-1 from an old file", bytes ("CAF\xc9\"X"), "\"CAF\xef\xbf\xbd\\\"X\"" },
    };
    for (const auto& c : cases)
    {
        // jsonString returns the complete quoted literal, which is why the expectations include
        // the outer quotes.
        const auto json = vrex::remote::jsonString (c.text);
        const std::string written (json.toRawUTF8());
        EXPECT_EQ (written, c.json) << c.what;
        EXPECT_EQ (StrictJson::problem (written), "") << c.what;
    }
}

// fixed4 rounds to four decimals, and the carry reaches the integer part: 0.99996 gives 1.0000,
// while 0.00004 rounds down to 0.0000. The last check shows integer covers the full int range and
// raw appends its text unquoted, so calls can be chained into one buffer.
TEST (JsonText, Fixed4NumbersHaveFourPlacesRounded)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = { { 0.5, "0.5000" }, { 1.0, "1.0000" }, { 0.0, "0.0000" }, { 1.0 / 3.0, "0.3333" },
                  { 0.99996, "1.0000" }, { 0.00004, "0.0000" }, { 0.66667, "0.6667" }, { 12.5, "12.5000" } };
    for (const auto& c : cases)
        EXPECT_EQ (JsonWriter().fixed4 (c.value).bytes(), c.text) << c.value;
    EXPECT_EQ (JsonWriter().integer (-12).raw (",").integer (2147483647).bytes(), "-12,2147483647");
}

// The expected texts fit three bands for a text with a decimal point. Under 10 it gets two
// decimals (0.123 gives 0.12). Under 100 it gets one (12.34 gives 12.3, and 99.96 rounds up to
// 100.0). From 100 on it gets six significant digits in %g style (440.0 gives 440, 1234567.0 gives
// 1.23457e+06). Texts with letters, without a point, or without a digit are sent unchanged. The
// result is always quoted.
TEST (JsonText, NumericValueTextsAreReprintedToThePhonesPrecision)
{
    const struct
    {
        const char* text;
        const char* sent;
    } cases[] = {
        { "0.5", "0.50" }, { "0.123", "0.12" }, { "5.5", "5.50" }, { "-0.004", "-0.00" },
        { "12.34", "12.3" }, { "99.96", "100.0" }, { "123.456", "123.456" }, { "440.0", "440" },
        { "1000.0", "1000" }, { "1234.5", "1234.5" }, { "12345.67", "12345.7" }, { "1234567.0", "1.23457e+06" },
        { "  2.0 ", "2.00" },                                            // blanks around are trimmed
        { "-12", "-12" }, { "440", "440" },                              // no point: as they are
        { "440 Hz", "440 Hz" }, { "1.5 dB", "1.5 dB" }, { "-3.0ms", "-3.0ms" }, { "L 12.5", "L 12.5" },
        { "nan", "nan" }, { "inf", "inf" }, { "1e5", "1e5" },            // letters: as they are
        { ".", "." }, { "-", "-" },                                      // no number to read
    };
    for (const auto& c : cases)
        EXPECT_EQ (JsonWriter().valueText (c.text).bytes(), "\"" + std::string (c.sent) + "\"") << c.text;
}

// Depth counts only brackets and braces outside strings. The passing layout reaches exactly 5 ({ [
// { [ [), and the extra ["b"] makes 6. Closers that come before any opener do not lower the count
// below zero, so "]]]]]][[[[" still reaches 4, over a limit of 3. An empty text is within even a
// limit of 0.
TEST (JsonText, NestingIsMeasuredOutsideStringsOnly)
{
    const struct
    {
        const char* json;
        int limit;
        bool within;
    } cases[] = {
        { "{}", 1, true },
        { "[[]]", 1, false },
        { R"({"groups":[{"items":[["a","knob","b"]]}]})", 5, true },
        { R"({"groups":[{"items":[["a","knob",["b"]]]}]})", 5, false },
        { R"({"t":"[[[[[[[[[["})", 1, true },
        { R"({"t":"\"[[[[[[[[["})", 1, true },                // an escaped quote does not end the string
        { R"({"t":"\\"}[[)", 1, false },                       // an escaped backslash does
        { "[][][][][][]", 1, true },                           // siblings do not add up
        { "]]]]]][[[[", 3, false },                            // closing first does not buy depth
        { "", 0, true },
    };
    for (const auto& c : cases)
        EXPECT_EQ (vrex::remote::jsonNestingWithin (c.json, c.limit), c.within) << c.json;
}
