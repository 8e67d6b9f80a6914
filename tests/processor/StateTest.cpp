// The state block hosts keep with a song: its bytes, the round trip, and
// restoring blocks that are foreign, old, partial or broken.
#include "KvProcessor.h"
#include "TempHome.h"

#include <cmath>
#include <cstring>
#include <map>

namespace
{
// `writeInt` writes little-endian, so this constant puts the four characters of the comment first
// in the block.
constexpr juce::uint32 magic = 0x21324356; // "VC2!"

juce::MemoryBlock stateOf (KvProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

// A state block around any bytes, written the way the framework writes one.
juce::MemoryBlock rawBlockOf (const std::string& text)
{
    // The layout is the magic, the text length, the text and a closing zero byte. The header takes
    // 8 bytes and the length does not count the zero.
    juce::MemoryBlock block;
    juce::MemoryOutputStream out (block, false);
    out.writeInt ((int) magic);
    out.writeInt ((int) text.size());
    out.write (text.data(), text.size());
    out.writeByte (0);
    out.flush();
    return block;
}

juce::MemoryBlock blockOf (const juce::String& xmlText)
{
    return rawBlockOf (xmlText.toStdString());
}

juce::String textOf (const juce::MemoryBlock& block)
{
    // Skips the 8-byte header and reads the text up to the closing zero.
    return juce::String (juce::CharPointer_UTF8 (static_cast<const char*> (block.getData()) + 8));
}

void restore (KvProcessor& processor, const juce::MemoryBlock& block)
{
    processor.setStateInformation (block.getData(), (int) block.getSize());
}

// A processor with a sound that differs from the defaults everywhere.
void scramble (KvProcessor& processor, int seed)
{
    // `nextFloat` lies in [0, 1), so values stay below max + 0.49. After clamping and nearest-step
    // rounding, a choice then reaches its top step but never goes past it. A fixed seed gives the
    // same sound on every run.
    juce::Random random (seed);
    for (int i = 0; i < KV_NPARAMS; ++i)
        processor.setValue (i, random.nextFloat() * (kv_param_max (i) + 0.49f));
}

std::vector<float> valuesOf (const KvProcessor& processor)
{
    std::vector<float> values;
    for (int i = 0; i < KV_NPARAMS; ++i)
        values.push_back (processor.value (i));
    return values;
}

// Everything a restore may change, as one comparable text.
std::string snapshot (KvProcessor& processor)
{
    // Floats are printed as text, so two snapshots match only when every value, the program, the
    // scale and the palette match.
    juce::String s;
    for (float v : valuesOf (processor))
        s << v << ' ';
    s << "program " << processor.getCurrentProgram() << " scale " << processor.uiScale.load()
      << " palette " << (int) processor.palette.load();
    return s.toStdString();
}
} // namespace

class State : public TempHome {};

TEST_F (State, TheBlockIsTheFrameworksXmlWrapper)
{
    KvProcessor processor;
    // The fields are set directly to pick the state written: program 7, palette on, scale unknown.
    processor.currentProgram = 7;
    processor.palette = true;
    processor.uiScale = -1.0f;
    const auto block = stateOf (processor);
    ASSERT_GT (block.getSize(), 9u);
    const auto* bytes = static_cast<const char*> (block.getData());

    EXPECT_EQ (std::memcmp (bytes, "VC2!", 4), 0) << "magic";
    // The length field equals the block size minus the 8-byte header and the closing zero.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), (juce::uint32) block.getSize() - 9) << "length";
    EXPECT_EQ (bytes[block.getSize() - 1], 0) << "closing zero";

    const auto text = textOf (block);
    // The declaration and root sit on one line separated by a space, and no line break appears
    // anywhere in the text.
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <RXDANO ")) << text.substring (0, 60);
    EXPECT_FALSE (text.containsAnyOf ("\r\n"));

    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getIntAttribute ("program", -1), 7);
    EXPECT_EQ (xml->getStringAttribute ("palette"), "1");
    // The scale is written only when known. At -1 the attribute is left out, and a known 0.8f
    // appears widened to double.
    EXPECT_FALSE (xml->hasAttribute ("uiScale")) << "no scale while it is unknown";
    EXPECT_EQ (xml->getNumChildElements(), KV_NPARAMS);
    for (int i = 0; i < KV_NPARAMS; ++i)
    {
        const auto* child = xml->getChildByAttribute ("id", "p" + juce::String (i));
        ASSERT_NE (child, nullptr) << "p" << i;
        EXPECT_EQ (child->getTagName(), "PARAM");
        EXPECT_EQ ((float) child->getDoubleAttribute ("value"), processor.value (i)) << "p" << i;
    }

