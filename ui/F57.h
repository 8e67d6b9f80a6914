#pragma once

#include <cstdint>

namespace kv_ui
{

/** The LCD's 5 x 7 dot font for the character codes 32 to 126: five column
    bytes per glyph, left to right; bit k of a byte is the dot in row k of the
    cell (bit 0 at the top), bit 7 the descender row of , g p q y. */
extern const uint8_t F57[95][5];

} // namespace kv_ui
