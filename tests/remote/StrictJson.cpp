/*
 * Checks that a string is exactly one JSON value by recursive descent, with no whitespace allowed
 * anywhere outside strings. Checker walks the text with a single cursor, at; each grammar method
 * consumes its part or records an error through fail, which keeps only the first. Loops test ok()
 * and stop once an error is recorded. run returns an empty string for valid text, otherwise the
 * first error and the cursor's byte offset when checking ended.
 */
#include "StrictJson.h"

#include <cstring>

namespace
{
class Checker
{
public:
    // The text is held by reference and must outlive the Checker; problem uses it within one
    // expression.
    explicit Checker (const std::string& t) : text (t) {}

    std::string run()
    {
        value (0);
        if (error.empty() && at < text.size())
            fail ("text after the value");
        return error.empty() ? error : error + " at byte " + std::to_string (at);
    }

private:
    // Returns '\0' past the end, so an end and a NUL byte look alike here; string() tests the end
    // separately.
    char peek() const { return at < text.size() ? text[at] : '\0'; }
    void fail (const char* why) { if (error.empty()) error = why; }
    bool ok() const { return error.empty(); }

    void expect (char c)
    {
        if (peek() != c)
            return fail ("unexpected character");
        ++at;
    }

    // The top value is depth 0 and each container adds one for its members, so a value at depth 33
    // fails.
    void value (int depth)
    {
        if (depth > 32)
            return fail ("nested too deep");
        // Anything that starts no other value, whitespace and the end included, goes to number,
        // which reports "not a value".
        switch (peek())
        {
            case '{': object (depth); break;
            case '[': array (depth); break;
            case '"': string(); break;
            case 't': word ("true"); break;
            case 'f': word ("false"); break;
            case 'n': word ("null"); break;
            default: number(); break;
        }
    }

    // Keys go through string(), so an unquoted key fails; after a comma the loop needs another
    // key, so a trailing comma before '}' fails.
    void object (int depth)
    {
        expect ('{');
        if (peek() == '}') { ++at; return; }
        while (ok())
        {
            string();
            expect (':');
            value (depth + 1);
            if (peek() == ',') { ++at; continue; }
            expect ('}');
            return;
        }
    }

    void array (int depth)
    {
        expect ('[');
        if (peek() == ']') { ++at; return; }
        while (ok())
        {
            value (depth + 1);
            if (peek() == ',') { ++at; continue; }
            expect (']');
            return;
        }
    }

    // text.compare with n past the end compares the shorter rest, so "tru" fails; "trueX" passes
    // here and fails in the caller.
    void word (const char* w)
    {
        const size_t n = std::strlen (w);
        if (text.compare (at, n, w) != 0)
            return fail ("not a literal");
        at += n;
    }

    bool digits()
    {
        const size_t start = at;
        while (peek() >= '0' && peek() <= '9')
            ++at;
        return at > start;
    }

    // "01" stops after the '0' and the caller fails on '1'; a lone "-" fails as "not a value".
    void number()
    {
        if (peek() == '-') ++at;
        if (peek() == '0') ++at;
        else if (! digits()) return fail ("not a value");
        if (peek() == '.') { ++at; if (! digits()) return fail ("no digit after the point"); }
        if (peek() == 'e' || peek() == 'E')
        {
            ++at;
            if (peek() == '+' || peek() == '-') ++at;
            if (! digits()) return fail ("no exponent digits");
        }
    }

    // strchr finds the terminator for a zero char, hence the c != 0 test.
    static bool isHex (char c) { return std::strchr ("0123456789abcdefABCDEF", c) != nullptr && c != 0; }

    void string()
    {
        expect ('"');
        while (ok())
        {
            const auto c = (unsigned char) peek();
            // The end test must come before the character tests, since peek gives 0 at the end; a
            // real NUL byte fails as a control character.
            if (at >= text.size()) return fail ("unterminated string");
            if (c == '"') { ++at; return; }
            if (c < 0x20) return fail ("raw control character in a string");
            if (c == '\\')
            {
                ++at;
                const char e = peek();
                if (e == 'u')
                {
                    for (int i = 1; i <= 4; ++i)
                        if (! isHex (at + (size_t) i < text.size() ? text[at + (size_t) i] : 0))
                            return fail ("bad \\u escape");
                    // Skips the 'u' and its four hex digits.
                    at += 5;
                }
                else if (e != 0 && std::strchr ("\"\\/bfnrt", e) != nullptr) ++at;
                else return fail ("bad escape");
            }
            else if (c < 0x80) ++at;
            else utf8();
        }
    }

    void utf8()
    {
        const auto c = (unsigned char) text[at];
        // Lead bytes 0xc2–0xdf start two bytes, 0xe0–0xef three, 0xf0–0xf4 four; any other byte, a
        // stray continuation byte included, gives 0.
        size_t n = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
        if (n == 0 || at + n > text.size()) return fail ("invalid UTF-8");
        // 0x7f >> n keeps the lead's payload bits: 0x1f for two bytes, 0x0f for three, 0x07 for
        // four.
        unsigned code = c & (0x7fu >> n);
        for (size_t i = 1; i < n; ++i)
        {
            const auto b = (unsigned char) text[at + i];
            if ((b & 0xc0) != 0x80) return fail ("invalid UTF-8");
            code = (code << 6) | (b & 0x3f);
        }
        // Rejects overlong forms by the least code for each length, codes above 0x10ffff and
        // surrogates; E2 82 AC gives 2, then 0x82, then 0x20ac, at least 0x800, so it passes.
        const unsigned least[] = { 0, 0, 0x80, 0x800, 0x10000 };
        if (code < least[n] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return fail ("invalid UTF-8");
        at += n;
    }

    const std::string& text;
    size_t at = 0;
    std::string error;
};
} // namespace

std::string StrictJson::problem (const std::string& text)
{
    return Checker (text).run();
}
