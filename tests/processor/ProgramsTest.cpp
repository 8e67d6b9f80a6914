// The program list (factory then user patches), program changes, writing
// user patches and the user folder.
#include "FileSizeLimit.h"
#include "KvProcessor.h"
#include "PatchFile.h"
#include "Programs.h"
#include "TempHome.h"

namespace
{
// Factory patch `p` as the engine's preset table gives it.
std::array<float, KV_NPARAMS> preset (int p)
{
    std::array<float, KV_NPARAMS> values {};
    kv_preset_values (p, values.data());
    return values;
}

// The user programs' names, joined by "|".
std::string programNames (KvProcessor& processor)
{
    juce::StringArray names;
    // User programs are numbered from KV_NPRESETS, right after the factory ones.
    for (int p = KV_NPRESETS; p < processor.getNumPrograms(); ++p)
        names.add (processor.getProgramName (p));
    return names.joinIntoString ("|").toStdString();
}
} // namespace

class Programs : public TempHome {};

TEST_F (Programs, WithoutAPatchFolderThereAreTheSixtyFactoryPatches)
{
    KvProcessor processor;
    EXPECT_EQ (processor.getNumPrograms(), KV_NPRESETS);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (0), "INIT");
    // Program 59 is the last factory patch. With no user folder, 60 is already outside the list,
    // and outside names read as empty.
    EXPECT_EQ (processor.getProgramName (59), KV_PRESETS[59].name);
    EXPECT_EQ (processor.getProgramName (60), "");
    EXPECT_EQ (processor.getProgramName (-1), "");
}

TEST_F (Programs, UserPatchesFollowInFilePathOrder)
{
    // No name attributes, so programs take the file stems. Paths compare character by character,
    // so "A" sorts before "a", which sorts before "b".
    for (auto stem : { "b", "A", "a" })
        put (patches().getChildFile (juce::String (stem) + ".rxd"), "<RXDPATCH/>");
    KvProcessor processor;
    ASSERT_EQ (processor.getNumPrograms(), KV_NPRESETS + 3);
    EXPECT_EQ (programNames (processor), "A|a|b");
}

TEST_F (Programs, SelectingAProgramSetsItsValuesButLeavesTheGlobalOnes)
{
    // p466 is the edit tone, a global parameter, so loading this patch must not change it. The
    // later check that it stays 2 relies on that.
    put (patches().getChildFile ("mine.rxd"), "<RXDPATCH name=\"MINE\" p24=\"0.25\" p466=\"1\"/>");
    KvProcessor processor;
    processor.setValue (KV_P_MASTER_TUNE, 0.3f);
    processor.setValue (KV_P_VOLUME, 0.2f);
    processor.setValue (KV_P_EDIT_TONE, 2.0f);

    // 38 is a factory patch. 60 is the only user patch: patch 0 with p24 changed to 0.25.
    for (int program : { 38, 60 })
    {
        SCOPED_TRACE (program);
        processor.setCurrentProgram (program);
        EXPECT_EQ (processor.getCurrentProgram(), program);
        auto expected = preset (38);
        if (program == 60)
        {
            expected = preset (0);
            expected[24] = 0.25f;
        }
        for (int i = 0; i < KV_NPARAMS; ++i)
        {
            // Master tune, volume and edit tone are skipped here and checked separately to keep
            // the values set before.
            if (isGlobalParam (i))
                continue;
            EXPECT_NEAR (processor.value (i), expected[(size_t) i], 1e-6f) << "parameter " << i;
        }
        EXPECT_NEAR (processor.value (KV_P_MASTER_TUNE), 0.3f, 1e-6f);
        EXPECT_NEAR (processor.value (KV_P_VOLUME), 0.2f, 1e-6f);
        EXPECT_EQ (processor.value (KV_P_EDIT_TONE), 2.0f);
    }
}

