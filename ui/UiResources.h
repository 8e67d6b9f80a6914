#pragma once

namespace kv_ui
{

/** What all open editors share: every editor holds one through a
    juce::SharedResourcePointer, so exactly one exists while any editor does.
    Its destructor, run as the last editor closes, frees the shared face
    resources; a later editor makes them again on first use. */
class UiResources
{
public:
    UiResources() = default;
    ~UiResources();
};

} // namespace kv_ui
