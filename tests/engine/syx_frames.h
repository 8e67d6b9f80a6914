// Test fixtures for the JD-990 import: patch slots and the DT1 messages that
// carry them, built the way a JD-990 or a librarian writes them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace syxfix {

using Bytes = std::vector<unsigned char>;

constexpr int SLOT_BYTES = 486;
constexpr int COMMON_BYTES = 118;
constexpr int TONE_BYTES = 92;

// The packed address a1 * 2^21 + a2 * 2^14 + a3 * 2^7 + a4.
inline uint32_t pack(int a1, int a2, int a3, int a4)
{
    return (uint32_t)a1 << 21 | (uint32_t)a2 << 14 | (uint32_t)a3 << 7 | (uint32_t)a4;
}

// Base address of a slot by its label: "TEMP", "PART 1".."PART 7",
// "I-11".."I-88", "C-11".."C-88".
inline uint32_t slotBase(const std::string &label)
{
    if (label == "TEMP")
        return pack(3, 0, 0, 0);
    if (label.rfind("PART ", 0) == 0)
        return pack(2, label[5] - '1', 0, 0);
    const int nn = (label[2] - '1') * 8 + (label[3] - '1');
    return pack(label[0] == 'I' ? 6 : 10, nn, 0, 0);
}

// The 64 labels of a bank in slot order, prefix 'I' or 'C'.
inline std::vector<std::string> bankLabels(char prefix)
{
    std::vector<std::string> labels;
    for (int bank = 1; bank <= 8; bank++)
        for (int number = 1; number <= 8; number++)
            labels.push_back(std::string(1, prefix) + "-" + std::to_string(bank) + std::to_string(number));
    return labels;
}

// A slot's 486 bytes: the name in bytes 0..15 (blank-padded), every other
// byte a 7-bit pattern that differs from slot to slot.
inline Bytes patchBytes(const std::string &name, int seed = 0)
{
    Bytes slot(SLOT_BYTES);
    for (size_t k = 0; k < slot.size(); k++)
        slot[k] = (unsigned char)((k * 7 + (size_t)seed * 13 + 1) % 128);
    for (size_t k = 0; k < 16; k++)
        slot[k] = k < name.size() ? (unsigned char)name[k] : ' ';
    return slot;
}

struct Frame {
    int maker = 0x41, device = 0x10, model = 0x57, command = 0x12;
    int checksumError = 0;   // added to the right checksum
};

// One message F0 maker device model command a1..a4 data checksum F7, the
// checksum making address and data sum to 0 modulo 128.
inline Bytes frame(uint32_t address, const Bytes &data, const Frame &f = {})
{
    Bytes m = { 0xF0, (unsigned char)f.maker, (unsigned char)f.device, (unsigned char)f.model,
                (unsigned char)f.command };
    for (int shift : { 21, 14, 7, 0 })
        m.push_back((unsigned char)(address >> shift & 0x7F));
    m.insert(m.end(), data.begin(), data.end());
    unsigned sum = 0;
    for (size_t k = 5; k < m.size(); k++)
        sum += m[k];
    m.push_back((unsigned char)((128 - sum % 128 + (unsigned)f.checksumError) % 128));
    m.push_back(0xF7);
    return m;
}

// Bytes [from, to) of a slot as messages of at most `chunk` data bytes,
// each addressed at the slot's base plus its offset.
inline Bytes chunked(uint32_t base, const Bytes &slot, int chunk, int from = 0, int to = SLOT_BYTES)
{
    Bytes out;
    for (int k = from; k < to; k += chunk) {
        const int n = std::min(chunk, to - k);
        const Bytes m = frame(base + (uint32_t)k, Bytes(slot.begin() + k, slot.begin() + k + n));
        out.insert(out.end(), m.begin(), m.end());
    }
    return out;
}

// One message for the common data and one per tone block, as a JD-990
// sends a patch.
inline Bytes perBlock(uint32_t base, const Bytes &slot)
{
    Bytes out = chunked(base, slot, COMMON_BYTES, 0, COMMON_BYTES);
    for (int t = 0; t < 4; t++) {
        const int at = COMMON_BYTES + t * TONE_BYTES;
        const Bytes m = chunked(base, slot, TONE_BYTES, at, at + TONE_BYTES);
        out.insert(out.end(), m.begin(), m.end());
    }
    return out;
}

inline void append(Bytes &to, const Bytes &more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// A full dump: TEMP, PART 3, all 64 internal and all 64 card patches, each
// in 100-byte messages.
inline Bytes fullDump()
{
    Bytes out = chunked(slotBase("TEMP"), patchBytes("TEMP PATCH", 1), 100);
    append(out, chunked(slotBase("PART 3"), patchBytes("PART THREE", 2), 100));
    int seed = 3;
    for (char prefix : { 'I', 'C' })
        for (const auto &label : bankLabels(prefix))
            append(out, chunked(slotBase(label), patchBytes("PATCH " + label, seed++), 100));
    return out;
}

} // namespace syxfix
