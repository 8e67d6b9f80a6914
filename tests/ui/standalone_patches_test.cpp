// Naming, writing and importing patches on the standalone program, played as a
// musician plays it: real clicks, keys and a real file drop through the X
// server. What counts is left on disk and what the LCD's play screen shows
// afterwards; the short messages themselves are checked by the panel tests
// (they stand for 1.8 s, too short to catch on a busy machine). Screenshots of
// each step are kept in the artefacts folder.
#include "ui_test_support.h"

#include "Lcd.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

const juce::Point<float> writeButton { 1000, 332 }, importButton { 1300, 332 }, patchZone { 740, 116 },
                         emptySpot { 700, 30 };
const juce::String chooserTitle = "Import JD-990 patches (SysEx)";

// A dump of the first `count` internal patches, named "PATCH I-11" onwards.
juce::File writeBank (const juce::File& file, int count)
{
    ui_test::run ({ WRITE_SYX_BANK, file.getFullPathName(), juce::String (count) });
    return file;
}

juce::File patchFolder (const ui_test::Standalone& app)
{
    return app.home.getChildFile ("Documents/KOVA/Patches");
}

int patchFileCount (const ui_test::Standalone& app)
{
    return patchFolder (app).getNumberOfChildFiles (juce::File::findFiles, "*.rxd");
}

bool windowShown (const juce::String& title)
{
    return ! ui_test::windowFrame (title).isEmpty();
}

// The play screen's rows that name the program: its label and its name.
constexpr int programRows = 32;

// True once the program's LCD shows the play screen of `program`, as a panel
// on the same user folder composes it (the rows that name the program);
// screenshots until then, at most 60 s.
::testing::AssertionResult showsProgram (ui_test::Standalone& app, int program, const juce::String& shotName)
{
    const auto previousHome = juce::SystemStats::getEnvironmentVariable ("HOME", {});
    setenv ("HOME", app.home.getFullPathName().toRawUTF8(), 1);
    int wrong = -1;
    {
        KvProcessor proc;
        proc.setCurrentProgram (program);
        kv_ui::Panel panel (proc);
        panel.lcd.refresh();
        app.screenshot (shotName, [&] (const juce::Image& shot) {
            wrong = app.lcdDotsDiffering (shot, panel.lcd, 0, programRows);
            return wrong == 0;
        });
    }
    setenv ("HOME", previousHome.toRawUTF8(), 1);
    if (wrong == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the LCD never showed the play screen of program " << program << ": "
                                         << wrong << " dots differ (see " << shotName << ".png)";
}

// WRITE, a name typed over the one offered, Return.
void writeNamed (ui_test::Standalone& app, const juce::String& name)
{
    app.click (writeButton);
    ui_test::pump (500);
    // Without a window manager the keyboard stays where a closed dialog left it.
    ui_test::run ({ "xdotool", "search", "--name", "^KOVA$", "windowfocus" });
    app.key ("ctrl+a");
    app.type (name);
    app.key ("Return");
}

// IMPORT SYSEX, the chooser answered with a path typed into its file box:
// Return takes the path, a second Return opens the file.
::testing::AssertionResult importThroughChooser (ui_test::Standalone& app, const juce::File& file)
{
    app.click (importButton);
    if (! ui_test::pumpUntil ([] { return windowShown (chooserTitle); }, 30000))
        return ::testing::AssertionFailure() << "no window \"" << chooserTitle << "\" appeared";
    ui_test::pump (500);
    const auto dialog = ui_test::windowFrame (chooserTitle);
    const auto fileBox = dialog.getRelativePoint (0.5f, 1.0f).translated (0, -65);
    ui_test::run ({ "xdotool", "mousemove", juce::String (fileBox.x), juce::String (fileBox.y), "click", "1" });
    ui_test::pump (300);
    app.type (file.getFullPathName());
    app.key ("Return");
    ui_test::pump (500);
    app.key ("Return");
    if (! ui_test::pumpUntil ([] { return ! windowShown (chooserTitle); }, 30000))
        return ::testing::AssertionFailure() << "the chooser stayed open";
    // On a bare X server the first click after a dialog only brings the
    // window back: spend it on an empty spot of the rack.
    app.click (emptySpot);
    ui_test::pump (300);
    return ::testing::AssertionSuccess();
}

// Holds a folder immutable while it lives: not even root may add, remove or
// rename files in it. Needs a file system and the right to set the flag.
class ImmutableFolder
{
public:
    explicit ImmutableFolder (const juce::File& f) : folder (f)
    {
        set = ui_test::run ({ "sh", "-c", "chattr +i \"$0\" && echo set", folder.getFullPathName() }).contains ("set");
    }
    ~ImmutableFolder()
    {
        if (set)
            ui_test::run ({ "chattr", "-i", folder.getFullPathName() });
    }
    bool isSet() const { return set; }

private:
    juce::File folder;
    bool set = false;
};

} // namespace

