// Which of the machine's IPv4 addresses a phone on the same network reaches.
#pragma once

#include <juce_core/juce_core.h>

namespace vrex::remote {

// Of the addresses as the system lists them (dotted text): loopback,
// link-local and 0.0.0.0 are left out; the first private-network address
// (192.168/16, 10/8, 172.16/12) wins, else the first other one; empty when
// none remains.
juce::String linkAddress (const juce::StringArray& addresses);

} // namespace vrex::remote
