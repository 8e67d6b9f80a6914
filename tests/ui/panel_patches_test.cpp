// The panel's program menu, the name entry of WRITE and the SysEx import by
// file drop: what each shows on the LCD and what it leaves in the user folder.
#include "FileSizeLimit.h"
#include "KvProcessor.h"
#include "Panel.h"
#include "PatchNumber.h"
#include "TempHome.h"
#include "kit_test_support.h"
#include "syx_frames.h"

namespace
{
// Where the menu picture goes: the front panel tests' artefacts folder.
juce::File artefact (const juce::String& name)
{
    // The folder comes from the UI_ARTEFACT_DIR macro and is made if missing, so the picture can
    // be written on a first run too.
    const juce::File dir (UI_ARTEFACT_DIR);
    dir.createDirectory();
    return dir.getChildFile (name);
}

// One entry of a menu as the test reads it back.
struct Entry
{
    juce::String text;
    int id;
    bool ticked;
};

// The iterator walks only the top level of the menu it is given; sub-menus are read by calling
// this again on each.
std::vector<Entry> entriesOf (const juce::PopupMenu& menu)
{
    std::vector<Entry> entries;
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        entries.push_back ({ it.getItem().text, it.getItem().itemID, it.getItem().isTicked });
    return entries;
}

// The top entries of the patch menu must be exactly these, in this order, while no user patch
// exists.
const juce::StringArray factoryCategories { "INIT", "PAD", "KEY", "BASS", "LEAD", "BELL",
                                            "CHOIR", "BRASS", "FX", "SPLIT", "SEQ" };
} // namespace

class PanelPatches : public TempHome
{
protected:
    // The temporary home is set up before the processor and the panel are made, so both work
    // within it.
    void SetUp() override
    {
        TempHome::SetUp();
        proc = std::make_unique<KvProcessor>();
        panel = std::make_unique<kv_ui::Panel> (*proc);
    }

    // A panel shown on screen is taken off the desktop first; the panel is destroyed before the
    // processor it was built on, and the temporary home goes last.
    void TearDown() override
    {
        if (panel != nullptr)
            panel->removeFromDesktop();
        panel.reset();
        proc.reset();
        TempHome::TearDown();
    }

    // The sub-menus of the patch menu by title.
    std::map<juce::String, std::vector<Entry>> subMenus()
    {
        // Fills titles with each top entry's text as it goes, and fails on any top entry that is
        // not a sub-menu.
        std::map<juce::String, std::vector<Entry>> subs;
        titles.clear();
        const auto menu = panel->patchMenu();
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            titles.add (it.getItem().text);
            EXPECT_NE (it.getItem().subMenu, nullptr) << "a top entry that is no sub-menu: " << it.getItem().text;
            if (it.getItem().subMenu != nullptr)
                subs[it.getItem().text] = entriesOf (*it.getItem().subMenu);
        }
        return subs;
    }

    // Types text into the focused entry as key presses through the window.
    void type (const juce::String& text)
    {
        // Each character becomes a key press with no key code, only its text character, sent
        // through the panel's window.
        for (auto c : text)
            kit_test::pressKey (*panel, juce::KeyPress (0, {}, c));
    }

    void pressKey (int code)
    {
        kit_test::pressKey (*panel, juce::KeyPress (code));
    }

    juce::TextEditor& entry() const { return *panel->nameEditor; }
    // A null editor and a hidden one both count as closed.
    bool entryOpen() const { return panel->nameEditor != nullptr && panel->nameEditor->isVisible(); }

    // The entry answers Return, Escape and a loss of focus a moment later.
    bool entryCloses() const
    {
        // Runs the message loop until the entry is closed, returning false if it is still open
        // after 5000 ms.
        return kit_test::pumpUntil ([this] { return ! entryOpen(); }, 5000);
    }

    juce::File syxFile (const juce::String& name, const syxfix::Bytes& bytes) const
    {
        // Writes the bytes into the temporary home and fails the test if that write fails; the
        // file is returned either way.
        auto file = home.getChildFile (name);
        EXPECT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
        return file;
    }

    // A dump of the first `count` internal patches, named "PATCH I-11" and so on.
    juce::File bank (const juce::String& name, int count) const
    {
        // Each patch k goes into one file, in order, under the slot of the k-th internal bank
        // label and named "PATCH " plus that label.
        syxfix::Bytes data;
        const auto labels = syxfix::bankLabels ('I');
        for (int k = 0; k < count; ++k)
            syxfix::append (data, syxfix::perBlock (syxfix::slotBase (labels[(size_t) k]),
                                                    syxfix::patchBytes ("PATCH " + labels[(size_t) k], k)));
        return syxFile (name, data);
    }

    std::unique_ptr<KvProcessor> proc;
    std::unique_ptr<kv_ui::Panel> panel;
    juce::StringArray titles;
};