TEST (StandalonePatches, writing_a_name_stores_the_sound_and_selects_it)
{
    ui_test::Standalone app (1.0f);
    ASSERT_GT (app.frame.getWidth(), 0) << "the KOVA window never appeared";
    ASSERT_TRUE (showsProgram (app, 0, "standalone-started")) << "the panel is up";

    writeNamed (app, " my pad ");
    const auto file = patchFolder (app).getChildFile ("MY PAD.rxd");
    ASSERT_TRUE (ui_test::pumpUntil ([&] { return file.existsAsFile(); }, 30000))
        << "expected " << file.getFullPathName();
    EXPECT_EQ (juce::parseXML (file)->getStringAttribute ("name"), "MY PAD");
    EXPECT_TRUE (showsProgram (app, KV_NPRESETS, "standalone-written"));
}

TEST (StandalonePatches, a_bank_imported_through_the_chooser_fills_the_user_menu)
{
    ui_test::Standalone app (1.0f);
    ASSERT_GT (app.frame.getWidth(), 0) << "the KOVA window never appeared";
    ASSERT_TRUE (showsProgram (app, 0, "standalone-started")) << "the panel is up";
    const auto bank = writeBank (app.home.getChildFile ("Documents/bank.syx"), 64);

    ASSERT_TRUE (importThroughChooser (app, bank));
    ASSERT_TRUE (ui_test::pumpUntil ([&] { return patchFileCount (app) == 64; }, 30000))
        << patchFileCount (app) << " patch files";
    EXPECT_TRUE (showsProgram (app, KV_NPRESETS, "standalone-imported")) << "the first imported patch";

    // The menu's last part is USER; its last entry is the 64th patch.
    app.click (patchZone);
    ui_test::pump (1000);
    app.screenshot ("standalone-patch-menu");
    for (auto key : { "Up", "Right" })
    {
        app.key (key);
        ui_test::pump (300);
    }
    app.screenshot ("standalone-patch-menu-user");
    app.key ("Up");
    app.key ("Return");
    EXPECT_TRUE (showsProgram (app, KV_NPRESETS + 63, "standalone-user-64"));
}

