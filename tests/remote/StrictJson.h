#pragma once
// A strict JSON checker for the documents the phone reads. JUCE's own parser
// forgives what a browser's does not (trailing commas, bare words, raw control
// characters, broken UTF-8), so documents are held to the grammar here.
#include <string>

struct StrictJson
{
    /** Empty when `text` is exactly one JSON value with no whitespace outside
        strings; otherwise what is wrong and where. */
    static std::string problem (const std::string& text);
};