TEST_F (Programs, SelectingAProgramOutsideTheListChangesNothing)
{
    KvProcessor processor;
    // Program 5 is selected and p24 is changed, so an ignored selection shows up in both the
    // program number and the value.
    processor.setCurrentProgram (5);
    processor.setValue (24, 0.123f);
    // With no user folder, KV_NPRESETS lies one past the end of the list, just like -1 lies before
    // its start.
    for (int program : { -1, (int) KV_NPRESETS })
    {
        processor.setCurrentProgram (program);
        EXPECT_EQ (processor.getCurrentProgram(), 5) << "after selecting " << program;
        EXPECT_NEAR (processor.value (24), 0.123f, 1e-6f);
    }
}

TEST_F (Programs, ProgramNamesChangeOnlyThroughFiles)
{
    KvProcessor processor;
    processor.changeProgramName (3, "OTHER");
    EXPECT_EQ (processor.getProgramName (3), KV_PRESETS[3].name);
}

TEST_F (Programs, LabelsCountWithinTheirGroupFromOne)
{
    const std::pair<int, const char*> labels[] {
        { 0, "I-01" }, { 9, "I-10" }, { 59, "I-60" }, { 60, "U-01" }, { 69, "U-10" }, { 160, "U-101" }
    };
    for (const auto& [program, label] : labels)
        EXPECT_EQ (patchNumber (program), label) << "program " << program;
}

TEST_F (Programs, GlobalParametersAreMasterTuneVolumeAndEditTone)
{
    int count = 0;
    for (int i = 0; i < KV_NPARAMS; ++i)
        count += isGlobalParam (i) ? 1 : 0;
    EXPECT_EQ (count, 3);
    // Indices 464 to 466 are the only global parameters among all KV_NPARAMS.
    EXPECT_TRUE (isGlobalParam (464) && isGlobalParam (465) && isGlobalParam (466));
}

TEST_F (Programs, WritingStoresTheCurrentSoundUnderItsCleanedName)
{
    KvProcessor processor;
    processor.setCurrentProgram (38);
    processor.setValue (25, 0.62f);

    // `writePatch` returns the program it wrote and selects it. The given name is trimmed and
    // upper-cased, so "  my pad  " becomes "MY PAD" and the file "MY PAD.rxd".
    const int program = processor.writePatch ("  my pad  ");
    ASSERT_EQ (program, KV_NPRESETS);
    EXPECT_EQ (processor.getCurrentProgram(), KV_NPRESETS);
    EXPECT_EQ (processor.getProgramName (program), "MY PAD");

    const auto file = patches().getChildFile ("MY PAD.rxd");
    const auto xml = juce::parseXML (file);
    ASSERT_NE (xml, nullptr) << "expected " << file.getFullPathName();
    EXPECT_EQ (xml->getTagName(), "RXDPATCH");
    EXPECT_EQ (xml->getStringAttribute ("name"), "MY PAD");
    EXPECT_EQ (xml->getStringAttribute ("version"), "1");
    EXPECT_FALSE (xml->hasAttribute ("from"));
    // The file carries only `name`, `version` and one p<i> attribute per parameter.
    EXPECT_EQ (xml->getNumAttributes(), 2 + KV_NPARAMS);
    for (int i = 0; i < KV_NPARAMS; ++i)
        EXPECT_EQ ((float) xml->getDoubleAttribute ("p" + juce::String (i)), processor.value (i)) << i;
    // The stored float is widened to double before it is printed, so 0.62f shows all of its binary
    // digits.
    EXPECT_EQ (xml->getStringAttribute ("p25"), "0.6200000047683716") << "the float widened to double";
    EXPECT_TRUE (file.loadFileAsString().contains ("\r\n"));

    // Writing the same name again replaces that file with the new sound.
    processor.setValue (25, 0.5f);
    // Names compare after cleaning, so writing again reaches the same program. The count stays one
    // and the file is replaced in place.
    EXPECT_EQ (processor.writePatch ("MY PAD"), KV_NPRESETS);
    EXPECT_EQ (processor.getNumPrograms(), KV_NPRESETS + 1);
    EXPECT_EQ (juce::parseXML (file)->getStringAttribute ("p25"), "0.5");
    EXPECT_EQ (patches().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1)
        << "no temporary file may stay behind";
}