// ---- the patch menu

TEST_F (PanelPatches, TheMenuHoldsEveryFactoryProgramUnderItsCategoryAndTicksTheCurrentOne)
{
    // Program 7 is made current, so the one entry with id 8 must be ticked and no other.
    proc->setCurrentProgram (7);
    auto subs = subMenus();
    EXPECT_EQ (titles, factoryCategories) << "11 categories in program order, no USER without user patches";

    std::vector<int> seen;
    for (const auto& [category, entries] : subs)
        for (const auto& e : entries)
        {
            // Menu ids are program index + 1, leaving 0 for a dismissed popup menu.
            const int program = e.id - 1;
            ASSERT_TRUE (juce::isPositiveAndBelow (program, KV_NPRESETS)) << e.text;
            EXPECT_EQ (category, KV_PRESETS[program].category) << e.text;
            EXPECT_EQ (e.text, patchNumber (*proc, program) + "  " + KV_PRESETS[program].name);
            EXPECT_EQ (e.ticked, program == 7) << e.text;
            seen.push_back (program);
        }
    // Sorted, the programs seen must run 0, 1, … KV_NPRESETS − 1, which rules out both a gap and a
    // duplicate.
    std::sort (seen.begin(), seen.end());
    ASSERT_EQ (seen.size(), (size_t) KV_NPRESETS) << "every factory program exactly once";
    for (int i = 0; i < KV_NPRESETS; ++i)
        EXPECT_EQ (seen[(size_t) i], i);

    // Within a category the programs keep their order.
    for (const auto& [category, entries] : subs)
        EXPECT_TRUE (std::is_sorted (entries.begin(), entries.end(),
                                     [] (const Entry& a, const Entry& b) { return a.id < b.id; }))
            << category;
}

TEST_F (PanelPatches, UserProgramsFollowInTheirOwnSubMenu)
{
    // Written as zeta, alpha, mid; the names come back upper-cased and listed by name, so ALPHA,
    // MID and ZETA take U-01 to U-03 with ids 61 to 63.
    for (auto name : { "zeta", "alpha", "mid" })
        ASSERT_GE (proc->writePatch (name), KV_NPRESETS);
    // The last one written, MID, is the current program: U-02.
    auto subs = subMenus();
    // USER comes after the 11 factory categories.
    ASSERT_EQ (titles.size(), factoryCategories.size() + 1);
    EXPECT_EQ (titles[titles.size() - 1], "USER");

    const auto& user = subs["USER"];
    ASSERT_EQ (user.size(), 3u);
    const Entry expected[] { { "U-01  ALPHA", 61, false }, { "U-02  MID", 62, true }, { "U-03  ZETA", 63, false } };
    for (size_t k = 0; k < 3; ++k)
    {
        EXPECT_EQ (user[k].text, expected[k].text);
        EXPECT_EQ (user[k].id, expected[k].id) << expected[k].text;
        EXPECT_EQ (user[k].ticked, expected[k].ticked) << expected[k].text;
    }
    // With a user program current, no factory entry may be ticked.
    for (const auto& [category, entries] : subs)
        if (category != "USER")
            for (const auto& e : entries)
                EXPECT_FALSE (e.ticked) << e.text << " is ticked while a user program is current";
}

TEST_F (PanelPatches, AnAnswerLoadsItsProgramAndADismissedMenuChangesNothing)
{
    constexpr int cutoff = 24;
    // Each case: the program current before, the menu's answer (program + 1, or 0 for a dismissed
    // menu), the program expected after, and whether the stored values came back. Cutoff is set to
    // 0.123 before each answer, so a reload shows as a different value; choosing the current
    // program again still reloads it.
    struct Case { const char* what; int program; int answer; int expectedProgram; bool reloaded; };
    const Case cases[] {
        { "dismissed", 3, 0, 3, false },
        { "another program", 3, 11, 10, true },
        { "the current program again", 3, 4, 3, true },
        { "a user program", 0, 61, 60, true },
    };
    // This user program is the one answer 61 picks as program 60 in the last case.
    ASSERT_GE (proc->writePatch ("USER ONE"), KV_NPRESETS);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        proc->setCurrentProgram (c.program);
        proc->setValue (cutoff, 0.123f);
        panel->patchChosen() (c.answer);
        EXPECT_EQ (proc->getCurrentProgram(), c.expectedProgram);
        if (c.reloaded)
            EXPECT_NE (proc->value (cutoff), 0.123f) << "the stored value is back";
        else
            EXPECT_FLOAT_EQ (proc->value (cutoff), 0.123f);
    }
}

