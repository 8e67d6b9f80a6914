/*
 * Parses one HTTP request of the phone remote out of the raw bytes received so far, using only
 * standard C++. parse finds the blank line ending the head, checks the request line, decodes the
 * target's path and query, reads the Host and Origin headers, and for a POST takes as much of the
 * announced body as has arrived. Any failed check returns the request with valid still false, so
 * callers must test valid before trusting its fields. The free functions check Host and Origin
 * values, percent-decode, validate UTF-8 and read numbers; parse relies on urlDecode and isUtf8
 * for the path, query and body.
 */
#include "HttpRequest.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace vrex::remote {

namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kLineEnd = "\r\n";

int hexDigit (char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isBlank (char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed (std::string_view s)
{
    while (! s.empty() && isBlank (s.front())) s.remove_prefix (1);
    while (! s.empty() && isBlank (s.back())) s.remove_suffix (1);
    return s;
}

bool equalsIgnoringCase (std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower ((unsigned char) a[i]) != std::tolower ((unsigned char) b[i]))
            return false;
    return true;
}

// The trimmed value of the first header line (never the request line)
// named `name`, in any letter case.
std::optional<std::string_view> headerValue (std::string_view head, std::string_view name)
{
    // The search starts after the first CRLF, so the request line is never taken for a header, and
    // a head without any CRLF yields nothing.
    auto lineStart = head.find (kLineEnd);
    while (lineStart != std::string_view::npos)
    {
        lineStart += kLineEnd.size();
        const auto lineEnd = head.find (kLineEnd, lineStart);
        const auto line = head.substr (lineStart, lineEnd == std::string_view::npos ? std::string_view::npos
                                                                                    : lineEnd - lineStart);
        const auto colon = line.find (':');
        if (colon != std::string_view::npos && equalsIgnoringCase (line.substr (0, colon), name))
            return trimmed (line.substr (colon + 1));
        // The last header line has no CRLF of its own because parse cuts the head before the blank
        // line; its npos end also ends the loop.
        lineStart = lineEnd;
    }
    return std::nullopt;
}

// The body length announced by the head: plain decimal digits only, so "-5",
// "+5", "5x" and an empty value all count as no length. Values past the body
// limit are held at kMaxBody + 1 so that long digit strings cannot overflow.
long contentLengthOf (std::string_view head)
{
    const auto digits = headerValue (head, "content-length");
    if (! digits)
        return 0;
    long length = 0;
    for (char c : *digits)
    {
        if (c < '0' || c > '9')
            return 0;
        // Clamping at each digit keeps length * 10 within range: for "99999999999", 99999 is held
        // at 32769, and every later step is clamped back to 32769.
        length = std::min (length * 10 + (c - '0'), HttpRequest::kMaxBody + 1);
    }
    return length;
}

std::optional<std::string> headerText (std::string_view head, std::string_view name)
{
    const auto value = headerValue (head, name);
    return value ? std::optional<std::string> (*value) : std::nullopt;
}

// maxDigits also bounds the value so value * 10 cannot overflow; leading zeros pass, so "007" with
// three digits reads as 7.
bool isDecimal (std::string_view text, std::size_t maxDigits, long maxValue)
{
    if (text.empty() || text.size() > maxDigits)
        return false;
    long value = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return value <= maxValue;
}

bool isIpv4 (std::string_view text)
{
    for (int part = 0; part < 4; ++part)
    {
        const auto dot = text.find ('.');
        // The first three parts must end in a dot and the last must not: "10.0.0" fails at the
        // third part, and "1.2.3.4.5" fails at the fourth.
        if ((dot == std::string_view::npos) != (part == 3) || ! isDecimal (text.substr (0, dot), 3, 255))
            return false;
        text = dot == std::string_view::npos ? std::string_view() : text.substr (dot + 1);
    }
    return true;
}

bool isIpv6 (std::string_view text)
{
    // Only the address's own characters: the text is handed on as a C string,
    // so a NUL would end it early and let trailing junk through.
    in6_addr address;
    // The length test keeps the text within what an IPv6 address can take before it is copied.
    return text.size() < INET6_ADDRSTRLEN
        && text.find_first_not_of ("0123456789abcdefABCDEF:.") == std::string_view::npos
        && ::inet_pton (AF_INET6, std::string (text).c_str(), &address) == 1;
}

// Splits "a=1&b=2" into decoded pairs; false when a key or value is not UTF-8.
bool parseQuery (std::string_view text, std::map<std::string, std::string>& query)
{
    while (! text.empty())
    {
        const auto amp = text.find ('&');
        const auto piece = text.substr (0, amp);
        text = amp == std::string_view::npos ? std::string_view() : text.substr (amp + 1);
        // Empty pieces, as from "a=1&&b=2" or a trailing "&", are skipped.
        if (piece.empty())
            continue;

        const auto eq = piece.find ('=');
        auto key = urlDecode (piece.substr (0, eq));
        // A piece without "=" becomes a key with an empty value.
        auto value = eq == std::string_view::npos ? std::string() : urlDecode (piece.substr (eq + 1));
        if (! isUtf8 (key) || ! isUtf8 (value))
            return false;
        // A repeated key keeps the later value.
        query[std::move (key)] = std::move (value);
    }
    return true;
}

} // namespace

