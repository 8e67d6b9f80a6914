/*
 * Maps each Kind to its wire name by its position in one table, so the table order and the enum
 * order must match. Lookup by name is a linear, exact comparison.
 */
#include "Kind.h"

#include <array>

namespace vrex::remote
{
namespace
{
constexpr std::array<const char*, 8> kindNames { "knob", "fader", "hfader", "toggle",
                                                 "choice", "trigger", "pad", "hold" };
}

const char* kindName (Kind kind)
{
    const auto index = (size_t) kind;
    return index < kindNames.size() ? kindNames[index] : kindNames[0];
}

std::optional<Kind> kindFromName (const juce::String& name)
{
    for (size_t i = 0; i < kindNames.size(); ++i)
        if (name == kindNames[i])
            return (Kind) i;
    return std::nullopt;
}
} // namespace vrex::remote