TEST_F (Programs, WrittenNamesAreTrimmedUpperCasedAndCut)
{
    struct Case { const char* given; const char* name; const char* fileName; };
    // The program name keeps up to 16 characters after trimming and upper-casing. The file name
    // drops "/ : * ? < > \" # @ , ; | ^ \\" but keeps dots, so "..X.rxd" stays inside the folder.
    // Device names such as CON, NUL and LPT1 get a leading underscore even with an extension,
    // while CONSOLE does not.
    const Case cases[] {
        { "sixteen chars ok", "SIXTEEN CHARS OK", "SIXTEEN CHARS OK.rxd" },
        { "twenty characters!!", "TWENTY CHARACTER", "TWENTY CHARACTER.rxd" },
        { "a/b:c*d?", "A/B:C*D?", "ABCD.rxd" },
        { "??", "??", ".rxd" },
        { "<\"#@,;|^\\>", "<\"#@,;|^\\>", ".rxd" },
        { " ../x", "../X", "..X.rxd" },
        { "..", "..", "...rxd" },
        { "/etc/passwd", "/ETC/PASSWD", "ETCPASSWD.rxd" },
        { "con", "CON", "_CON.rxd" },
        { "nul.txt", "NUL.TXT", "_NUL.TXT.rxd" },
        { "Lpt1 ", "LPT1", "_LPT1.rxd" },
        { "CONSOLE", "CONSOLE", "CONSOLE.rxd" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.given);
        // A fresh processor per case, with the folder deleted at the end, so the search for *.rxd
        // below counts only this case's file.
        KvProcessor processor;
        const int program = processor.writePatch (c.given);
        ASSERT_GE (program, KV_NPRESETS);
        EXPECT_EQ (processor.getProgramName (program), c.name);
        const auto file = patches().getChildFile (c.fileName);
        ASSERT_TRUE (file.existsAsFile()) << "expected the file " << c.fileName;
        EXPECT_EQ (juce::parseXML (file)->getStringAttribute ("name"), c.name);
        EXPECT_EQ (home.findChildFiles (juce::File::findFiles, true, "*.rxd").size(), 1)
            << "the patch file is the only one written, inside the patch folder";
        patches().deleteRecursively();
    }
}

TEST_F (Programs, AnEmptyOrBlankNameWritesNothing)
{
    KvProcessor processor;
    // Empty and whitespace-only names give -1. They create no folder and leave program 0 selected.
    for (auto name : { "", "    ", "\t \n" })
        EXPECT_EQ (processor.writePatch (name), -1) << "name '" << name << "'";
    EXPECT_FALSE (patches().exists());
    EXPECT_EQ (processor.getCurrentProgram(), 0);
}

TEST_F (Programs, WritingSelectsTheFirstPatchOfThatName)
{
    // An imported patch carries its slot label in the file name and sorts first.
    put (patches().getChildFile ("MY PAD (I-11).rxd"), "<RXDPATCH name=\"MY PAD\"/>");
    KvProcessor processor;
    EXPECT_EQ (processor.writePatch ("My Pad"), KV_NPRESETS);
    EXPECT_EQ (processor.getNumPrograms(), KV_NPRESETS + 2);
    EXPECT_EQ (processor.getProgramName (KV_NPRESETS + 1), "MY PAD");
}

TEST_F (Programs, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    KvProcessor processor;
    ASSERT_EQ (processor.writePatch ("KEEP"), KV_NPRESETS);
    const auto file = patches().getChildFile ("KEEP.rxd");
    const auto before = file.loadFileAsString();

    // Patch 38 gives the second write a different sound from the first, so any partial overwrite
    // of KEEP.rxd would show as changed text.
    processor.setCurrentProgram (38);
    {
        // With file writes limited to 1000 bytes, the test expects the full patch file to fail.
        // The limit ends with this scope, before the file is read back.
        const FileSizeLimit diskFull (1000);
        EXPECT_EQ (processor.writePatch ("KEEP"), -1);
    }
    EXPECT_EQ (file.loadFileAsString(), before);
    EXPECT_EQ (patches().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1)
        << "no temporary file may stay behind";
}

