#pragma once

#include <juce_core/juce_core.h>

namespace vrex::remote
{
/** `json` with the "\u" escapes that the framework's JSON reader gets wrong
    rewritten inside string literals: a surrogate pair becomes the character
    it encodes (the reader would make six U+FFFD of it), a lone surrogate one
    U+FFFD, and a NUL, which the reader refuses together with the whole
    document, the escape of U+0001: a control character that no id holds and
    that texts lose when they are cleaned. Everything else is left as it is. */
juce::String readableJsonEscapes (const juce::String& json);
} // namespace vrex::remote
