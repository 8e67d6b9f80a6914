#pragma once

#include <string>

namespace vrex::remote
{
/** The phone's web page: one self-contained document (markup, style and
    script) compiled in from resources/remote.html, served at "/". */
std::string pageHtml();
} // namespace vrex::remote
