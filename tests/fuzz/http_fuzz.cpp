// Fuzz target for the phone remote's request parser: any bytes, as a client
// on the network may send them. Aborts when a result breaks what the server
// relies on: a path that begins with "/" and never climbs with "..", query
// text and a complete body that are UTF-8, a body within its announced
// length and a length within its bounds, and no Host accepted as this
// machine's that carries a path, a user or a blank.
#include "HttpRequest.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using vrex::remote::HttpRequest;

namespace {

void require (bool ok)
{
    if (! ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const std::string_view bytes (reinterpret_cast<const char*> (data), size);
    const auto request = HttpRequest::parse (bytes);

    require (request.contentLength >= 0 && request.contentLength <= HttpRequest::kMaxBody + 1);
    require ((long) request.body.size() <= request.contentLength && request.body.size() <= size);
    if (request.valid)
    {
        require (! request.path.empty() && request.path.front() == '/');
        require (request.path.find ("..") == std::string::npos);
        for (const auto& [key, value] : request.query)
            require (vrex::remote::isUtf8 (key) && vrex::remote::isUtf8 (value));
        if (request.bodyComplete())
            require (vrex::remote::isUtf8 (request.body));
    }

    request.wantsMore (size);
    if (request.host && vrex::remote::isAddressHost (*request.host))
        require (request.host->find_first_of ("/?#@ \r\n") == std::string::npos);
    if (request.origin && request.host)
        vrex::remote::isSameOrigin (*request.origin, *request.host);

    require (vrex::remote::urlDecode (bytes).size() <= size);
    vrex::remote::numberValue (bytes);
    return 0;
}