    processor.uiScale = 0.8f;
    EXPECT_EQ (juce::parseXML (textOf (stateOf (processor)))->getStringAttribute ("uiScale"), "0.800000011920929");
}

TEST_F (State, ARoundTripRestoresEveryParameterTheProgramAndTheEditorSettings)
{
    // One user patch makes program 60 exist, so the source's program is valid in the target.
    put (patches().getChildFile ("A.rxd"), "<RXDPATCH/>");
    KvProcessor source;
    scramble (source, 1);
    source.currentProgram = 60;
    source.uiScale = 0.8f;
    source.palette = false;

    KvProcessor target;
    scramble (target, 2);
    // The target is scrambled with another seed first, so every matching value has to come from
    // the block. The byte-for-byte comparison then shows the restored state writes the same block.
    restore (target, stateOf (source));
    EXPECT_EQ (snapshot (target), snapshot (source));
    EXPECT_EQ (stateOf (target), stateOf (source));
}

TEST_F (State, BlocksThatCannotBeUsedChangeNothing)
{
    const juce::String good = "<?xml version=\"1.0\"?><RXDANO program=\"3\"><PARAM id=\"p24\" value=\"0.1\"/></RXDANO>";
    // Overwrites the block's length field, its second 32-bit word, with a little-endian length. 0
    // leaves no text, and 40 cuts the document short.
    auto withLength = [&] (juce::uint32 length) {
        auto block = blockOf (good);
        static_cast<juce::uint32*> (block.getData())[1] = juce::ByteOrder::swapIfBigEndian (length);
        return block;
    };
    auto bytes = [] (std::initializer_list<int> list) {
        juce::MemoryBlock block;
        for (int b : list)
            block.append (&b, 1);
        return block;
    };
    juce::MemoryBlock wrongMagic = blockOf (good);
    // Changing the first byte breaks the magic while the rest stays a valid block.
    static_cast<char*> (wrongMagic.getData())[0] = 'X';

    const std::pair<const char*, juce::MemoryBlock> cases[] {
        { "nothing", {} },
        { "only the header", bytes ({ 'V', 'C', '2', '!', 0, 0, 0, 0 }) },
        { "a wrong magic", wrongMagic },
        { "a zero length", withLength (0) },
        { "a truncated document", withLength (40) },
        { "settings instead of a state", blockOf ("<RXDANOSETTINGS program=\"3\" uiScale=\"1\"/>") },
        { "a foreign root", blockOf ("<FOO program=\"3\"><PARAM id=\"p24\" value=\"0.1\"/></FOO>") },
        { "text that is no XML", blockOf ("program=3") },
        { "invalid UTF-8", rawBlockOf ("<RXDANO program=\"3\" a=\"\xff\xfe\xf0") }, // ends inside a sequence
        { "tags nested 100000 deep", blockOf ("<RXDANO program=\"3\">" + juce::String::repeatedString ("<a>", 100000)) },
    };

    KvProcessor processor;
    scramble (processor, 3);
    processor.currentProgram = 5;
    processor.uiScale = 0.9f;
    const auto before = snapshot (processor);
    const auto beforeBlock = stateOf (processor);
    // Each unusable block is restored onto the same processor. The snapshot must still equal the
    // one taken before the first.
    for (const auto& [what, block] : cases)
    {
        restore (processor, block);
        EXPECT_EQ (snapshot (processor), before) << what;
    }
    EXPECT_EQ (stateOf (processor), beforeBlock);
}

