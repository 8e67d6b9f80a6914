// The patch menu that a tap on the play screen's patch zone opens: one
// sub-menu per factory category, then the user patches.
#include "Panel.h"

#include "KvProcessor.h"
#include "PatchNumber.h"

namespace kv_ui
{

void Panel::choosePatch()
{
    const int current = proc.getCurrentProgram();
    auto item = [this, current] (juce::PopupMenu& menu, int program, const juce::String& name) {
        menu.addItem (program + 1, patchNumber (proc, program) + "  " + name, true, program == current);
    };

    juce::PopupMenu menu;
    juce::StringArray categories;
    for (const auto& preset : KV_PRESETS)
        categories.addIfNotAlreadyThere (preset.category);
    for (const auto& category : categories)
    {
        juce::PopupMenu sub;
        for (int i = 0; i < KV_NPRESETS; ++i)
            if (category == KV_PRESETS[i].category)
                item (sub, i, KV_PRESETS[i].name);
        menu.addSubMenu (category, sub);
    }
    if (! proc.userPatches.empty())
    {
        juce::PopupMenu user;
        for (size_t j = 0; j < proc.userPatches.size(); ++j)
            item (user, KV_NPRESETS + (int) j, proc.userPatches[j].name);
        menu.addSubMenu ("USER", user);
    }

    // The menu may answer after the editor has closed: then nothing happens.
    juce::Component::SafePointer<Panel> alive (this);
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&lcd), [alive] (int result) {
        if (alive == nullptr || result == 0)
            return;
        alive->proc.setCurrentProgram (result - 1);
        alive->lcd.repaint();
    });
}

} // namespace kv_ui
