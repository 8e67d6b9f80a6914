// Importing JD-990 SysEx files as user patches: the files written, their
// contents, the program selected afterwards, and files that are refused.
#include "KvProcessor.h"
#include "TempHome.h"
#include "kova_syx.h"
#include "syx_frames.h"

#include <unistd.h>

#include <filesystem>

using namespace syxfix;

namespace
{
// Runs kv_syx_convert over one slot's bytes into a vector of KV_NPARAMS floats, giving the values
// the import is expected to store and apply for that slot; the vector is sized first because the
// conversion writes through a raw pointer.
std::vector<float> convertedValues (const Bytes& slot)
{
    std::vector<float> v (KV_NPARAMS);
    kv_syx_convert (slot.data(), v.data());
    return v;
}
} // namespace

class SyxImport : public TempHome
{
protected:
    // Writes the bytes to a file in the temporary home and returns it; a failed write is recorded
    // as a test failure, but the file is still returned, so the import that follows reads whatever
    // is on disk.
    juce::File dump (const Bytes& bytes, const juce::String& name = "dump.syx") const
    {
        auto file = home.getChildFile (name);
        EXPECT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
        return file;
    }

    // The names of the files in the patch folder, sorted.
    juce::StringArray patchFiles() const
    {
        juce::StringArray names;
        // Lists only the folder's own entries, without recursing or following symlinks, and
        // includes folders, so a folder made where a patch file would go is listed too.
        for (const auto& f : patches().findChildFiles (juce::File::findFilesAndDirectories, false, "*",
                                                       juce::File::FollowSymlinks::no))
            names.add (f.getFileName());
        // A case-sensitive sort lets the result be compared with literal arrays; a space (0x20)
        // sorts before a dot (0x2E), so ".. (PART 2).rxd" comes before "....ETCPASSWD (TEMP).rxd".
        names.sort (false);
        return names;
    }
};

TEST_F (SyxImport, ATemporaryPatchBecomesOneUserPatchFileAndIsSelected)
{
    KvProcessor processor;
    const Bytes slot = patchBytes ("warm pad");
    // importSyx returns the number of patch files it wrote; the file is named from the patch name
    // plus the slot in parentheses.
    EXPECT_EQ (processor.importSyx (dump (perBlock (slotBase ("TEMP"), slot))), 1);
    EXPECT_EQ (patchFiles(), juce::StringArray ({ "WARM PAD (TEMP).rxd" }));

    const auto xml = juce::parseXML (patches().getChildFile ("WARM PAD (TEMP).rxd"));
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "RXDPATCH");
    EXPECT_EQ (xml->getStringAttribute ("name"), "WARM PAD");
    EXPECT_EQ (xml->getStringAttribute ("version"), "1");
    // The "from" attribute records the source file name and the slot the patch came from.
    EXPECT_EQ (xml->getStringAttribute ("from"), "dump.syx TEMP");

    const auto expected = convertedValues (slot);
    ASSERT_EQ (processor.userPatches.size(), 1u);
    EXPECT_EQ (processor.userPatches[0].name, "WARM PAD");
    // User patches are numbered after the presets, so the single imported patch is program 60 and
    // is selected.
    EXPECT_EQ (processor.getCurrentProgram(), 60);
    for (int i = 0; i < KV_NPARAMS; ++i)
    {
        // Every converted value is stored in the file as an attribute named p0, p1 and so on, and
        // must match exactly.
        EXPECT_FLOAT_EQ ((float) xml->getDoubleAttribute ("p" + juce::String (i)), expected[(size_t) i]) << "p" << i;
        // The processor's live values are checked only below KV_P_MASTER_TUNE, and only to within
        // 1e-5.
        if (i < KV_P_MASTER_TUNE)
        {
            EXPECT_NEAR (processor.value (i), expected[(size_t) i], 1e-5f) << "parameter " << i;
        }
    }
}

TEST_F (SyxImport, ReimportingReplacesTheSameFiles)
{
    KvProcessor processor;
    const auto file = dump (fullDump(), "bank.syx");
    // A full dump holds 130 patches, and each of them is written.
    EXPECT_EQ (processor.importSyx (file), 130);
    const auto first = patchFiles();
    const auto content = patches().getChildFile ("PATCH C-88 (C-88).rxd").loadFileAsString();
    EXPECT_EQ (first.size(), 130);

    // A second import of the same file must give the same names and the same bytes, so files are
    // replaced rather than added beside the old ones.
    EXPECT_EQ (processor.importSyx (file), 130);
    EXPECT_EQ (patchFiles(), first);
    EXPECT_EQ (patches().getChildFile ("PATCH C-88 (C-88).rxd").loadFileAsString(), content);
    // The user list is rebuilt rather than extended: 60 presets plus 130 patches, not 260.
    EXPECT_EQ (processor.getNumPrograms(), 60 + 130);
    EXPECT_EQ (processor.getProgramName (processor.getCurrentProgram()), "TEMP PATCH");
}

TEST_F (SyxImport, NamesNeverLeaveThePatchFolder)
{
    KvProcessor processor;
    Bytes data;
    // The three names carry path separators, reserved characters and a bare "..".
    append (data, chunked (slotBase ("TEMP"), patchBytes ("../../ETC/PASSWD"), 486));
    append (data, chunked (slotBase ("PART 1"), patchBytes ("A\\B:C*D?E\"F<G>H"), 486));
    append (data, chunked (slotBase ("PART 2"), patchBytes (".."), 486));
    EXPECT_EQ (processor.importSyx (dump (data)), 3);
    // Slashes, backslashes and the characters : * ? " < > are dropped while dots stay, and the
    // slot suffix is always appended, so even ".." becomes a plain file name inside the patch
    // folder.
    EXPECT_EQ (patchFiles(), juce::StringArray ({ ".. (PART 2).rxd", "....ETCPASSWD (TEMP).rxd", "ABCDEFGH (PART 1).rxd" }));
}

