// The JD-990 System Exclusive scan: which messages count, how their bytes
// fill the patch memory slots, and when a slot becomes a patch.
#include "kova_syx.h"
#include "syx_frames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace syxfix;

namespace {

// Reads at most max records into a buffer of KV_SYX_NSLOTS entries, so max must not exceed that. A
// negative return is treated as no records, and the vector is cut to the count returned.
std::vector<kv_syx_patch> parse(const Bytes &data, int max = KV_SYX_NSLOTS)
{
    std::vector<kv_syx_patch> out(KV_SYX_NSLOTS);
    const int n = kv_syx_parse(data.data(), data.size(), out.data(), max);
    out.resize(n < 0 ? 0 : (size_t)n);
    return out;
}

// The expected values come from the converter run directly on the whole slot, and each record the
// scan finds must match them exactly.
std::vector<float> converted(const Bytes &slot)
{
    std::vector<float> v(KV_NPARAMS);
    kv_syx_convert(slot.data(), v.data());
    return v;
}

// Copies all KV_NPARAMS values so whole records compare with one EXPECT_EQ.
std::vector<float> valuesOf(const kv_syx_patch &p)
{
    return std::vector<float>(p.values, p.values + KV_NPARAMS);
}

// Joins the slot labels with commas in the order returned, so one string checks both which slots
// came out and their order.
std::string labels(const std::vector<kv_syx_patch> &patches)
{
    std::string s;
    for (const auto &p : patches)
        s += (s.empty() ? "" : ",") + std::string(p.slot);
    return s;
}

} // namespace

// The table runs TEMP, PART 1..7, I-11..I-88 at 8..71, then C-11..C-88 at 72..135. For example,
// I-34 is slot 8 + 2 * 8 + 3 = 27, and its address has a2 = 19, its index within the bank.
TEST(SyxSlots, LabelsAndAddressesInSlotOrder)
{
    kv_syx_slot table[KV_SYX_NSLOTS];
    kv_syx_slots(table);
    struct Row { int slot; const char *label; uint32_t address; };
    const Row rows[] = {
        { 0, "TEMP", pack(3, 0, 0, 0) },   { 1, "PART 1", pack(2, 0, 0, 0) },
        { 7, "PART 7", pack(2, 6, 0, 0) }, { 8, "I-11", pack(6, 0, 0, 0) },
        { 9, "I-12", pack(6, 1, 0, 0) },   { 16, "I-21", pack(6, 8, 0, 0) },
        { 27, "I-34", pack(6, 19, 0, 0) }, { 71, "I-88", pack(6, 63, 0, 0) },
        { 72, "C-11", pack(10, 0, 0, 0) }, { 135, "C-88", pack(10, 63, 0, 0) },
    };
    for (const auto &r : rows) {
        EXPECT_STREQ(table[r.slot].label, r.label) << "slot " << r.slot;
        EXPECT_EQ(table[r.slot].address, r.address) << r.label;
    }
}

// However the dump was cut into messages, the same patch comes out.
TEST(SyxScan, AnyCutOfATemporaryPatchGivesOnePatch)
{
    const Bytes slot = patchBytes("WARM PAD");
    const uint32_t base = slotBase("TEMP");
    struct Cut { const char *what; Bytes data; };
    // The second send, in 33-byte pieces, rewrites the same addresses with the same bytes, so
    // there is still one record.
    Bytes twice = chunked(base, slot, 486);
    append(twice, chunked(base, slot, 33));
    const Cut cuts[] = {
        { "one message", chunked(base, slot, 486) },
        { "a message per block", perBlock(base, slot) },
        { "100-byte messages across address boundaries", chunked(base, slot, 100) },
        { "one byte per message", chunked(base, slot, 1) },
        { "the same patch twice", twice },
    };
    for (const auto &c : cuts) {
        const auto got = parse(c.data);
        ASSERT_EQ(got.size(), 1u) << c.what;
        EXPECT_STREQ(got[0].name, "WARM PAD") << c.what;
        EXPECT_STREQ(got[0].slot, "TEMP") << c.what;
        EXPECT_EQ(valuesOf(got[0]), converted(slot)) << c.what;
    }
}

