// The panel's patch handling: the program menu, storing the current sound
// under a typed name, and importing JD-990 SysEx files by button or by drop.
// Outcomes show as short messages on the LCD; the panel never opens a dialog.
#include "Panel.h"

#include "Fonts.h"
#include "KvProcessor.h"
#include "PatchNumber.h"

namespace kv_ui
{

namespace
{
constexpr int maxNameLength = 16;

bool isSyxPath (const juce::String& path)
{
    return path.endsWithIgnoreCase (".syx");
}

// The WRITE name entry. While it is open the panel waits for the name: a
// press anywhere else first cancels it, as Escape does, and then acts as
// usual, so the LCD never shows the entry over a panel that moved on.
class NameEntry : public juce::TextEditor
{
public:
    std::function<void()> onPressElsewhere;

private:
    void inputAttemptWhenModal() override
    {
        if (onPressElsewhere)
            onPressElsewhere();
    }
};

// The categories of the factory patches in program order, each once.
juce::StringArray factoryCategories()
{
    juce::StringArray categories;
    for (const auto& preset : KV_PRESETS)
        categories.addIfNotAlreadyThere (preset.category);
    return categories;
}
} // namespace

juce::PopupMenu Panel::patchMenu()
{
    const int current = proc.getCurrentProgram();
    const auto item = [&] (int program)
    {
        juce::PopupMenu::Item entry (patchNumber (proc, program) + "  " + proc.getProgramName (program));
        entry.itemID = program + 1;
        entry.isTicked = program == current;
        return entry;
    };

    juce::PopupMenu menu;
    for (const auto& category : factoryCategories())
    {
        juce::PopupMenu programs;
        for (int i = 0; i < KV_NPRESETS; ++i)
            if (category == KV_PRESETS[i].category)
                programs.addItem (item (i));
        menu.addSubMenu (category, programs);
    }

    if (! proc.userPatches.empty())
    {
        juce::PopupMenu user;
        for (int j = 0; j < (int) proc.userPatches.size(); ++j)
            user.addItem (item (KV_NPRESETS + j));
        menu.addSubMenu ("USER", user);
    }
    return menu;
}

std::function<void (int)> Panel::patchChosen()
{
    // A menu may be answered after its editor has closed: then nothing happens.
    return [panel = juce::Component::SafePointer<Panel> (this)] (int result)
    {
        if (panel == nullptr || result == 0)
            return;
        panel->proc.setCurrentProgram (result - 1);
        panel->repaintLcd();
    };
}

void Panel::choosePatch()
{
    patchMenu().showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&lcd), patchChosen());
}

void Panel::startWrite()
{
    if (nameEditor == nullptr)
    {
        auto created = std::make_unique<NameEntry>();
        created->onPressElsewhere = [this] { closeNameEntry(); };
        nameEditor = std::move (created);
        auto& entry = *nameEditor;
        entry.setFont (juce::Font (Fonts::get().mono).withHeight (34.0f));
        entry.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000u));
        entry.setColour (juce::TextEditor::outlineColourId, juce::Colour (0x00000000u));
        entry.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0x601a2410u));
        entry.setColour (juce::TextEditor::textColourId, juce::Colour (0xe0141c08u));
        entry.setColour (juce::CaretComponent::caretColourId, juce::Colour (0xff141c08u));
        entry.setInputRestrictions (maxNameLength);
        entry.setJustification (juce::Justification::centredLeft);
        entry.onReturnKey = [this] { writeEnteredName(); };
        entry.onEscapeKey = [this] { closeNameEntry(); };
        // Reported a moment later: by then a second WRITE may have opened it again.
        entry.onFocusLost = [this] {
            if (! nameEditor->hasKeyboardFocus (true))
                closeNameEntry();
        };
        addChildComponent (entry);
    }

    const auto screen = lcd.getBounds();
    nameEditor->setBounds (screen.getX() + 18, screen.getY() + 46, screen.getWidth() - 36, 64);

    const auto name = proc.getProgramName (proc.getCurrentProgram());
    nameEditor->setText (name == "INIT" ? juce::String() : name, false);
    nameEditor->enterModalState (true);
    nameEditor->selectAll();
    repaintLcd();
}

bool Panel::naming() const
{
    return nameEditor != nullptr && nameEditor->isVisible();
}

void Panel::closeNameEntry()
{
    nameEditor->exitModalState (0);
    nameEditor->setVisible (false);
    repaintLcd();
}

void Panel::writeEnteredName()
{
    const auto name = nameEditor->getText();
    closeNameEntry();
    const bool written = proc.writePatch (name) >= 0;
    menu.showMessage (written ? "WRITTEN: " + name.trim().toUpperCase() : "NOT WRITTEN");
}

void Panel::chooseSyx()
{
    chooser = std::make_unique<juce::FileChooser> ("Import JD-990 patches (SysEx)",
                                                   juce::File::getSpecialLocation (juce::File::userDocumentsDirectory),
                                                   "*.syx;*.SYX;*.mid;*.bin");
    // The chooser is the panel's, so its callback never outlives the panel.
    chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                          [this] (const juce::FileChooser& chosen)
                          {
                              const auto file = chosen.getResult();
                              if (file.existsAsFile())
                                  importSyx (file);
                          });
}

void Panel::importSyx (const juce::File& file)
{
    const int count = proc.importSyx (file);
    if (count < 1)
    {
        menu.showMessage ("NO JD-990 PATCH");
        return;
    }
    // After the message the play screen shows the imported program.
    menu.mode = LcdMenu::PLAY;
    menu.lastParam = -1;
    menu.showMessage ("IMPORTED " + juce::String (count) + (count == 1 ? " PATCH" : " PATCHES"));
}

bool Panel::isInterestedInFileDrag (const juce::StringArray& files)
{
    if (std::any_of (files.begin(), files.end(), isSyxPath))
        return true;

    // The window asks only when the drag enters another component, and it
    // forgets the component under a refused drop only when a target took
    // it: the next drag at the same spot would never be asked about. Leaving
    // the window's drag state as a drag's exit does makes it ask again.
    juce::MessageManager::callAsync ([panel = juce::Component::SafePointer<Panel> (this), files]
    {
        if (panel != nullptr)
            if (auto* peer = panel->getPeer())
                peer->handleDragExit ({ files, {}, { -1, -1 } });
    });
    return false;
}

void Panel::filesDropped (const juce::StringArray& files, int, int)
{
    const auto syx = std::find_if (files.begin(), files.end(), isSyxPath);
    if (syx != files.end())
        importSyx (juce::File (*syx));
}

} // namespace kv_ui
