// User patch files as the program list reads them: what loads, what is
// skipped, and that no file in the patch folder can crash the reader.
#include "PatchFolder.h"
#include "TempHome.h"

#include <array>
#include <map>
#include <optional>

namespace
{
// Factory patch 0: every parameter a loaded file does not set falls back to this.
std::array<float, KV_NPARAMS> firstPatch()
{
    std::array<float, KV_NPARAMS> values {};
    kv_preset_values (0, values.data());
    return values;
}

// Concatenates `piece` `times` times into one string.
juce::String repeated (const char* piece, int times)
{
    juce::MemoryOutputStream out;
    for (int i = 0; i < times; ++i)
        out << piece;
    return out.toString();
}

struct FileCase
{
    const char* what;
    const char* fileName;
    // Creates the entry at the given path. It may not make a file at all, as with the folder case.
    std::function<void (const juce::File&)> make;
    std::optional<juce::String> name;   // nothing: the file is skipped
    std::map<int, float> values;        // the rest: factory patch 0's
};

std::function<void (const juce::File&)> text (juce::String content)
{
    // A failed write is a fatal assertion. That only returns from the lambda, so the case still
    // goes on to load the folder.
    return [content] (const juce::File& f) { ASSERT_TRUE (f.replaceWithText (content, false, false, nullptr)); };
}

// 50 MB of nested tags: the size of it and the nesting both must be refused.
void bigNestedFile (const juce::File& f)
{
    juce::FileOutputStream out (f);
    ASSERT_TRUE (out.openedOk());
    // 65536 copies of "<a>" make a 196608-byte block. Writing whole blocks until the position
    // reaches 50 MiB leaves the file just past that size.
    const auto block = repeated ("<a>", 1 << 16);
    while (out.getPosition() < 50 * 1024 * 1024)
        out << block;
}

// Expected results: the root name is matched regardless of case, and a file without a name
// attribute takes its file stem. Out-of-range values clamp, non-numbers read as 0, and non-finite
// values fall back to patch 0. Hidden files are read, other extensions are skipped, and anything
// unparsable or too big is skipped.
const std::vector<FileCase> fileCases {
    { "a lower-case root, no name, only p24", "lower.rxd",
      text ("<rxdpatch p24=\"0.3\"/>"), "lower", { { 24, 0.3f } } },
    { "no attributes at all", "bare.rxd", text ("<RXDPATCH/>"), "bare", {} },
    { "an empty name attribute", "nameless.rxd", text ("<RXDPATCH name=\"\"/>"), "", {} },
    { "values out of range are clamped", "range.rxd",
      text ("<RXDPATCH name=\"R\" p466=\"9\" p24=\"-2\" p1=\"500\" p0=\"0.4\"/>"), "R",
      { { 466, 3.0f }, { 24, 0.0f }, { 1, (float) (KV_NWAVE - 1) }, { 0, 0.4f } } },
    { "a value that is no number reads as 0", "word.rxd",
      text ("<RXDPATCH name=\"W\" p24=\"loud\" p388=\"\"/>"), "W", { { 24, 0.0f }, { 388, 0.0f } } },
    { "NaN and infinities count as missing", "nan.rxd",
      text ("<RXDPATCH name=\"N\" p24=\"nan\" p388=\"inf\" p465=\"-inf\" p25=\"1e999\"/>"), "N", {} },
    { "an empty file", "empty.rxd", text (""), std::nullopt, {} },
    { "truncated XML", "cut.rxd", text ("<RXDPATCH name=\"CUT\" p24=\"0."), std::nullopt, {} },
    { "cut off after an attribute", "cut2.rxd", text ("<RXDPATCH name=\"CUT\" p24=\"0.5\""), std::nullopt, {} },
    { "no XML at all", "prose.rxd", text ("a patch, honestly"), std::nullopt, {} },
    { "another root", "other.rxd", text ("<RXDANO p24=\"0.3\"/>"), std::nullopt, {} },
    { "a folder with the extension", "x.rxd",
      [] (const juce::File& f) { ASSERT_TRUE (f.createDirectory().wasOk()); }, std::nullopt, {} },
    { "tags nested 100000 deep", "deep.rxd",
      text ("<RXDPATCH>" + repeated ("<a>", 100000)), std::nullopt, {} },
    { "a 50 MB file", "huge.rxd", bigNestedFile, std::nullopt, {} },
    { "a hidden file", ".hidden.rxd", text ("<RXDPATCH name=\"H\"/>"), "H", {} },
    { "another extension", "notes.txt", text ("<RXDPATCH name=\"T\"/>"), std::nullopt, {} },
};
} // namespace

class PatchFiles : public TempHome {};

TEST_F (PatchFiles, EachFileLoadsAsWrittenOrIsSkipped)
{
    const auto base = firstPatch();
    for (const auto& c : fileCases)
    {
        SCOPED_TRACE (c.what);
        // Each case gets its own folder, so one load sees exactly that case's entry and nothing
        // left by earlier cases.
        const auto folder = home.getChildFile (juce::String (c.fileName) + "-folder");
        ASSERT_TRUE (folder.createDirectory().wasOk());
        c.make (folder.getChildFile (c.fileName));

        const auto loaded = PatchFolder::load (folder);
        if (! c.name)
        {
            EXPECT_TRUE (loaded.empty()) << "expected the file to be skipped, got " << loaded.size();
            continue;
        }
        ASSERT_EQ (loaded.size(), 1u);
        EXPECT_EQ (loaded[0].name, *c.name);
        // A loaded patch always carries a full set of KV_NPARAMS values, not just the ones its
        // file names.
        ASSERT_EQ (loaded[0].values.size(), (size_t) KV_NPARAMS);
        for (int i = 0; i < KV_NPARAMS; ++i)
        {
            const auto it = c.values.find (i);
            const float expected = it != c.values.end() ? it->second : base[(size_t) i];
            EXPECT_FLOAT_EQ (loaded[0].values[(size_t) i], expected) << "parameter " << i;
        }
    }
}

TEST_F (PatchFiles, FilesInSubfoldersAreNotRead)
{
    // The only patch sits one folder down, and `load` reads only the folder's direct children.
    put (patches().getChildFile ("inner").getChildFile ("deep.rxd"), "<RXDPATCH name=\"D\"/>");
    EXPECT_TRUE (PatchFolder::load (patches()).empty());
}

TEST_F (PatchFiles, AMissingFolderGivesNoPatches)
{
    // `patches()` is never created here, so `load` meets a folder that does not exist.
    EXPECT_TRUE (PatchFolder::load (patches()).empty());
}