TEST_F (State, RandomBytesNeverCrashAndChangeNothing)
{
    KvProcessor processor;
    const auto before = snapshot (processor);
    juce::Random random (99);
    for (int round = 0; round < 300; ++round)
    {
        // Up to 599 random bytes per round.
        juce::MemoryBlock block ((size_t) random.nextInt (600), false);
        random.fillBitsRandomly (block.getData(), block.getSize());
        // Odd rounds of at least 8 bytes get the real magic and a random length, so those blocks
        // reach the length check and the XML reader.
        if (round % 2 == 1 && block.getSize() >= 8)
        {
            std::memcpy (block.getData(), "VC2!", 4); // get past the magic to the parser
            static_cast<juce::uint32*> (block.getData())[1] = (juce::uint32) random.nextInt();
        }
        restore (processor, block);
    }
    EXPECT_EQ (snapshot (processor), before);
}

TEST_F (State, ALowerCaseRootIsAcceptedAndKeptInLaterBlocks)
{
    KvProcessor processor;
    // The root name is accepted regardless of case. When saving, the original tag and the unknown
    // colour attribute are kept, next to a full set of PARAM children.
    restore (processor, blockOf ("<rxdano program=\"2\" colour=\"red\"><PARAM id=\"p24\" value=\"0.1\"/></rxdano>"));
    EXPECT_EQ (processor.getCurrentProgram(), 2);
    EXPECT_NEAR (processor.value (24), 0.1f, 1e-6f);

    const auto xml = juce::parseXML (textOf (stateOf (processor)));
    EXPECT_EQ (xml->getTagName(), "rxdano");
    EXPECT_EQ (xml->getStringAttribute ("colour"), "red") << "foreign root attributes travel on";
    EXPECT_EQ (xml->getNumChildElements(), KV_NPARAMS);
}

TEST_F (State, MissingExtraAndBrokenParametersRestoreAsFarAsTheyCan)
{
    KvProcessor processor;
    scramble (processor, 4);
    const auto before = valuesOf (processor);

    // An older build's block: no program, no editor settings, a few
    // parameters, one it does not know, one without a value and unusable numbers.
    restore (processor, blockOf ("<RXDANO>"
                                 "<PARAM id=\"p24\" value=\"0.25\"/>"
                                 "<PARAM id=\"p466\" value=\"2\"/>"
                                 "<PARAM id=\"p9999\" value=\"1\"/>"
                                 "<PARAM id=\"p25\"/>"
                                 "<PARAM id=\"p26\" value=\"nan\"/>"
                                 "<PARAM id=\"p27\" value=\"-inf\"/>"
                                 "<PARAM id=\"p28\" value=\"7\"/>"
                                 "<PARAM id=\"p1\" value=\"500\"/>"
                                 "<OTHER id=\"p29\" value=\"0.5\"/>"
                                 "</RXDANO>"));

    std::array<float, KV_NPARAMS> defaults {};
    kv_preset_values (0, defaults.data());
    // Expected after the partial block: set values are taken, and 7 clamps to 1 while 500 clamps
    // to the last wave. A missing or non-finite value reverts to patch 0's default, not to the
    // scrambled one. Unknown ids and non-PARAM tags are ignored, and parameters not named keep
    // their scrambled values.
    std::map<int, float> expected { { 24, 0.25f }, { 466, 2.0f }, { 25, defaults[25] }, { 26, defaults[26] },
                                    { 27, defaults[27] }, { 28, 1.0f }, { 1, (float) (KV_NWAVE - 1) } };
    for (int i = 0; i < KV_NPARAMS; ++i)
    {
        const auto it = expected.find (i);
        const float want = it != expected.end() ? it->second : before[(size_t) i];
        EXPECT_NEAR (processor.value (i), want, 1e-6f) << "parameter " << i;
        EXPECT_TRUE (std::isfinite (processor.params[(size_t) i]->getValue())) << "parameter " << i;
    }
    // Without a program attribute, the current program becomes 0.
    EXPECT_EQ (processor.getCurrentProgram(), 0);
}

