// Writes the fuzz corpus seeds for the JD-990 import from the test fixtures:
// the usual cuts of a dump, a full bank and a few damaged files.
#include "seed_file.h"
#include "syx_frames.h"

#include <cstdio>
#include <filesystem>
#include <string>

using namespace syxfix;

namespace {

bool write(const std::string &dir, const char *name, const Bytes &data)
{
    return writeSeed(dir, name, data.data(), data.size());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: syx_seeds corpus-folder\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const Bytes slot = patchBytes("SEED PAD");
    const uint32_t temp = slotBase("TEMP");
    Bytes cut = chunked(temp, slot, 100);
    cut.resize(cut.size() - 150);
    Bytes mixed = frame(pack(0, 0, 0, 0), Bytes(40, 1));
    append(mixed, perBlock(slotBase("PART 2"), slot));
    append(mixed, { 0xF7, 0xF0, 0x41, 0x10 });
    append(mixed, chunked(slotBase("C-57"), patchBytes("CARD"), 64));
    bool ok = write(dir, "temp_one_message", chunked(temp, slot, 486))
        && write(dir, "temp_per_block", perBlock(temp, slot))
        && write(dir, "temp_100_byte_chunks", chunked(temp, slot, 100))
        && write(dir, "temp_cut_off", cut)
        && write(dir, "mixed_slots_and_noise", mixed)
        && write(dir, "full_dump", fullDump());
    if (!ok)
        std::fprintf(stderr, "syx_seeds: cannot write into %s\n", dir.c_str());
    return ok ? 0 : 1;
}