TEST (StandalonePatches, a_syx_file_dropped_where_a_midi_file_was_refused_is_imported)
{
    ui_test::Standalone app (1.0f);
    ASSERT_GT (app.frame.getWidth(), 0) << "the KOVA window never appeared";
    ASSERT_TRUE (showsProgram (app, 0, "standalone-started")) << "the panel is up";
    const auto dump = writeBank (app.home.getChildFile ("DUMP.SYX"), 3);
    const auto song = app.home.getChildFile ("song.mid");
    song.replaceWithText ("MThd");

    // The helper's window at the screen's corner starts the drag when pressed;
    // the pointer carries the file to a fader and lets go. On a loaded machine
    // the pointer can outrun the drag's start, and the helper then quits with
    // nothing dropped: such a gesture is made again, with a fresh helper.
    const auto target = app.onScreen ({ 1420, 600 }); // the TVF's LFO fader
    auto dragOnce = [&] (const juce::File& file, std::function<bool()> done)
    {
        juce::ChildProcess source;
        if (! source.start (juce::StringArray { DROP_FILES, file.getFullPathName() }, 0)
            || ! ui_test::pumpUntil ([] { return windowShown ("drop source"); }, 30000))
            return;
        ui_test::pump (500);
        ui_test::run ({ "xdotool", "mousemove", "60", "60", "mousedown", "1" });
        ui_test::pump (500);
        // Down the screen's left edge, beside the window, then straight onto
        // the fader: the drag enters the window right at the fader, as at the
        // end of a drop that was refused there.
        for (int step = 1; step <= 10; ++step)
        {
            ui_test::run ({ "xdotool", "mousemove", "60", juce::String (60 + (target.y - 60) * step / 10) });
            ui_test::pump (100);
        }
        ui_test::run ({ "xdotool", "mousemove", juce::String (target.x), juce::String (target.y) });
        ui_test::pump (500);
        ui_test::run ({ "xdotool", "mousemove", juce::String (target.x), juce::String (target.y + 2) });
        ui_test::pump (500);
        ui_test::run ({ "xdotool", "mouseup", "1" });
        // A refused drop is over when the helper quits.
        ui_test::pumpUntil (done ? done : [&] { return ! source.isRunning(); }, 15000);
        source.waitForProcessToFinish (30000);
        source.kill();
    };
    // The MIDI file is refused, and the window keeps the fader it was refused over.
    dragOnce (song, {});
    EXPECT_FALSE (patchFolder (app).exists());
    for (int attempt = 0; attempt < 3 && patchFileCount (app) == 0; ++attempt)
        dragOnce (dump, [&] { return patchFileCount (app) == 3; });

    EXPECT_TRUE (ui_test::pumpUntil ([&] { return patchFileCount (app) == 3; }, 30000))
        << patchFileCount (app) << " patch files";
    EXPECT_TRUE (patchFolder (app).getChildFile ("PATCH I-11 (I-11).rxd").existsAsFile());
    EXPECT_TRUE (showsProgram (app, KV_NPRESETS, "standalone-dropped"));
}

TEST (StandalonePatches, a_file_without_a_patch_or_a_locked_folder_changes_nothing)
{
    ui_test::Standalone app (1.0f);
    ASSERT_GT (app.frame.getWidth(), 0) << "the KOVA window never appeared";
    ASSERT_TRUE (showsProgram (app, 0, "standalone-started")) << "the panel is up";

    // No JD-990 message in it: nothing is written, the play screen stays.
    const auto notes = app.home.getChildFile ("Documents/notes.syx");
    notes.replaceWithText ("not a dump");
    ASSERT_TRUE (importThroughChooser (app, notes));
    ui_test::pump (2000);
    EXPECT_FALSE (patchFolder (app).exists());
    EXPECT_TRUE (showsProgram (app, 0, "standalone-no-patch"));

    // A patch written, then its folder locked: writing again keeps it as it was.
    writeNamed (app, "keep");
    const auto kept = patchFolder (app).getChildFile ("KEEP.rxd");
    ASSERT_TRUE (ui_test::pumpUntil ([&] { return kept.existsAsFile(); }, 30000));
    const auto before = kept.loadFileAsString();
    const ImmutableFolder locked (patchFolder (app));
    if (! locked.isSet())
        GTEST_SKIP() << "this file system or user cannot make a folder immutable (chattr +i)";

    app.click ({ 1200, 252 }); // SW A: the sound changes
    writeNamed (app, "keep");
    writeNamed (app, "other");
    ui_test::pump (2000);
    EXPECT_EQ (kept.loadFileAsString(), before);
    EXPECT_EQ (patchFileCount (app), 1) << "nothing else appeared in the locked folder";
    EXPECT_TRUE (showsProgram (app, KV_NPRESETS, "standalone-not-written")) << "KEEP stays selected";
}