TEST(SyxScan, AFullBankComesOutInSlotOrder)
{
    // Two single slots plus 64 internal and 64 card patches make 130 records. fullDump seeds I-11
    // with 3 and counts up, so C-88, the 128th bank patch, had seed 130.
    const auto got = parse(fullDump());
    ASSERT_EQ(got.size(), 130u);
    EXPECT_STREQ(got[0].slot, "TEMP");
    EXPECT_STREQ(got[1].slot, "PART 3");
    EXPECT_STREQ(got[2].slot, "I-11");
    EXPECT_STREQ(got[2].name, "PATCH I-11");
    EXPECT_STREQ(got[65].slot, "I-88");
    EXPECT_STREQ(got[66].slot, "C-11");
    EXPECT_STREQ(got[129].slot, "C-88");
    EXPECT_STREQ(got[129].name, "PATCH C-88");
    // Each slot's own bytes, not a neighbour's.
    EXPECT_EQ(valuesOf(got[129]), converted(patchBytes("PATCH C-88", 3 + 127)));
}

TEST(SyxScan, MaxLimitsTheRecordsFromTheFirstSlot)
{
    // max keeps the first records in slot order; 0 gives none.
    EXPECT_EQ(labels(parse(fullDump(), 3)), "TEMP,PART 3,I-11");
    EXPECT_TRUE(parse(fullDump(), 0).empty());
}

TEST(SyxScan, EverySlotKindIsFound)
{
    Bytes data;
    // The patches are sent from C-88 down to TEMP, yet the records come out in slot order.
    for (const char *label : { "C-88", "PART 7", "I-34", "PART 1", "TEMP" })
        append(data, perBlock(slotBase(label), patchBytes(label)));
    EXPECT_EQ(labels(parse(data)), "TEMP,PART 1,PART 7,I-34,C-88");
}

TEST(SyxScan, ForeignMessagesBetweenThePatchesChangeNothing)
{
    const Bytes slot = patchBytes("LEAD");
    Frame otherMaker, otherModel, request;
    otherMaker.maker = 0x43;
    otherModel.model = 0x16;
    request.command = 0x11;
    const Bytes noise(486, 0x11);
    Bytes data;
    // Each foreign message carries 486 bytes of 0x11, enough to fill a slot, and is followed by
    // I-11's first half again. These messages either sit at addresses outside every slot (a2 = 64
    // is past I-88, and I-11 + 486 is past its end) or differ in maker, model or command. A
    // note-on/off pair also lies outside any SysEx. The match with converted(slot) shows that none
    // of them wrote into I-11.
    for (const Bytes &m : { frame(pack(0, 0, 0, 0), noise), frame(pack(5, 0, 0, 0), noise),
                            frame(pack(6, 64, 0, 0), noise), frame(slotBase("I-11") + 486, noise),
                            frame(slotBase("I-11"), noise, otherMaker),
                            frame(slotBase("I-11"), noise, otherModel),
                            frame(slotBase("I-11"), noise, request), Bytes{ 0x90, 60, 100, 0x80, 60, 0 } }) {
        append(data, m);
        append(data, chunked(slotBase("I-11"), slot, 54, 0, 243));
    }
    // Only now does I-11 get its second half and pass the distinct-byte count.
    append(data, chunked(slotBase("I-11"), slot, 54, 243, 486));
    const auto got = parse(data);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_STREQ(got[0].slot, "I-11");
    EXPECT_EQ(valuesOf(got[0]), converted(slot));
}

TEST(SyxScan, AnyDeviceNumberIsAccepted)
{
    Frame f;
    f.device = 0x7F;
    // Device byte 0x7F, unlike the default 0x10, still counts.
    EXPECT_EQ(parse(frame(slotBase("TEMP"), patchBytes("X"), f)).size(), 1u);
}

