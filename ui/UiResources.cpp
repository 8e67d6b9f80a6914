#include "UiResources.h"

#include "FaceCoats.h"
#include "Fonts.h"
#include "art/Caps.h"

namespace kv_ui
{

UiResources::~UiResources()
{
    // Every resource that the open editors share is freed here.
    Fonts::release();
    kv_art::cache().clear();
    FaceCoats::release();
}

} // namespace kv_ui