TEST_F (State, TheProgramNumberIsClampedToTheList)
{
    for (auto stem : { "a", "b", "c" })
        put (patches().getChildFile (juce::String (stem) + ".rxd"), "<RXDPATCH/>");
    // Three user patches make programs 0 to 62. Numbers clamp to that range, an overflowing number
    // lands on 62, and NaN or text reads as 0.
    const std::pair<const char*, int> cases[] {
        { "500", 62 }, { "-4", 0 }, { "61", 61 }, { "99999999999999", 62 }, { "nan", 0 }, { "many", 0 },
    };
    KvProcessor processor;
    for (const auto& [given, expected] : cases)
    {
        restore (processor, blockOf ("<RXDANO program=\"" + juce::String (given) + "\"/>"));
        EXPECT_EQ (processor.getCurrentProgram(), expected) << "program " << given;
    }
}

TEST_F (State, TheScaleIsClampedAndFallsBackToTheSettingsFile)
{
    KvProcessor processor;
    // The scale is clamped to 0.4..1.5. A missing or non-finite attribute falls back to the
    // settings file, which gives -1 while there is none.
    const std::pair<const char*, float> cases[] {
        { "uiScale=\"9\"", 1.5f }, { "uiScale=\"0.1\"", 0.4f }, { "uiScale=\"0.8\"", 0.8f },
        { "", -1.0f }, { "uiScale=\"nan\"", -1.0f }, { "uiScale=\"inf\"", -1.0f },
    };
    for (const auto& [attribute, expected] : cases)
    {
        restore (processor, blockOf ("<RXDANO " + juce::String (attribute) + "/>"));
        EXPECT_FLOAT_EQ (processor.uiScale.load(), expected) << attribute << " without settings.xml";
    }

    KvProcessor::saveScale (1.2f);
    restore (processor, blockOf ("<RXDANO/>"));
    EXPECT_FLOAT_EQ (processor.uiScale.load(), 1.2f) << "the scale of settings.xml";
}

TEST_F (State, ThePaletteIsReadAsAFlag)
{
    KvProcessor processor;
    // "yes", "true" and "1" count as on regardless of case, and a leading space is allowed.
    // Anything else is off, including an empty value.
    const std::pair<const char*, bool> cases[] {
        { "yes", true }, { "Yes", true }, { "true", true }, { "True", true }, { " 1", true },
        { "no", false }, { "0", false }, { "false", false }, { "", false },
    };
    for (const auto& [given, expected] : cases)
    {
        restore (processor, blockOf ("<RXDANO palette=\"" + juce::String (given) + "\"/>"));
        EXPECT_EQ (processor.palette.load(), expected) << "palette \"" << given << '"';
    }

    restore (processor, blockOf ("<RXDANO/>"));
    EXPECT_TRUE (processor.palette.load()) << "no attribute and no settings.xml";
    // With no palette attribute, the settings file decides. Setting the flag to true first shows
    // that the file's off value replaces it.
    KvProcessor::savePalette (false);
    processor.palette = true;
    restore (processor, blockOf ("<RXDANO/>"));
    EXPECT_FALSE (processor.palette.load()) << "no attribute: the palette of settings.xml";
}

