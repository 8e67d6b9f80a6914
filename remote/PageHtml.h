#pragma once

#include <string>

namespace vrex::remote
{
/** The phone's web page: one self-contained document (markup, style and
    script) put together from remote/page/ and compiled in by the build,
    served at "/". */
std::string pageHtml();
} // namespace vrex::remote
