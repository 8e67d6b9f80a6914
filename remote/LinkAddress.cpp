/*
 * Picks the address to advertise in one pass. Unreachable addresses are skipped, the first private
 * one is returned at once, and the first other one is kept as the fallback.
 */
#include "LinkAddress.h"

namespace vrex::remote {

namespace {

bool isUnreachable (const juce::String& address)
{
    return address.startsWith ("127.") || address.startsWith ("169.254.") || address == "0.0.0.0";
}

bool isPrivateNetwork (const juce::String& address)
{
    juce::StringArray parts;
    parts.addTokens (address, ".", {});
    // An address with fewer than two parts reads each missing part as 0, because StringArray
    // returns an empty string for an index out of range.
    const int first = parts[0].getIntValue(), second = parts[1].getIntValue();
    return address.startsWith ("192.168.") || first == 10 || (first == 172 && second >= 16 && second <= 31);
}

} // namespace

juce::String linkAddress (const juce::StringArray& addresses)
{
    juce::String other;
    for (const auto& address : addresses)
    {
        if (isUnreachable (address))
            continue;
        if (isPrivateNetwork (address))
            return address;
        if (other.isEmpty())
            other = address;
    }
    return other;
}

} // namespace vrex::remote
