#include "Remote.h"
#include "RemotePanel.h"

namespace vrex::remote
{
void Remote::showPanel (juce::Component& attachTo)
{
    auto panel = std::make_unique<Panel> (*this, alive, accent);
    panel->closeWith (attachTo);
    auto* top = attachTo.getTopLevelComponent();
    const auto pointAt = top->getLocalArea (&attachTo, attachTo.getLocalBounds());
    // Modal; a click outside closes it, and closing deletes the panel.
    juce::CallOutBox::launchAsynchronously (std::move (panel), pointAt, top);
}
} // namespace vrex::remote
