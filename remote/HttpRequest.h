// One HTTP request of the phone remote, parsed from the bytes received on a
// connection. Parsing is a pure function of those bytes (plain C++, no
// framework), so hostile input can be tested and fuzzed without a socket.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vrex::remote {

struct HttpRequest
{
    // Limits of what a request may carry. A reader stops waiting for the
    // head once it holds more than kMaxHead bytes and parses what came.
    static constexpr std::size_t kMaxHead = 8191;
    static constexpr std::size_t kMaxTarget = 2048;
    static constexpr long kMaxBody = 32768;

    bool valid = false;        // request line, target, query and body passed every check
    std::string method;        // as received
    std::string path;          // percent-decoded target up to its "?"
    std::string body;          // POST: at most contentLength bytes after the head
    std::map<std::string, std::string> query;  // decoded key -> decoded value, later pairs win
    bool headComplete = false; // the empty line ending the head has arrived
    long contentLength = 0;    // from a Content-Length header line: 0 when missing or not
                               // plain digits, kMaxBody + 1 when larger than kMaxBody
    std::optional<std::string> host;    // the first Host header's value, trimmed
    std::optional<std::string> origin;  // the first Origin header's value, trimmed

    bool bodyComplete() const { return contentLength > 0 && (long) body.size() >= contentLength; }

    // Whether a reader should wait for more bytes: the head has not ended and
    // is still within kMaxHead, or a POST announced a body of an allowed
    // length that has not all arrived.
    bool wantsMore (std::size_t receivedSize) const;

    // Parses the head (and for a POST the body) out of everything received so
    // far. Called again as more bytes arrive; never reads past `received`.
    static HttpRequest parse (std::string_view received);
};

// Whether a Host header names this machine by an address or as "localhost"
// (with an optional ":port"), the only names a phone or a local tool uses. A
// name that resolves elsewhere is how a foreign page reaches a local server
// by rebinding its own name to this address.
bool isAddressHost (std::string_view host);

// Whether an Origin header names the origin of the page served at `host`:
// "http://" and the same host. "null" and every other scheme are foreign.
bool isSameOrigin (std::string_view origin, std::string_view host);

// "+" becomes a blank and "%" with two hexadecimal digits the byte they give;
// everything else, a lone "%" included, is copied.
std::string urlDecode (std::string_view text);

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points above U+10FFFF).
bool isUtf8 (std::string_view bytes);

// A query value read as a number: leading blanks skipped, text that is no
// number gives 0. Infinite and not-a-number values come back as they are;
// callers refuse them.
double numberValue (std::string_view text);

} // namespace vrex::remote