TEST_F (PanelPatches, AnAnswerAfterThePanelClosedIsIgnored)
{
    proc->setCurrentProgram (3);
    // The answer callback is taken while the panel lives and called after it is destroyed; the
    // current program must stay 3.
    const auto answer = panel->patchChosen();
    panel.reset();
    answer (11);
    EXPECT_EQ (proc->getCurrentProgram(), 3);
}

TEST_F (PanelPatches, TheMenuOpensOverTheLcdAndKeysPickAProgram)
{
    kit_test::showOnScreen (*panel);
    auto& desktop = juce::Desktop::getInstance();
    const int windowsBefore = desktop.getNumComponents();
    proc->setCurrentProgram (4);
    // The pointer stays clear of the menu, so only the keys choose.
    juce::Desktop::setMousePosition ({ 0, 0 });

    panel->choosePatch();
    // The menu opens on a later message, so the loop is pumped until a new desktop window appears,
    // and the newest desktop component is taken as the menu.
    ASSERT_TRUE (kit_test::pumpUntil ([&] { return desktop.getNumComponents() > windowsBefore; }, 5000))
        << "expected the menu's window";
    auto* menu = desktop.getComponent (desktop.getNumComponents() - 1);

    // Down, Down: the second category (PAD); Right opens it on its first program.
    for (auto key : { juce::KeyPress::downKey, juce::KeyPress::downKey, juce::KeyPress::rightKey })
        kit_test::pressKey (*menu, juce::KeyPress (key));
    // The PAD sub-menu is another new window, again the newest on the desktop.
    ASSERT_TRUE (kit_test::pumpUntil ([&] { return desktop.getNumComponents() > windowsBefore + 1; }, 5000))
        << "expected the PAD sub-menu";
    auto* padMenu = desktop.getComponent (desktop.getNumComponents() - 1);
    // One Down moves to PAD's second program; the pump lets the menu repaint before the picture.
    kit_test::pressKey (*padMenu, juce::KeyPress (juce::KeyPress::downKey));
    kit_test::pump (300);

    // The picture: the LCD's corner of the panel with the menus over it.
    const auto lcdOnScreen = panel->lcd.getScreenBounds();
    // The area, in screen coordinates, covers the LCD and both menu windows with a 20-unit margin;
    // each window's snapshot is drawn at its offset from the area's corner.
    auto area = lcdOnScreen.getUnion (menu->getScreenBounds()).getUnion (padMenu->getScreenBounds()).expanded (20);
    juce::Image shot (juce::Image::RGB, area.getWidth(), area.getHeight(), true);
    {
        juce::Graphics g (shot);
        for (auto* window : { static_cast<juce::Component*> (panel.get()), menu, padMenu })
        {
            const auto bounds = window->getScreenBounds();
            g.drawImageAt (window->createComponentSnapshot (window->getLocalBounds()),
                           bounds.getX() - area.getX(), bounds.getY() - area.getY());
        }
    }
    const auto file = artefact ("patch_menu.png");
    // A FileOutputStream on an existing file appends, so the old picture is deleted first.
    file.deleteFile();
    {
        juce::FileOutputStream out (file);
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (shot, out));
    }

    EXPECT_TRUE (menu->getScreenBounds().intersects (lcdOnScreen.expanded (40)))
        << "the menu opens at the LCD";

    // Return picks the second PAD program.
    int secondPad = -1;
    // Finds the second PAD program in program order, which is also the order within a category of
    // the menu.
    for (int i = 0, seen = 0; i < KV_NPRESETS && secondPad < 0; ++i)
        if (juce::String (KV_PRESETS[i].category) == "PAD" && ++seen == 2)
            secondPad = i;
    kit_test::pressKey (*padMenu, juce::KeyPress (juce::KeyPress::returnKey));
    // Return loads the chosen program on a later message, so the test waits for it up to 5
    // seconds.
    EXPECT_TRUE (kit_test::pumpUntil ([&] { return proc->getCurrentProgram() == secondPad; }, 5000))
        << "expected program " << secondPad << ", the current one is " << proc->getCurrentProgram();
}

