#include "UiResources.h"

#include "Fonts.h"

namespace kv_ui
{

UiResources::~UiResources()
{
    // Every resource that the open editors share is freed here.
    Fonts::release();
}

} // namespace kv_ui