// More than 436 of the 486 bytes make a patch; the missing ones read as 0.
TEST(SyxScan, DistinctByteRule)
{
    const Bytes slot = patchBytes("EDGE");
    const uint32_t base = slotBase("I-12");
    struct Row { const char *what; Bytes data; size_t patches; };
    // The count is of distinct addresses. Bytes 0..435 sent twice still count 436 and give
    // nothing, while 437 distinct bytes make a patch whose bytes 437..485 read as 0.
    Bytes repeated = chunked(base, slot, 100, 0, 436);
    append(repeated, chunked(base, slot, 7, 0, 436));
    const Row rows[] = {
        { "436 bytes", chunked(base, slot, 100, 0, 436), 0 },
        { "436 bytes, sent twice", repeated, 0 },
        { "437 bytes", chunked(base, slot, 100, 0, 437), 1 },
    };
    for (const auto &r : rows)
        EXPECT_EQ(parse(r.data).size(), r.patches) << r.what;

    Bytes partial = slot;
    std::fill(partial.begin() + 437, partial.end(), 0);
    EXPECT_EQ(valuesOf(parse(chunked(base, slot, 100, 0, 437))[0]), converted(partial))
        << "missing bytes convert as 0";
}

TEST(SyxScan, ALaterMessageOverwritesAnEarlierOne)
{
    const uint32_t base = slotBase("TEMP");
    // This 8-byte message rewrites name bytes 0..7. Bytes 8..15 keep FIRST's blank padding, which
    // is trimmed, so the name reads SECOND.
    Bytes data = chunked(base, patchBytes("FIRST"), 486);
    append(data, frame(base, Bytes{ 'S', 'E', 'C', 'O', 'N', 'D', ' ', ' ' }));
    const auto got = parse(data);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_STREQ(got[0].name, "SECOND");
}

TEST(SyxScan, NamesAreCleaned)
{
    struct Row { std::string bytes; const char *slot; const char *name; };
    // Name bytes 0..15 are cleaned as follows. Trailing blanks are dropped but leading ones are
    // kept, and tab, 0x01 and 0x7F each become a space. An all-blank or all-control name takes the
    // slot label instead. Printable punctuation, slashes included, passes through unchanged, up to
    // all 16 characters.
    const Row rows[] = {
        { "  SOFT   PAD    ", "TEMP", "  SOFT   PAD" },
        { std::string("A\tB\x01\x7F" "C", 6), "TEMP", "A B  C" },
        { "                ", "I-34", "I-34" },
        { std::string("\x1B\x1B", 2), "C-11", "C-11" },
        { "../ETC/PASSWD   ", "TEMP", "../ETC/PASSWD" },
        { "A/B\\C:D*E?F\"G<H>", "TEMP", "A/B\\C:D*E?F\"G<H>" },
        { "1234567890ABCDEF", "TEMP", "1234567890ABCDEF" },
    };
    for (const auto &r : rows) {
        Bytes slot = patchBytes("");
        for (int k = 0; k < 16; k++)
            slot[k] = k < (int)r.bytes.size() ? (unsigned char)r.bytes[k] : ' ';
        const auto got = parse(chunked(slotBase(r.slot), slot, 486));
        ASSERT_EQ(got.size(), 1u) << r.name;
        EXPECT_STREQ(got[0].name, r.name);
    }
}