// ---- the name entry of WRITE

TEST_F (PanelPatches, TheNameEntryCoversTheLcdMiddleAndStartsWithTheProgramName)
{
    kit_test::showOnScreen (*panel);
    struct Case { int program; juce::String text; };
    // Program 0, INIT, offers an empty name, the others their factory name; the whole name is
    // selected, so the first key typed replaces it.
    const Case cases[] { { 0, "" }, { 5, KV_PRESETS[5].name }, { 37, KV_PRESETS[37].name } };
    ASSERT_EQ (juce::String (KV_PRESETS[0].name), "INIT");
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.program);
        proc->setCurrentProgram (c.program);
        panel->startWrite();
        ASSERT_TRUE (entryOpen());
        // The entry's bounds in panel units, over the middle of the LCD.
        EXPECT_EQ (entry().getBounds(), juce::Rectangle<int> (416, 112, 648, 64));
        EXPECT_EQ (entry().getText(), c.text);
        EXPECT_EQ (entry().getHighlightedRegion(), juce::Range<int> (0, c.text.length())) << "all selected";
        EXPECT_TRUE (entry().hasKeyboardFocus (true));
        pressKey (juce::KeyPress::escapeKey);
        ASSERT_TRUE (entryCloses());
    }
}

TEST_F (PanelPatches, TypingReplacesTheNameAndStopsAtSixteenCharacters)
{
    kit_test::showOnScreen (*panel);
    proc->setCurrentProgram (5);
    panel->startWrite();
    // Seventeen characters are typed; the entry keeps the first 16.
    type ("abcdefghijklmnopq");
    EXPECT_EQ (entry().getText(), "abcdefghijklmnop") << "the 17th character is refused";
}