HttpRequest HttpRequest::parse (std::string_view received)
{
    HttpRequest request;

    // Without the blank line yet, the head is everything received so far, so the request line and
    // headers can still be read.
    const auto headEnd = received.find (kHeadEnd);
    request.headComplete = headEnd != std::string_view::npos;
    const auto head = received.substr (0, headEnd);
    const auto requestLine = head.substr (0, head.find (kLineEnd));

    const auto s1 = requestLine.find (' ');
    const auto s2 = s1 == std::string_view::npos ? s1 : requestLine.find (' ', s1 + 1);
    // A request line needs two spaces with "HTTP/" right after the second: in "GET /x HTTP/1.1" s1
    // is 3 and s2 is 6.
    if (s2 == std::string_view::npos || requestLine.substr (s2 + 1, 5) != "HTTP/")
        return request;

    request.method = std::string (requestLine.substr (0, s1));
    const auto target = requestLine.substr (s1 + 1, s2 - s1 - 1);
    // The length limit applies to the raw target, before decoding.
    if (target.empty() || target.front() != '/' || target.size() > kMaxTarget)
        return request;

    const auto questionMark = target.find ('?');
    request.path = urlDecode (target.substr (0, questionMark));
    // The check runs after decoding, so "%2e%2e" is refused as well as "..".
    if (request.path.find ("..") != std::string::npos)
        return request;
    if (questionMark != std::string_view::npos && ! parseQuery (target.substr (questionMark + 1), request.query))
        return request;

    request.host = headerText (head, "host");
    request.origin = headerText (head, "origin");

    if (request.method == "POST")
    {
        // Only a POST reads Content-Length; other methods keep 0, so they never wait for a body.
        request.contentLength = contentLengthOf (head);
        // substr stops at what has arrived: with Content-Length 10 and 4 body bytes received, body
        // holds 4 bytes and wantsMore stays true. A length held at kMaxBody + 1 takes no body.
        if (request.headComplete && request.contentLength > 0 && request.contentLength <= kMaxBody)
            request.body = std::string (received.substr (headEnd + kHeadEnd.size(), (std::size_t) request.contentLength));
        // The UTF-8 check waits for the whole body, since a partial one may end inside a
        // multi-byte character.
        if (request.bodyComplete() && ! isUtf8 (request.body))
            return request;
    }

    request.valid = true;
    return request;
}