TEST_F (Programs, WritingFailsWhereNoPatchFileCanBe)
{
    // A folder takes the patch's file name; a file takes the folder's name.
    ASSERT_TRUE (patches().getChildFile ("TAKEN.rxd").getChildFile ("inside").createDirectory().wasOk());
    KvProcessor processor;
    EXPECT_EQ (processor.writePatch ("taken"), -1);
    EXPECT_TRUE (patches().getChildFile ("TAKEN.rxd").getChildFile ("inside").isDirectory());

    patches().deleteRecursively();
    // Now the patch folder's own path is an ordinary file, so no patch can be written under it and
    // the file keeps its text.
    put (patches(), "not a folder");
    EXPECT_EQ (processor.writePatch ("lost"), -1);
    EXPECT_EQ (patches().loadFileAsString(), "not a folder");
}

TEST_F (Programs, AReadOnlyFolderIsAFailure)
{
    // A root process can write despite read-only permissions, which would make the expected
    // failure impossible.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    ASSERT_TRUE (patches().createDirectory().wasOk());
    ASSERT_TRUE (patches().setReadOnly (true));
    KvProcessor processor;
    EXPECT_EQ (processor.writePatch ("NOPE"), -1);
    patches().setReadOnly (false);
}

TEST_F (Programs, TheOlderUserFolderIsCopiedOnceAndThenLeftAlone)
{
    // The older user folder lives under documents as RX-DANO. It holds a patch, a settings file
    // and a link to the filesystem root.
    const auto old = documents().getChildFile ("RX-DANO");
    put (old.getChildFile ("Patches").getChildFile ("OLD.rxd"), "<RXDPATCH name=\"OLD\"/>");
    put (old.getChildFile ("settings.xml"), "<RXDANOSETTINGS uiScale=\"0.75\" palette=\"0\"/>");
    ASSERT_TRUE (juce::File ("/").createSymbolicLink (old.getChildFile ("root"), false));

    KvProcessor processor;
    // The first processor copies the old patches and settings into the new user folder and leaves
    // the originals where they were.
    EXPECT_EQ (programNames (processor), "OLD");
    EXPECT_FLOAT_EQ (processor.uiScale.load(), 0.75f);
    EXPECT_FALSE (processor.palette.load());
    EXPECT_TRUE (old.getChildFile ("Patches").getChildFile ("OLD.rxd").existsAsFile());
    EXPECT_TRUE (patches().getChildFile ("OLD.rxd").existsAsFile());

    // After the copy, new patches go only into the new folder.
    processor.writePatch ("NEW");
    EXPECT_TRUE (patches().getChildFile ("NEW.rxd").existsAsFile());
    EXPECT_FALSE (old.getChildFile ("Patches").getChildFile ("NEW.rxd").exists());

    // LATE.rxd arrives after the new folder exists, so it is not copied again. Only NEW and OLD
    // are listed.
    put (old.getChildFile ("Patches").getChildFile ("LATE.rxd"), "<RXDPATCH/>");
    KvProcessor next;
    EXPECT_EQ (programNames (next), "NEW|OLD");
}

TEST_F (Programs, TheUserFolderFollowsTheDocumentsEntryOfTheUserDirectories)
{
    const auto docs = home.getChildFile ("Dokumente");
    ASSERT_TRUE (docs.createDirectory().wasOk());
    // The documents folder is read from the user-dirs file with $HOME expanded, and the user
    // folder is KOVA inside it.
    put (home.getChildFile (".config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    put (docs.getChildFile ("KOVA/Patches/HERE.rxd"), "<RXDPATCH/>");
    KvProcessor processor;
    EXPECT_EQ (programNames (processor), "HERE");
}
