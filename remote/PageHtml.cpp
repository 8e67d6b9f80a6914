/*
 * Copies the embedded page bytes into a new std::string on every call.
 */
#include "PageHtml.h"

#include "BinaryData.h"

namespace vrex::remote
{
std::string pageHtml()
{
    return { BinaryData::remote_html, (size_t) BinaryData::remote_htmlSize };
}
} // namespace vrex::remote