bool HttpRequest::wantsMore (std::size_t receivedSize) const
{
    // Past kMaxHead bytes without the blank line, the reader stops waiting and uses whatever parse
    // made of it.
    if (! headComplete)
        return receivedSize <= kMaxHead;
    return valid && method == "POST" && contentLength > 0 && contentLength <= kMaxBody && ! bodyComplete();
}

bool isAddressHost (std::string_view host)
{
    std::string_view name = host;
    // A port is split off only when the last colon follows the last "]", so the colons inside
    // "[::1]" stay; "[::1]:8080" gives port 8080 and name "[::1]".
    const auto colon = host.rfind (':');
    const auto bracket = host.rfind (']');
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket))
    {
        // The port needs one to five digits up to 65535, so "host:" with nothing after the colon
        // fails.
        if (! isDecimal (host.substr (colon + 1), 5, 65535))
            return false;
        name = host.substr (0, colon);
    }

    // More than two characters, so "[]" is refused instead of handing an empty address on.
    if (name.size() > 2 && name.front() == '[' && name.back() == ']')
        return isIpv6 (name.substr (1, name.size() - 2));
    return equalsIgnoringCase (name, "localhost") || isIpv4 (name);
}

bool isSameOrigin (std::string_view origin, std::string_view host)
{
    constexpr std::string_view scheme = "http://";
    return origin.size() > scheme.size() && equalsIgnoringCase (origin.substr (0, scheme.size()), scheme)
        && equalsIgnoringCase (origin.substr (scheme.size()), host);
}

std::string urlDecode (std::string_view text)
{
    std::string out;
    out.reserve (text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '+')
        {
            out += ' ';
        }
        else if (c == '%' && i + 2 < text.size() && hexDigit (text[i + 1]) >= 0 && hexDigit (text[i + 2]) >= 0)
        {
            out += (char) (hexDigit (text[i + 1]) * 16 + hexDigit (text[i + 2]));
            i += 2;
        }
        else
        {
            out += c;
        }
    }
    return out;
}

bool isUtf8 (std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size())
    {
        const auto lead = (unsigned char) bytes[i];
        std::size_t extra;
        char32_t codePoint, smallest;
        if (lead < 0x80)      { ++i; continue; }
        else if (lead >= 0xc2 && lead < 0xe0) { extra = 1; codePoint = lead & 0x1f; smallest = 0x80; }
        else if (lead >= 0xe0 && lead < 0xf0) { extra = 2; codePoint = lead & 0x0f; smallest = 0x800; }
        else if (lead >= 0xf0 && lead < 0xf5) { extra = 3; codePoint = lead & 0x07; smallest = 0x10000; }
        else return false;

        // Counts from the lead, so a three-byte lead with only two bytes left gives 2 <= 2 and is
        // refused.
        if (bytes.size() - i <= extra)
            return false;
        for (std::size_t k = 1; k <= extra; ++k)
        {
            const auto next = (unsigned char) bytes[i + k];
            if ((next & 0xc0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3f);
        }
        // E0 80 80 decodes to 0, below 0x800, and is refused as overlong; ED A0 80 decodes to
        // 0xd800 and is refused as a surrogate.
        if (codePoint < smallest || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
            return false;
        i += extra + 1;
    }
    return true;
}

double numberValue (std::string_view text)
{
    // Only spaces are skipped; from_chars accepts no leading blank and no "+", so "+5" and a
    // leading tab give 0.
    while (! text.empty() && text.front() == ' ')
        text.remove_prefix (1);

    double value = 0;
    // from_chars reads the longest number at the start and ignores what follows, so "5x" gives 5.
    const auto result = std::from_chars (text.data(), text.data() + text.size(), value);
    // An out-of-range number such as "1e999" becomes NaN, so callers that refuse non-finite values
    // refuse it too.
    if (result.ec == std::errc::result_out_of_range)
        return std::numeric_limits<double>::quiet_NaN();
    return result.ec == std::errc() ? value : 0.0;
}

} // namespace vrex::remote