// Files that hold no complete JD-990 patch, or hold one among damage: the
// count each gives, and never a crash.
TEST(SyxScan, DamagedAndForeignInput)
{
    const Bytes slot = patchBytes("GOOD");
    const uint32_t base = slotBase("TEMP");
    const Bytes good = chunked(base, slot, 486);
    // 480 bytes sit in complete messages. Losing the final F7 drops only the last 6, which leaves
    // more than 436, so one patch remains.
    const Bytes goodInPieces = chunked(base, slot, 40);   // the last piece holds 6 bytes
    auto withGood = [&](Bytes before) { append(before, good); return before; };
    auto withoutLast = [](Bytes b) { b.pop_back(); return b; };
    Frame badSum;
    badSum.checksumError = 1;

    Bytes highBit = good;
    // Index 9 + 200 is data byte 200, after F0, four header bytes and four address bytes.
    highBit[9 + 200] |= 0x80;   // a status byte inside the data, checksum still right mod 128
    // 01 80 00 00 would spill into a1 and land on PART 1 (02 00 00 00).
    Bytes highAddress = frame(pack(1, 0, 0, 0), slot);
    highAddress[6] = 0x80;

    Bytes longFrame = patchBytes("LONG");
    // Sent at TEMP, the first 486 of these bytes still make a patch and the rest fall outside any
    // slot. Sent at the top packed address, none of them land in a slot.
    longFrame.resize(100000, 0x22);

    // A Standard MIDI File: each SysEx event is F0, a length, then the
    // rest of the message.
    Bytes smf = { 'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0x20, 0 };
    for (int k = 0; k < 486; k += 100) {
        const Bytes m = frame(base + (uint32_t)k, Bytes(slot.begin() + k, slot.begin() + std::min(k + 100, 486)));
        append(smf, { 0, 0xF0, (unsigned char)(m.size() - 1) });   // below 128: one length byte
        smf.insert(smf.end(), m.begin() + 1, m.end());
    }

    struct Row { const char *what; Bytes data; size_t patches; };
    const Row rows[] = {
        { "empty file", {}, 0 },
        { "lone F0", { 0xF0 }, 0 },
        { "lone F7", { 0xF7 }, 0 },
        { "missing final F7", withoutLast(good), 0 },
        { "missing final F7 after complete messages", withoutLast(goodInPieces), 1 },
        { "stray F7 before the patch", withGood({ 0xF7, 0x41, 0xF7 }), 1 },
        { "cut-off message before the patch", withGood(Bytes(good.begin(), good.begin() + 300)), 1 },
        { "header only, then the patch", withGood({ 0xF0, 0x41, 0x10, 0x57, 0x12 }), 1 },
        { "bad checksum", frame(base, slot, badSum), 0 },
        { "message shorter than 12 bytes", { 0xF0, 0x41, 0x10, 0x57, 0x12, 3, 0, 0, 0, 0x7D, 0xF7 }, 0 },
        { "byte of 0x80 or more inside the data", highBit, 0 },
        { "address byte of 0x80 or more", highAddress, 0 },
        { "addresses outside every slot", frame(pack(127, 127, 127, 0), slot), 0 },
        { "a message running past the slot", frame(base, longFrame), 1 },
        { "100 KB message at the top of the address space", frame(pack(127, 127, 127, 127), longFrame), 0 },
        { "Standard MIDI File", smf, 0 },
        { "all F0", Bytes(5000, 0xF0), 0 },
        { "all F7", Bytes(5000, 0xF7), 0 },
    };
    for (const auto &r : rows)
        EXPECT_EQ(parse(r.data).size(), r.patches) << r.what;
}

TEST(SyxScan, AMessageRunningIntoTheNextSlotFillsOnlyAddressesInside)
{
    // The first 100 bytes of TEMP's end run past it into nothing; PART 1
    // lies elsewhere, so TEMP stays short and no other slot fills.
    const Bytes slot = patchBytes("RUN");
    // TEMP's first 386 bytes go out in four messages, then one 600-byte message starts at 386. Its
    // first 100 bytes complete the slot, and the 500 padding bytes of 0x55 have no slot to land
    // in.
    Bytes data = chunked(slotBase("TEMP"), slot, 100, 0, 386);
    Bytes tail(slot.begin() + 386, slot.end());
    tail.resize(600, 0x55);
    append(data, frame(slotBase("TEMP") + 386, tail));
    const auto got = parse(data);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(valuesOf(got[0]), converted(slot));
}

TEST(SyxScan, NullDataFindsNothing)
{
    kv_syx_patch p;
    // A null buffer of length 0 yields a count of 0.
    EXPECT_EQ(kv_syx_parse(nullptr, 0, &p, 1), 0);
}
