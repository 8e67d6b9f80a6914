/*
 * Scans the UTF-8 bytes once, counting brackets and braces opened outside string literals and
 * skipping escaped characters, and fails as soon as the count passes the limit. A closer at depth
 * zero is ignored rather than driving the count negative.
 */
#include "JsonNesting.h"

namespace vrex::remote
{
bool jsonNestingWithin (const juce::String& json, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char* s = json.toRawUTF8(); *s != 0; ++s)
    {
        const char c = *s;
        if (inString)
        {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        }
        else if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
        {
            if (++depth > maxDepth)
                return false;
        }
        else if ((c == ']' || c == '}') && depth > 0)
            --depth;
    }
    return true;
}
} // namespace vrex::remote
