// The request parser alone: what it accepts, what it refuses and what it
// takes from hostile bytes.
#include "HttpRequest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

using vrex::remote::HttpRequest;

namespace {

// One request-line case; method and path are only compared for rows expected to be valid.
struct LineCase
{
    const char* what;
    std::string bytes;
    bool valid;
    const char* method;
    const char* path;
};

TEST (HttpRequest, RequestLineAndTargetChecks)
{
    // For example, "GET /HTTP/1.1" has a single space, so there is no separate protocol field, and
    // a head without its closing blank line still parses, with the query cut off the path.
    const LineCase cases[] = {
        { "plain GET", "GET / HTTP/1.1\r\nHost: x\r\n\r\n", true, "GET", "/" },
        { "HTTP/1.0", "GET /index.html HTTP/1.0\r\n\r\n", true, "GET", "/index.html" },
        { "method kept as sent", "HEAD /x HTTP/1.1\r\n\r\n", true, "HEAD", "/x" },
        { "head cut short is still parsed", "GET /api/state?k=1 HTTP/1.1\r\nHost", true, "GET", "/api/state" },
        { "percent-decoded path", "GET /a%20b HTTP/1.1\r\n\r\n", true, "GET", "/a b" },
        { "no protocol", "GET /\r\n\r\n", false, "", "" },
        { "protocol not HTTP", "GET / FTP/1.1\r\n\r\n", false, "", "" },
        { "one blank only", "GET /HTTP/1.1\r\n\r\n", false, "", "" },
        { "empty target", "GET  HTTP/1.1\r\n\r\n", false, "GET", "" },
        { "relative target", "GET api/state HTTP/1.1\r\n\r\n", false, "GET", "" },
        { "dot-dot", "GET /api/../x HTTP/1.1\r\n\r\n", false, "GET", "/api/../x" },
        { "encoded dot-dot", "GET /api/%2e%2e HTTP/1.1\r\n\r\n", false, "GET", "/api/.." },
        { "query not UTF-8", "GET /api/set?id=%ff HTTP/1.1\r\n\r\n", false, "GET", "/api/set" },
        { "TLS client hello", std::string ("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11), false, "", "" },
        { "nothing", "", false, "", "" },
    };
    for (const auto& c : cases)
    {
        const auto request = HttpRequest::parse (c.bytes);
        EXPECT_EQ (request.valid, c.valid) << c.what;
        if (c.valid)
        {
            EXPECT_EQ (request.method, c.method) << c.what;
            EXPECT_EQ (request.path, c.path) << c.what;
        }
    }
}

TEST (HttpRequest, TargetLengthLimitIs2048Bytes)
{
    // Builds a target of exactly length bytes: "/" plus length - 1 letters.
    const auto line = [] (std::size_t length) { return "GET /" + std::string (length - 1, 'a') + " HTTP/1.1\r\n\r\n"; };
    EXPECT_TRUE (HttpRequest::parse (line (2048)).valid);
    // 2048 bytes is accepted and 2049 is refused, so the limit includes 2048.
    EXPECT_FALSE (HttpRequest::parse (line (2049)).valid);
}

TEST (HttpRequest, QueryPairsAreDecodedAndTheLaterPairWins)
{
    // The empty pair from "&&" is skipped; "v" without "=" gets an empty value; "=x" gets an empty
    // key; "+" becomes a space and %2F a slash; the second k replaces the first.
    const auto request = HttpRequest::parse ("GET /api/set?k=111111&&id=a+b%2Fc&v&k=222222&=x HTTP/1.1\r\n\r\n");
    ASSERT_TRUE (request.valid);
    const std::map<std::string, std::string> expected { { "k", "222222" }, { "id", "a b/c" }, { "v", "" }, { "", "x" } };
    EXPECT_EQ (request.query, expected);
}

struct LengthCase
{
    const char* header;
    long length;
};

TEST (HttpRequest, ContentLengthComesOnlyFromPlainDigitsInAHeaderLine)
{
    // Any value above kMaxBody comes out as kMaxBody + 1. This includes 4294967306, which is 2^32
    // + 10 and so must not wrap to 10. Signs, trailing letters, an empty value or another header
    // name give 0.
    const LengthCase cases[] = {
        { "Content-Length: 10\r\n", 10 },
        { "content-length:10\r\n", 10 },
        { "CONTENT-LENGTH: \t 32768 \r\n", 32768 },
        { "Content-Length: 0\r\n", 0 },
        { "Content-Length: 32769\r\n", HttpRequest::kMaxBody + 1 },
        { "Content-Length: 4294967306\r\n", HttpRequest::kMaxBody + 1 },
        { "Content-Length: 99999999999999999999999999\r\n", HttpRequest::kMaxBody + 1 },
        { "Content-Length: -5\r\n", 0 },
        { "Content-Length: +5\r\n", 0 },
        { "Content-Length: 10x\r\n", 0 },
        { "Content-Length:\r\n", 0 },
        { "X-Content-Length: 10\r\n", 0 },
        { "", 0 },
    };
    for (const auto& c : cases)
    {
        // Each header line is placed between the request line and the closing blank line.
        const auto request = HttpRequest::parse (std::string ("POST /api/save HTTP/1.1\r\n") + c.header + "\r\n");
        EXPECT_EQ (request.contentLength, c.length) << c.header;
    }

    // The request line never announces a body.
    EXPECT_EQ (HttpRequest::parse ("POST /api/save?content-length:10 HTTP/1.1\r\n\r\n").contentLength, 0);
}

TEST (HttpRequest, PostBodyIsCutToItsLengthAndMustBeUtf8)
{
    const std::string head = "POST /api/save HTTP/1.1\r\nContent-Length: 10\r\n\r\n";

    // Ten bytes are announced and five have come: the request is valid but its body is not yet
    // complete.
    const auto partial = HttpRequest::parse (head + "12345");
    EXPECT_TRUE (partial.valid);
    EXPECT_FALSE (partial.bodyComplete());

    const auto extra = HttpRequest::parse (head + "0123456789abcde");
    EXPECT_TRUE (extra.bodyComplete());
    // Bytes past the announced length are left out of the body.
    EXPECT_EQ (extra.body, "0123456789");

    // The body's last byte makes it invalid UTF-8, which makes the whole request invalid.
    EXPECT_FALSE (HttpRequest::parse (head + "012345678\xff").valid);

    // Without the empty line no body is taken at all.
    EXPECT_TRUE (HttpRequest::parse ("POST /api/save HTTP/1.1\r\nContent-Length: 3\r\nabc").body.empty());
}

TEST (HttpRequest, HostAndOriginComeFromTheFirstHeaderOfTheirName)
{
    // Header names match in any case, values are trimmed, the first Host wins over the later one,
    // and "host:x" in the query is not read as a header.
    const auto request = HttpRequest::parse ("POST /api/save?host:x HTTP/1.1\r\nhOST:  10.0.0.2:48300 \r\n"
                                             "Origin: null\r\nHost: evil.example\r\n\r\n");
    EXPECT_EQ (request.host, "10.0.0.2:48300");
    EXPECT_EQ (request.origin, "null");

    const auto bare = HttpRequest::parse ("GET / HTTP/1.0\r\n\r\n");
    EXPECT_FALSE (bare.host.has_value());
    EXPECT_FALSE (bare.origin.has_value());
}

TEST (HttpRequest, OnlyAddressesAndLocalhostAreHostsOfThisServer)
{
    // Accepted hosts are four decimal octets of at most 255, localhost in any case, or IPv6 in
    // brackets, each with an optional port of 0 to 65535. A colon with no port, 65536, hex octets
    // and names are refused.
    const std::pair<const char*, bool> cases[] = {
        { "192.168.1.20:48300", true },
        { "127.0.0.1", true },
        { "10.0.0.2:1", true },
        { "localhost:48300", true },
        { "LocalHost", true },
        { "[::1]:48300", true },
        { "[fe80::1]", true },
        { "0.0.0.0:65535", true },
        { "", false },
        { "evil.example", false },             // a name rebound to this machine's address
        { "evil.example:48300", false },
        { "localhost.evil.example", false },
        { "127.0.0.1.evil.example", false },
        { "192.168.1.20.nip.io:48300", false },
        { "256.1.1.1", false },
        { "1.2.3", false },
        { "1.2.3.4.5", false },
        { "1.2.3.4:", false },
        { "1.2.3.4:65536", false },
        { "1.2.3.4:80x", false },
        { "1..3.4", false },
        { "0x7f.0.0.1", false },
        { "::1", false },                      // IPv6 only in brackets
        { "[::1", false },
        { "[evil.example]", false },
        { "[]:80", false },
    };
    for (const auto& [host, ok] : cases)
        EXPECT_EQ (vrex::remote::isAddressHost (host), ok) << host;

    using namespace std::string_view_literals;
    // The sv literal keeps the NUL and the bytes after it, so the check sees the whole string, not
    // just the part before the NUL.
    EXPECT_FALSE (vrex::remote::isAddressHost ("[80::1\0junk]:48300"sv)) << "a NUL inside the brackets";
}

TEST (HttpRequest, AnOriginIsThisServersOnlyWithPlainHttpAndTheSameHost)
{
    // Scheme and host compare without case, only http is accepted, and host and port must equal
    // the Host value exactly, so an origin without ":48300" does not match one with it.
    const std::tuple<const char*, const char*, bool> cases[] = {
        { "http://192.168.1.20:48300", "192.168.1.20:48300", true },
        { "HTTP://LOCALHOST:48300", "localhost:48300", true },
        { "http://evil.example", "192.168.1.20:48300", false },
        { "http://192.168.1.20:48301", "192.168.1.20:48300", false },
        { "http://192.168.1.20", "192.168.1.20:48300", false },
        { "https://192.168.1.20:48300", "192.168.1.20:48300", false },
        { "null", "192.168.1.20:48300", false },
        { "http://", "", false },
        { "http://192.168.1.20:48300", "", false },
    };
    for (const auto& [origin, host, same] : cases)
        EXPECT_EQ (vrex::remote::isSameOrigin (origin, host), same) << origin << " at " << host;
}

TEST (HttpRequest, ReadingGoesOnUntilTheHeadAndAnAnnouncedBodyHaveCome)
{
    // Reading stops once the head passes kMaxHead, once the announced body has come, or once the
    // length is over kMaxBody. It also stops at the end of the head of a POST without
    // Content-Length. A GET announcing a body stops there too.
    const std::pair<std::string, bool> cases[] = {
        { "GET /api/sta", true },
        { "GET / HTTP/1.1\r\n\r\n", false },
        { "GET / HTTP/1.1\r\nX: " + std::string (HttpRequest::kMaxHead, 'x'), false },   // past the head limit
        { "POST /api/save HTTP/1.1\r\nContent-Length: 10\r\n\r\n12345", true },
        { "POST /api/save HTTP/1.1\r\nContent-Length: 10\r\n\r\n0123456789", false },
        { "POST /api/save HTTP/1.1\r\nContent-Length: 32769\r\n\r\n12345", false },  // refused anyway
        { "POST /api/save HTTP/1.1\r\n\r\n", false },
        { "GET / HTTP/1.1\r\nContent-Length: 10\r\n\r\n", false },
    };
    for (const auto& [bytes, more] : cases)
        EXPECT_EQ (HttpRequest::parse (bytes).wantsMore (bytes.size()), more) << bytes.substr (0, 60);
}

TEST (HttpRequest, UrlDecoding)
{
    // Escapes that are not % plus two hex digits are kept as they are. In "%%41", the first % is
    // kept and %41 decodes to "A". %00 yields a NUL byte.
    const std::pair<const char*, std::string> cases[] = {
        { "a+b", "a b" },
        { "%41%62", "Ab" },
        { "%e2%82%AC", "\xe2\x82\xac" },
        { "%4", "%4" },
        { "100%", "100%" },
        { "%zz1", "%zz1" },
        { "%%41", "%A" },
        { "%00", std::string (1, '\0') },
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ (vrex::remote::urlDecode (in), out) << in;
}

TEST (HttpRequest, Utf8Check)
{
    const std::pair<std::string, bool> cases[] = {
        { "plain", true },
        { "\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb9", true },
        { "\xc0\xaf", false },              // overlong "/"
        { "\xe0\x80\xaf", false },          // overlong, three bytes
        { "\xed\xa0\x80", false },          // surrogate
        { "\xf4\x90\x80\x80", false },      // above U+10FFFF
        { "\xe2\x82", false },              // cut short
        { "\x80", false },                  // stray continuation
        { "\xff", false },
    };
    // PrintToString shows the raw bytes escaped in the failure message.
    for (const auto& [bytes, ok] : cases)
        EXPECT_EQ (vrex::remote::isUtf8 (bytes), ok) << testing::PrintToString (bytes);
}

TEST (HttpRequest, NumberValues)
{
    // numberValue reads the longest leading number, skipping leading spaces and ignoring trailing
    // text. It gives 0 when there is no number, accepts nan and inf, and lets 1e999 overflow to
    // infinity.
    EXPECT_EQ (vrex::remote::numberValue ("0.5000"), 0.5);
    EXPECT_EQ (vrex::remote::numberValue ("  -1"), -1.0);
    EXPECT_EQ (vrex::remote::numberValue ("1.7e0x"), 1.7);
    EXPECT_EQ (vrex::remote::numberValue (""), 0.0);
    EXPECT_EQ (vrex::remote::numberValue ("abc"), 0.0);
    EXPECT_TRUE (std::isnan (vrex::remote::numberValue ("nan")));
    EXPECT_TRUE (std::isinf (vrex::remote::numberValue ("-inf")));
    EXPECT_FALSE (std::isfinite (vrex::remote::numberValue ("1e999")));
}

} // namespace