// Whatever a block holds, the block saved after it loads again: a fresh
// processor given it comes out with the same values and program, and saves
// the same block. The reader refuses a document with more than 1024 tags or
// more than 4 MB, so these blocks are what keeps close to those limits.
TEST_F (State, EveryBlockSavedAfterAForeignOrDamagedOneLoadsAgain)
{
    const auto times = [] (const juce::String& text, int n) { return juce::String::repeatedString (text, n); };
    const auto numbered = [] (const juce::String& prefix, int from, int to) {
        juce::String s;
        for (int i = from; i < to; ++i)
            s << "<PARAM id=\"" << prefix << i << "\" value=\"1\"/>";
        return s;
    };
    const auto block = [] (const juce::String& rootAttributes, const juce::String& children) {
        // Every case wraps its children in the same root with program 7. A block that is refused
        // therefore shows up as the program check failing.
        return blockOf ("<?xml version=\"1.0\" encoding=\"UTF-8\"?><RXDANO program=\"7\"" + rootAttributes + ">"
                        + children + "</RXDANO>");
    };
    // 700000 double quotes inside a single-quoted attribute. Each is written back as the six
    // characters &quot;, so two such attributes grow from 1.4 million characters to about 8.4
    // million when saved.
    const juce::String growsWhenWritten = times ("\"", 700000); // each written as &quot;

    struct Case
    {
        const char* what;
        juce::MemoryBlock block;
        std::map<int, float> expected;
        // Null when no foreign child has to survive the save.
        const char* keptId = nullptr; // a foreign child the saved block still carries
    };
    const Case cases[] {
        { "600 children of an unknown id", block ("", times ("<PARAM id=\"x\" value=\"0\"/>", 600)), {}, "x" },
        { "600 copies of a known parameter", block ("", times ("<PARAM id=\"p0\" value=\"0\"/>", 600)), { { 0, 0.0f } } },
        { "duplicates: the last one counts",
          block ("", times ("<PARAM id=\"p24\" value=\"0.9\"/>", 599) + "<PARAM id=\"p24\" value=\"0.25\"/>"),
          { { 24, 0.25f } } },
        { "1020 unknown ids", block ("", numbered ("q", 0, 1020)), {}, "q0" },
        { "a later version's 554 extra parameters", block ("", numbered ("p", 0, KV_NPARAMS + 554)),
          { { 24, 1.0f }, { 466, 1.0f } }, "p1020" },
        { "unknown attributes, children and text",
          block (" colour=\"red\"", times ("<JUNK/>", 200) + "<PARAM id=\"p24\" value=\"0.25\" unit=\"Hz\"><range/>text</PARAM>"
                                        + times ("<PARAM value=\"1\"/>", 300) + "<!-- a comment -->"),
          { { 24, 0.25f } } },
        { "a foreign child with 1000 children of its own", block ("", "<PARAM id=\"x\">" + times ("<a/>", 1000) + "</PARAM>"),
          {} },
        { "a known child with 1000 children of its own",
          block ("", "<PARAM id=\"p24\" value=\"0.25\">" + times ("<a/>", 1000) + "</PARAM>"), { { 24, 0.25f } } },
        { "attributes that grow sixfold when written",
          block (" note='" + growsWhenWritten + "'", "<PARAM id=\"p24\" value='0.25" + growsWhenWritten + "'/>"),
          { { 24, 0.25f } } },
    };

    for (const auto& [what, given, expected, keptId] : cases)
    {
        KvProcessor first;
        scramble (first, 5);
        // The scramble makes sure every expected value came from the block and not from the
        // defaults.
        restore (first, given);
        EXPECT_EQ (first.getCurrentProgram(), 7) << what << ": the block should be accepted";
        for (const auto& [index, v] : expected)
            EXPECT_NEAR (first.value (index), v, 1e-6f) << what << ": parameter " << index;

        const auto saved = stateOf (first);
        KvProcessor fresh;
        restore (fresh, saved);
        // The block saved after a damaged one must load again into a fresh processor with the same
        // result and save the same bytes. Otherwise a song saved once could not be reopened.
        EXPECT_EQ (snapshot (fresh), snapshot (first)) << what << ": the saved block does not load again";
        EXPECT_EQ (stateOf (fresh), saved) << what << ": the reloaded state saves another block";
        if (keptId != nullptr)
            EXPECT_NE (juce::parseXML (textOf (saved))->getChildByAttribute ("id", keptId), nullptr)
                << what << ": " << keptId << " should travel on for the build that knows it";
    }
}