// Nothing is written and the program stays as it was.
TEST_F (SyxImport, FilesWithoutAPatchImportNothing)
{
    KvProcessor processor;
    // Selecting program 5 first lets each row check that a refused file leaves the selection
    // alone.
    processor.setCurrentProgram (5);
    const auto folder = home.getChildFile ("a folder.syx");
    folder.createDirectory();
    const auto big = home.getChildFile ("big.syx");
    {
        // A full dump followed by zeros past 16 MiB: refused before parsing.
        std::filesystem::path p (big.getFullPathName().toStdString());
        big.replaceWithData (fullDump().data(), fullDump().size());
        // Pads the file with zeros to 16,777,217 bytes, one past 16 MiB.
        std::filesystem::resize_file (p, 16 * 1024 * 1024 + 1);
    }
    struct Row { const char* what; juce::File file; };
    const Row rows[] = {
        { "missing file", home.getChildFile ("missing.syx") },
        { "empty file", dump ({}) },
        { "a folder", folder },
        { "no JD-990 message", dump ({ 0xF0, 0x43, 0x10, 0xF7 }) },
        { "436 bytes of a patch", dump (chunked (slotBase ("TEMP"), patchBytes ("X"), 100, 0, 436)) },
        { "over 16 MiB", big },
    };
    for (const auto& r : rows)
    {
        // Each row must write nothing, report 0 and leave the Patches folder uncreated, so the
        // folder is only made once there is a patch to write.
        EXPECT_EQ (processor.importSyx (r.file), 0) << r.what;
        EXPECT_FALSE (patches().exists()) << r.what;
        EXPECT_EQ (processor.getCurrentProgram(), 5) << r.what;
    }
}

TEST_F (SyxImport, AFileOfExactly16MiBIsRead)
{
    KvProcessor processor;
    auto data = chunked (slotBase ("TEMP"), patchBytes ("EDGE"), 486);
    // Exactly 16,777,216 bytes is still accepted, so the size limit is inclusive, and the trailing
    // zeros do not hide the patch in front of them.
    data.resize (16 * 1024 * 1024, 0);
    EXPECT_EQ (processor.importSyx (dump (data)), 1);
}

TEST_F (SyxImport, OnlyWrittenPatchesAreCountedAndSelected)
{
    KvProcessor processor;
    // A folder where the first patch's file would go: that patch cannot be written.
    patches().getChildFile ("FIRST (TEMP).rxd").createDirectory();
    Bytes data = chunked (slotBase ("TEMP"), patchBytes ("FIRST"), 486);
    append (data, chunked (slotBase ("I-11"), patchBytes ("SECOND"), 486));
    // The blocked first patch is not counted, and the selection moves to the first patch that was
    // actually written.
    EXPECT_EQ (processor.importSyx (dump (data)), 1);
    EXPECT_EQ (processor.getProgramName (processor.getCurrentProgram()), "SECOND");
}

TEST_F (SyxImport, APatchFolderThatCannotBeMadeImportsNothing)
{
    KvProcessor processor;
    processor.setCurrentProgram (7);
    // "Patches" taken by a plain file: no patch can be written beneath it.
    put (patches(), "not a folder");
    // When the folder cannot be created, the import reports 0, and both the selection and the
    // program count stay unchanged.
    EXPECT_EQ (processor.importSyx (dump (chunked (slotBase ("TEMP"), patchBytes ("BLOCKED"), 486))), 0);
    EXPECT_EQ (processor.getCurrentProgram(), 7);
    EXPECT_EQ (processor.getNumPrograms(), KV_NPRESETS);
}

TEST_F (SyxImport, AReadOnlyPatchFolderImportsNothing)
{
    // Permission bits do not stop root, so the test would prove nothing when run as root.
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the superuser";
    KvProcessor processor;
    ASSERT_TRUE (patches().createDirectory().wasOk());
    ASSERT_TRUE (patches().setReadOnly (true));
    EXPECT_EQ (processor.importSyx (dump (chunked (slotBase ("TEMP"), patchBytes ("BLOCKED"), 486))), 0);
    // On failure, the message lists whatever files were written.
    EXPECT_TRUE (patchFiles().isEmpty()) << patchFiles().joinIntoString (", ");
    // Write permission is restored so TearDown can delete the folder's contents.
    patches().setReadOnly (false);
}

TEST_F (SyxImport, AnOlderPatchOfTheSameNameThatSortsFirstIsSelected)
{
    KvProcessor processor;
    patches().createDirectory();
    patches().getChildFile ("A OLD.rxd").replaceWithText ("<RXDPATCH name=\"WARM PAD\"/>");
    EXPECT_EQ (processor.importSyx (dump (chunked (slotBase ("TEMP"), patchBytes ("WARM PAD"), 486))), 1);
    // Both user patches are named WARM PAD, and "A OLD.rxd" sorts first, so the first user patch
    // with the imported name is selected: the older one, at 60.
    EXPECT_EQ (processor.getCurrentProgram(), 60);
    EXPECT_EQ (processor.userPatches.size(), 2u);
}