TEST_F (PanelPatches, EscapeOrLosingTheFocusClosesTheEntryWithoutWriting)
{
    // A second focusable child gives the focus somewhere to go when it is taken from the entry.
    juce::Component elsewhere;
    elsewhere.setWantsKeyboardFocus (true);
    panel->addAndMakeVisible (elsewhere);
    elsewhere.setBounds (0, 0, 10, 10);
    kit_test::showOnScreen (*panel);
    struct Case { const char* what; std::function<void()> close; };
    const Case cases[] {
        { "Escape", [this] { pressKey (juce::KeyPress::escapeKey); } },
        { "focus taken elsewhere", [&elsewhere] { elsewhere.grabKeyboardFocus(); } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        panel->startWrite();
        type ("nope");
        c.close();
        EXPECT_TRUE (entryCloses());
        // A cancelled entry leaves no LCD message, no patch folder and program 0 current.
        EXPECT_TRUE (panel->menu.message.isEmpty()) << panel->menu.message;
        EXPECT_FALSE (patches().exists());
        EXPECT_EQ (proc->getCurrentProgram(), 0);
    }
    panel->removeChildComponent (&elsewhere);
}

TEST_F (PanelPatches, AClickElsewhereCancelsTheEntryFirstAndThenActs)
{
    kit_test::showOnScreen (*panel);
    // The WRITE button's point on the panel; clicking it opens the entry with the current
    // program's name.
    const juce::Point<float> writeButton { 1000, 332 };
    struct Case
    {
        const char* what;
        juce::Point<float> at;
        bool staysOpen;
        std::function<void()> check;
    };
    // A click outside the entry closes it and still acts (SEL B selects tone B), a click on the
    // entry keeps it open, and WRITE again keeps it open but offers program 5's name anew,
    // replacing the typed "nope".
    const Case cases[] {
        { "SEL B", { 1270, 136 }, false, [this] { EXPECT_EQ (panel->tone(), 1) << "SEL B selected tone B"; } },
        { "the panel's face", { 700, 30 }, false, [] {} },
        { "the LCD's title row", { 740, 80 }, false, [] {} },
        { "the entry itself", { 740, 144 }, true, [] {} },
        { "WRITE again", writeButton, true,
          [this] { EXPECT_EQ (entry().getText(), KV_PRESETS[5].name) << "the name offered anew"; } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        proc->setCurrentProgram (5);
        // Each case opens the entry by a real click through the window.
        kit_test::click (*panel, writeButton);
        ASSERT_TRUE (entryOpen());
        type ("nope");
        kit_test::click (*panel, c.at);
        kit_test::pump (200); // a loss of focus is answered a moment later
        EXPECT_EQ (entryOpen(), c.staysOpen);
        c.check();
        EXPECT_TRUE (panel->menu.message.isEmpty()) << panel->menu.message;
        EXPECT_FALSE (patches().exists());
        // Escape closes whatever is still open, and any menu the click opened is dismissed, so
        // each case starts alike.
        pressKey (juce::KeyPress::escapeKey);
        ASSERT_TRUE (entryCloses());
        juce::PopupMenu::dismissAllActiveMenus();
    }
}

TEST_F (PanelPatches, ReturnWritesTheEnteredNameAndSelectsIt)
{
    kit_test::showOnScreen (*panel);
    panel->startWrite();
    type (" my pad ");
    // Taken before Return, so the message time must be no earlier.
    const auto before = juce::Time::getMillisecondCounter();
    pressKey (juce::KeyPress::returnKey);

    EXPECT_TRUE (entryCloses());
    // The typed " my pad " is trimmed and upper-cased for the message, the file MY PAD.rxd and the
    // program name; the new user program becomes current at index KV_NPRESETS.
    EXPECT_EQ (panel->menu.message, "WRITTEN: MY PAD");
    EXPECT_GE (panel->menu.messageTime, before);
    EXPECT_TRUE (patches().getChildFile ("MY PAD.rxd").existsAsFile());
    EXPECT_EQ (proc->getCurrentProgram(), KV_NPRESETS);
    EXPECT_EQ (proc->getProgramName (KV_NPRESETS), "MY PAD");
}

TEST_F (PanelPatches, AWriteThatFailsSaysNotWrittenAndKeepsEarlierFiles)
{
    kit_test::showOnScreen (*panel);
    struct Case
    {
        const char* what;
        const char* name;
        std::function<void()> prepare;
        std::function<std::unique_ptr<FileSizeLimit>()> during;
        std::function<void()> check;
    };
    // Three failing writes, each of which must show NOT WRITTEN: a name of blanks only, which
    // creates no folder; a patch folder path held by a file, which must keep its text; and a
    // FileSizeLimit of 1000 during a write with program 38 current, after which the earlier
    // KEEP.rxd must still parse and stand alone in the folder.
    const Case cases[] {
        { "blanks only", "    ", [] {}, [] { return nullptr; },
          [this] { EXPECT_FALSE (patches().exists()); } },
        { "the patch folder is a file", "lost",
          [this] { put (patches(), "not a folder"); }, [] { return nullptr; },
          [this] { EXPECT_EQ (patches().loadFileAsString(), "not a folder"); } },
        { "the disk is full", "keep",
          [this] { ASSERT_GE (proc->writePatch ("KEEP"), KV_NPRESETS); proc->setCurrentProgram (38); },
          [] { return std::make_unique<FileSizeLimit> (1000); },
          [this] {
              const auto kept = juce::parseXML (patches().getChildFile ("KEEP.rxd"));
              ASSERT_NE (kept, nullptr) << "the earlier KEEP.rxd is gone";
              EXPECT_EQ (kept->getStringAttribute ("name"), "KEEP");
              EXPECT_EQ (patches().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
          } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        c.prepare();
        panel->startWrite();
        // setText with no change notification fills the name directly instead of by key presses.
        entry().setText (c.name, false);
        {
            // The limit lives only inside this block, so the checks and the clean-up after it run
            // without it.
            const auto limit = c.during();
            pressKey (juce::KeyPress::returnKey);
            EXPECT_TRUE (entryCloses());
        }
        EXPECT_EQ (panel->menu.message, "NOT WRITTEN");
        c.check();
        panel->menu.message.clear();
        // The message is cleared and the user folder removed so the next case starts fresh.
        userDir().deleteRecursively();
    }
}

// ---- SysEx import

TEST_F (PanelPatches, ImportsReportHowManyPatchesCameAndShowThePlayScreen)
{
    struct Case { const char* what; std::function<juce::File()> file; const char* message; bool play; };
    // Each case: the file to import, the LCD message expected, and whether the panel must switch
    // to the play screen; a file holding another maker's message, or no file at all, leaves the
    // mode as it was.
    const Case cases[] {
        { "one patch", [this] { return bank ("one.syx", 1); }, "IMPORTED 1 PATCH", true },
        { "a bank", [this] { return bank ("bank.syx", 64); }, "IMPORTED 64 PATCHES", true },
        { "no JD-990 message", [this] { return syxFile ("other.syx", { 0xF0, 0x43, 0x10, 0xF7 }); },
          "NO JD-990 PATCH", false },
        { "a missing file", [this] { return home.getChildFile ("gone.syx"); }, "NO JD-990 PATCH", false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each case starts in EDIT with lastParam set, so a successful import must switch to PLAY
        // and set lastParam to -1.
        panel->menu.setMode (kv_ui::LcdMenu::EDIT);
        panel->menu.lastParam = 24;
        panel->importSyx (c.file());
        EXPECT_EQ (panel->menu.message, c.message);
        EXPECT_EQ (panel->menu.mode, c.play ? kv_ui::LcdMenu::PLAY : kv_ui::LcdMenu::EDIT);
        if (c.play)
            EXPECT_EQ (panel->menu.lastParam, -1);
    }
    // Of 1 + 64 imported patches the count rises by 64, and the two failed imports add none.
    EXPECT_EQ (proc->getNumPrograms(), KV_NPRESETS + 64) << "the bank's 64 patches (the first one again among them)";
}

// Drags through the window as the window system reports them: a refused
// drop, then a SysEx file dropped at the very same spot.
TEST_F (PanelPatches, ADropAtTheSpotOfARefusedOneIsImported)
{
    kit_test::showOnScreen (*panel);
    // Drags are fed to the window's peer as the window system reports them: a move, then the drop,
    // each followed by a short pump.
    auto& peer = *panel->getPeer();
    const auto dump = bank ("DUMP.SYX", 1);
    const auto mid = home.getChildFile ("dump.mid");
    mid.replaceWithText ("MThd");
    const auto drop = [&] (const juce::File& file, juce::Point<int> at)
    {
        const juce::ComponentPeer::DragInfo info { { file.getFullPathName() }, {}, at };
        peer.handleDragMove (info);
        kit_test::pump (50);
        peer.handleDragDrop (info);
        kit_test::pump (50);
    };

    struct Case { const char* what; juce::Point<int> at; };
    const Case cases[] { { "over a fader", { 1424, 600 } }, { "over the LCD", { 740, 116 } },
                         { "over the face", { 700, 30 } } };
    // Each point is tried first with a file the panel refuses, then with the SysEx dump, which
    // must still be imported there.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        drop (mid, c.at);
        EXPECT_TRUE (panel->menu.message.isEmpty()) << "the MIDI file is refused, yet came: " << panel->menu.message;
        drop (dump, c.at);
        EXPECT_TRUE (kit_test::pumpUntil ([this] { return panel->menu.message == "IMPORTED 1 PATCH"; }, 5000))
            << "the SysEx file dropped at the same spot: message \"" << panel->menu.message << "\"";
        panel->menu.message.clear();
    }
}

TEST_F (PanelPatches, OnlyDropsWithASyxFileAreTakenAndTheFirstSyxFileIsImported)
{
    // DUMP.SYX is in capitals and must still count as a SysEx file.
    const auto dump = bank ("DUMP.SYX", 1);
    const auto other = bank ("b.syx", 2);
    const auto text = home.getChildFile ("a.txt");
    text.replaceWithText ("not a dump");
    const auto mid = home.getChildFile ("dump.mid");
    mid.replaceWithText ("MThd");

    struct Case { const char* what; juce::StringArray files; bool taken; const char* message; };
    // A drop is taken only when it holds a .syx file, and only the first such file is imported:
    // with b.syx listed before DUMP.SYX, the two patches of b.syx come in.
    const Case cases[] {
        { "DUMP.SYX", { dump.getFullPathName() }, true, "IMPORTED 1 PATCH" },
        { "dump.mid alone", { mid.getFullPathName() }, false, "" },
        { "a.txt and b.syx", { text.getFullPathName(), other.getFullPathName() }, true, "IMPORTED 2 PATCHES" },
        { "a.txt, b.syx and DUMP.SYX", { text.getFullPathName(), other.getFullPathName(), dump.getFullPathName() },
          true, "IMPORTED 2 PATCHES" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EXPECT_EQ (panel->isInterestedInFileDrag (c.files), c.taken);
        if (c.taken)
            panel->filesDropped (c.files, 10, 10);
        EXPECT_EQ (panel->menu.message, c.message);
        panel->menu.message.clear();
    }
}
