// The JD-990 patch conversion: each kind of byte rule, the step curves with
// their inversions, the wave stand-ins and the effect sequences.
#include "kova_syx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Tone blocks follow at a stride of 92 bytes, so tone t starts at TONE_A + t * 92, while its
// parameters start at t * 97.
constexpr int TONE_A = 118;   // first byte of tone A's block in the slot

// The slot vector must hold KV_SYX_SLOT_BYTES bytes. The result holds one value per engine
// parameter, in the engine's order.
std::vector<float> convert(const std::vector<unsigned char> &slot)
{
    std::vector<float> v(KV_NPARAMS);
    kv_syx_convert(slot.data(), v.data());
    return v;
}

// One byte of an otherwise zero slot set to b.
std::vector<float> convertByte(int at, int b)
{
    // at must lie inside the slot. All other bytes stay 0, so each check sees one byte rule alone.
    std::vector<unsigned char> slot(KV_SYX_SLOT_BYTES, 0);
    slot[at] = (unsigned char)b;
    return convert(slot);
}

int waveNamed(const char *name)
{
    for (int w = 0; w < KV_NWAVE; w++)
        if (std::strcmp(KV_WAVES[w].name, name) == 0)
            return w;
    return -1;
}

// Solves the delay law t = 0.0001 + span * v^2 for v. A 5 ms chorus delay gives sqrt(0.0049 /
// 0.0499), about 0.313, and t = 0.0001 + span gives 1.
double sqrtDelay(double t, double span) { return std::sqrt((t - 0.0001) / span); }

} // namespace

// Byte 0 is the lowest step of each rule. Reversed lists read their last entry (HPF, LFO offset
// +), PITCH COARSE reads -48 as 0, and CTRL DEST reads 1 through b + 1. MASTER TUNE and VOLUME
// keep 0.5 and 0.75.
TEST(SyxConvert, AZeroSlotConvertsToTheLowestSteps)
{
    const auto v = convert(std::vector<unsigned char>(KV_SYX_SLOT_BYTES, 0));
    struct Row { int param; float value; const char *what; };
    const Row rows[] = {
        { 0, 0, "TONE SW A off" }, { 97, 0, "TONE SW B off" }, { 291, 0, "TONE SW D off" },
        { 466, 0, "EDIT TONE A" }, { 388, 0, "PATCH LEVEL" }, { 1, 0, "WAVEFORM Syn Saw 1" },
        { 7, 0, "PITCH COARSE -48" }, { 23, 2, "FILTER MODE HPF" }, { 62, 2, "LFO1 OFFSET +" },
        { 71, 2, "LFO2 OFFSET +" }, { 26, 0, "CUTOFF KEY FOLLOW -100 %" }, { 76, 1, "CTRL1 DEST 1 PITCH" },
        { 90, 1, "CTRL2 DEST 4 PITCH" }, { 428, 0, "PHASER MANUAL 50 Hz" }, { 429, 0, "PHASER RATE 0.1 Hz" },
        { 446, 0, "CHORUS RATE 0.1 Hz" }, { 448, 0, "CHORUS DELAY" }, { 451, 0, "DELAY CENTER TAP" },
        { 453, 0, "DELAY LEFT TAP" }, { 455, 0, "DELAY RIGHT TAP" }, { 449, 0, "CHORUS FEEDBACK -98 %" },
        { 457, 0, "DELAY FEEDBACK -98 %" }, { 458, 0, "REVERB TYPE ROOM 1" }, { 462, 0, "REVERB TIME 0.1 s" },
        { 46, 1, "BIAS DIRECTION UPPER" }, { 6, 0, "TONE DELAY TIME" },
        { 464, 0.5f, "MASTER TUNE keeps its default" }, { 465, 0.75f, "VOLUME keeps its default" },
        { 421, 0, "DISTORTION SW" }, { 443, 0, "CHORUS SW" }, { 445, 0, "REVERB SW" },
    };
    for (const auto &r : rows)
        EXPECT_FLOAT_EQ(v[r.param], r.value) << r.what << " (parameter " << r.param << ")";
}

// One byte set, one parameter checked: scaled rows, fallbacks, steps,
// inversions, the interleaved envelope bytes and the step curves.
TEST(SyxConvert, ByteRules)
{
    // at is the slot byte and b its value. Tone parameters sit at tone * 97 + offset, so KEY RANGE
    // LOW of D, from byte 45, is parameter 383. The common key and velocity bytes run four per
    // field, one per tone: 42 + t, 46 + t, 54 + t and 58 + t.
    struct Row { int at; int b; int param; double expected; const char *what; };
    // A byte past a list's end falls back to one fixed step, which need not be the last. EQ MID
    // FREQ 17 gives 16, but REVERB TYPE 10 gives HALL 1 (2) and CUTOFF KEY FOLLOW 41 gives +50 %.
    // The envelope bytes alternate time and level, while the parameters group the times before the
    // levels.
    const Row rows[] = {
        // scaled, clamped to 1
        { 16, 80, 388, 0.8, "PATCH LEVEL b/100" },
        { 16, 127, 388, 1, "PATCH LEVEL clamps" },
        { 20, 24, 392, 0.5, "BEND RANGE DOWN b/48" },
        { 21, 12, 393, 1, "BEND RANGE UP b/12" },
        { 34, 15, 407, 0.5, "EQ LOW GAIN b/30" },
        { 112, 60, 459, 0.5, "REVERB PRE DELAY b/120" },
        { 42, 127, 92, 1, "KEY RANGE LOW of A b/127" },
        { 45, 127, 3 * 97 + 92, 1, "KEY RANGE LOW of D" },
        { 47, 64, 97 + 93, 64 / 127.0, "KEY RANGE HIGH of B" },
        { 56, 64, 2 * 97 + 95, 64 / 127.0, "VELO POINT of C" },
        { 61, 127, 3 * 97 + 96, 1, "VELO FADE of D" },
        { TONE_A + 8, 48, 7, 0.5, "PITCH COARSE b/96" },
        { TONE_A + 60, 127, 60, 1, "LFO1 DELAY min(b, 100)/100" },
        // switches
        { 19, 2, 391, 1, "VOICE PRIORITY" },
        { 26, 1, 396, 1, "PORTAMENTO SW" },
        { TONE_A + 13, 5, 12, 1, "BENDER SWITCH" },
        // steps and their fallbacks
        { 22, 5, 394, 5, "TONE CTRL SRC1 in range" },
        { 22, 6, 394, 0, "TONE CTRL SRC1 falls back to MOD" },
        { 23, 6, 395, 1, "TONE CTRL SRC2 falls back to AFTER" },
        { 35, 16, 408, 16, "EQ MID FREQ last step" },
        { 35, 17, 408, 16, "EQ MID FREQ falls back to 8 kHz" },
        { 36, 9, 409, 1, "EQ MID Q falls back to 1.0" },
        { 64, 15, 415, 0, "FX CTRL1 DEST falls back" },
        { 88, 5, 439, 2, "SPECTRUM WIDTH falls back to 3" },
        { 111, 9, 458, 9, "REVERB TYPE FLYING 2" },
        { 111, 10, 458, 2, "REVERB TYPE falls back to HALL 1" },
        { 114, 17, 461, 16, "REVERB HF DAMP falls back to BYPASS" },
        { 117, 3, 405, 1, "OCTAVE falls back to 0" },
        { TONE_A + 3, 13, 2, 5, "FXM COLOR b AND 7" },
        { TONE_A + 11, 16, 10, 16, "PITCH KEY FOLLOW +200" },
        { TONE_A + 11, 17, 10, 12, "PITCH KEY FOLLOW falls back to +100" },
        { TONE_A + 12, 25, 11, 12, "PITCH ENV DEPTH falls back to 0" },
        { TONE_A + 16, 21, 15, 10, "P-ENV TIME KF falls back to 0" },
        { TONE_A + 43, 20, 48, 20, "BIAS LEVEL +10" },
        { TONE_A + 45, 15, 42, 7, "PAN KEY FOLLOW falls back to 0" },
        { TONE_A + 56, 7, 56, 2, "VELOCITY CURVE falls back to 3" },
        { TONE_A + 76, 11, 76, 12, "CTRL1 DEST 1 b + 1" },
        { TONE_A + 90, 12, 90, 0, "CTRL2 DEST 4 falls back to OFF" },
        // the JD-990's reversed lists
        { TONE_A + 24, 0, 23, 2, "FILTER MODE HPF" },
        { TONE_A + 24, 1, 23, 1, "FILTER MODE BPF" },
        { TONE_A + 24, 2, 23, 0, "FILTER MODE LPF" },
        { TONE_A + 24, 9, 23, 0, "FILTER MODE beyond" },
        { TONE_A + 62, 0, 62, 2, "LFO1 OFFSET +" },
        { TONE_A + 62, 2, 62, 0, "LFO1 OFFSET -" },
        { TONE_A + 71, 3, 71, 1, "LFO2 OFFSET falls back to 0" },
        { TONE_A + 41, 0, 46, 1, "BIAS DIRECTION UPPER" },
        { TONE_A + 41, 1, 46, 0, "BIAS DIRECTION LOWER" },
        { TONE_A + 41, 2, 46, 2, "BIAS DIRECTION UP&LOW" },
        { TONE_A + 41, 3, 46, 1, "BIAS DIRECTION falls back to UPPER" },
        // envelope bytes interleave times and levels
        { TONE_A + 17, 50, 19, 0.5, "P-ENV L0" },
        { TONE_A + 18, 50, 16, 0.5, "P-ENV T1" },
        { TONE_A + 23, 50, 22, 0.5, "P-ENV L3" },
        { TONE_A + 33, 50, 35, 0.5, "F-ENV L1" },
        { TONE_A + 34, 50, 32, 0.5, "F-ENV T2" },
        { TONE_A + 39, 50, 38, 0.5, "F-ENV L4" },
        { TONE_A + 50, 50, 53, 0.5, "A-ENV L1" },
        { TONE_A + 55, 50, 52, 0.5, "A-ENV T4" },
        // step curves through the inverse of the engine's laws
        { TONE_A + 7, 50, 6, 0.1, "TONE DELAY TIME 0.5 s" },
        { TONE_A + 7, 110, 6, 0.4, "TONE DELAY TIME 2 s" },
        { TONE_A + 7, 123, 6, 3.6 / 5, "TONE DELAY TIME 3.6 s" },
        { TONE_A + 7, 126, 6, 0.9, "TONE DELAY TIME 4.5 s" },
        { TONE_A + 7, 127, 6, 1, "TONE DELAY TIME 5 s" },
        { 77, 10, 428, std::log(3.0) / std::log(300.0), "PHASER MANUAL 150 Hz" },
        { 77, 26, 428, std::log(6.4) / std::log(300.0), "PHASER MANUAL 320 Hz" },
        { 77, 27, 428, std::log(7.0) / std::log(300.0), "PHASER MANUAL 350 Hz" },
        { 77, 50, 428, std::log(22.0) / std::log(300.0), "PHASER MANUAL 1.1 kHz" },
        { 77, 86, 428, std::log(170.0) / std::log(300.0), "PHASER MANUAL 8.5 kHz" },
        { 77, 127, 428, 1, "PHASER MANUAL 29 kHz clamps" },
        { 78, 9, 429, 0.5, "PHASER RATE 1 Hz" },
        { 95, 99, 446, 1, "CHORUS RATE 10 Hz" },
        { 95, 127, 446, 1, "CHORUS RATE clamps" },
        { 97, 49, 448, sqrtDelay(0.005, 0.0499), "CHORUS DELAY 5 ms" },
        { 97, 55, 448, sqrtDelay(0.008, 0.0499), "CHORUS DELAY 8 ms" },
        { 97, 99, 448, sqrtDelay(0.05, 0.0499), "CHORUS DELAY 50 ms" },
        { 97, 127, 448, 1, "CHORUS DELAY clamps" },
        { 98, 49, 449, 0.5, "CHORUS FEEDBACK 0 %" },
        { 98, 98, 449, 1, "CHORUS FEEDBACK +98 %" },
        { 110, 127, 457, 1, "DELAY FEEDBACK clamps" },
        { TONE_A + 27, 5, 26, 0.2, "CUTOFF KEY FOLLOW -50 %" },
        { TONE_A + 27, 10, 26, 0.4, "CUTOFF KEY FOLLOW 0 %" },
        { TONE_A + 27, 30, 26, 0.8, "CUTOFF KEY FOLLOW +100 %" },
        { TONE_A + 27, 40, 26, 1, "CUTOFF KEY FOLLOW +150 %" },
        { TONE_A + 27, 41, 26, 0.6, "CUTOFF KEY FOLLOW falls back to +50 %" },
        { 115, 9, 462, std::log(10.0) / std::log(200.0), "REVERB TIME 1 s in a room" },
        { 115, 79, 462, std::log(80.0) / std::log(200.0), "REVERB TIME 8 s" },
        { 115, 95, 462, std::log(160.0) / std::log(200.0), "REVERB TIME 16 s" },
        { 115, 99, 462, 1, "REVERB TIME 20 s is the top" },
        { 115, 127, 462, 1, "REVERB TIME clamps" },
    };
    // The step curves are checked through the engine's laws. TONE DELAY TIME is seconds / 5, so
    // byte 110 (2 s) gives 0.4. PHASER MANUAL is log(f / 50) / log(300), so 150 Hz reads log 3 /
    // log 300. REVERB TIME in a room is log(t / 0.1) / log(200). CUTOFF KEY FOLLOW spreads
    // -100..+150 % over 0..1, while its bytes step 10 % below zero and 5 % above, so byte 30 is
    // +100 % and gives 0.8.
    for (const auto &r : rows)
        EXPECT_NEAR(convertByte(r.at, r.b)[r.param], r.expected, 1e-6)
            << r.what << ": byte " << r.at << " = " << r.b << ", parameter " << r.param;
}

// Byte 25 of each 92-byte block is CUTOFF FREQ. The value 50 converts to 0.5 on that tone's
// parameter t * 97 + 24 alone, and the other tones keep the zero slot's 0.
TEST(SyxConvert, EachToneBlockLandsOnItsOwnTone)
{
    for (int t = 0; t < 4; t++) {
        const auto v = convertByte(TONE_A + t * 92 + 25, 50);
        for (int u = 0; u < 4; u++)
            EXPECT_FLOAT_EQ(v[u * 97 + 24], u == t ? 0.5f : 0.0f) << "CUTOFF FREQ of tone " << u;
    }
}

// Byte 24 switches tone t on by bit t and ignores higher bits, so 0x7A gives B and D. Byte 25
// picks the edit tone by the lowest set bit of its low four: 0x0C gives C (2), and 0x70, with none
// of them set, gives A (0).
TEST(SyxConvert, ToneSwitchesAndEditTone)
{
    struct Row { int sw; int edit; const char *on; int editTone; };
    const Row rows[] = {
        { 0x0F, 0x01, "ABCD", 0 }, { 0x05, 0x02, "AC", 1 }, { 0x08, 0x0C, "D", 2 },
        { 0x7A, 0x08, "BD", 3 }, { 0x00, 0x70, "", 0 },
    };
    for (const auto &r : rows) {
        std::vector<unsigned char> slot(KV_SYX_SLOT_BYTES, 0);
        slot[24] = (unsigned char)r.sw;
        slot[25] = (unsigned char)r.edit;
        const auto v = convert(slot);
        std::string on;
        for (int t = 0; t < 4; t++)
            if (v[t * 97] == 1)
                on += (char)('A' + t);
        EXPECT_EQ(on, r.on) << "byte 24 = " << r.sw;
        EXPECT_FLOAT_EQ(v[466], (float)r.editTone) << "byte 25 = " << r.edit;
    }
}

// Byte 44 of a tone block holds pan 0..100 as b / 100 with PAN MODE 0. Bytes 101..103 select modes
// 1..3 with pan centred at 0.5, and any higher byte reads as mode 1.
TEST(SyxConvert, PanAndPanMode)
{
    struct Row { int b; float pan; float mode; };
    const Row rows[] = { { 0, 0, 0 }, { 50, 0.5f, 0 }, { 100, 1, 0 }, { 101, 0.5f, 1 },
                         { 102, 0.5f, 2 }, { 103, 0.5f, 3 }, { 104, 0.5f, 1 }, { 127, 0.5f, 1 } };
    for (const auto &r : rows) {
        const auto v = convertByte(TONE_A + 44, r.b);
        EXPECT_FLOAT_EQ(v[40], r.pan) << "PAN from " << r.b;
        EXPECT_FLOAT_EQ(v[41], r.mode) << "PAN MODE from " << r.b;
    }
}

// The switch bytes after the sequence byte list the effects in the sequence's order, and the
// converter reorders them into fixed parameters: distortion, phaser, spectrum and enhancer at
// 421..424, and chorus, delay and reverb at 443..445. For example, sequence 8 (PH-SP-EH-DS) with
// bytes 1 0 0 1 turns on phaser and distortion. Sequence 24, and sequence 6 in the second group,
// read as sequence 0.
TEST(SyxConvert, EffectSwitchesFollowTheSequenceOrder)
{
    struct Row { int seqByte; int seq; std::vector<int> bytes; std::vector<int> params; std::vector<float> on; const char *what; };
    const Row rows[] = {
        { 69, 8, { 1, 0, 0, 1 }, { 421, 422, 423, 424 }, { 1, 1, 0, 0 }, "PH-SP-EH-DS" },
        { 69, 0, { 1, 0, 0, 1 }, { 421, 422, 423, 424 }, { 1, 0, 0, 1 }, "DS-PH-SP-EH" },
        { 69, 23, { 0, 1, 1, 0 }, { 421, 422, 423, 424 }, { 1, 0, 1, 0 }, "EH-DS-SP-PH" },
        { 69, 24, { 1, 1, 0, 0 }, { 421, 422, 423, 424 }, { 1, 1, 0, 0 }, "out of range: DS-PH-SP-EH" },
        { 91, 4, { 1, 0, 1 }, { 443, 444, 445 }, { 0, 1, 1 }, "RV-CH-DL" },
        { 91, 5, { 0, 1, 1 }, { 443, 444, 445 }, { 1, 1, 0 }, "RV-DL-CH" },
        { 91, 6, { 1, 0, 0 }, { 443, 444, 445 }, { 1, 0, 0 }, "out of range: CH-DL-RV" },
    };
    for (const auto &r : rows) {
        std::vector<unsigned char> slot(KV_SYX_SLOT_BYTES, 0);
        slot[r.seqByte] = (unsigned char)r.seq;
        const int first = r.seqByte + 1;
        for (size_t k = 0; k < r.bytes.size(); k++)
            slot[first + k] = (unsigned char)r.bytes[k];
        const auto v = convert(slot);
        for (size_t k = 0; k < r.params.size(); k++)
            EXPECT_FLOAT_EQ(v[r.params[k]], r.on[k]) << r.what << ", parameter " << r.params[k];
    }
}

// dl_tap widens its increments as the nine-bit step rises. It moves in 0.1 ms steps from 0.1 to 5
// ms (steps 0..49), then 0.5 ms to 10 ms, 1 ms from 11 to 40 ms, 10 ms from 50 to 200 ms, and 20
// ms from 220 ms up to 3 s at step 245. Steps 246..255 carry their own values from 0.125 s to 2 s,
// and steps outside 0..255 take the value of the nearest end.
TEST(SyxConvert, DelayTapsUseNineBitSteps)
{
    struct Row { int d; double seconds; };
    const Row rows[] = {
        { 0, 0.0001 }, { 49, 0.005 }, { 50, 0.0055 }, { 59, 0.01 }, { 60, 0.011 }, { 89, 0.04 },
        { 90, 0.05 }, { 105, 0.2 }, { 106, 0.22 }, { 245, 3.0 }, { 246, 0.125 }, { 251, 0.5 },
        { 254, 1.0 }, { 255, 2.0 }, { -5, 0.0001 }, { 999, 2.0 },
    };
    for (const auto &r : rows)
        EXPECT_NEAR(dl_tap(r.d), r.seconds, 1e-6) << "step " << r.d;

    // d = (first byte AND 1) x 128 + second byte; the upper bits are ignored.
    std::vector<unsigned char> slot(KV_SYX_SLOT_BYTES, 0);
    slot[101] = 0x7F, slot[102] = 127;   // 255: two beats at 120 BPM
    slot[104] = 0, slot[105] = 89;       // 40 ms
    slot[107] = 1, slot[108] = 0;        // 128
    const auto v = convert(slot);
    // Byte pairs 101/102, 104/105 and 107/108 give the center, left and right taps (parameters
    // 451, 453 and 455). Each is normalized by sqrtDelay over a 2.9999 s span.
    EXPECT_NEAR(v[451], sqrtDelay(2.0, 2.9999), 1e-6);
    EXPECT_NEAR(v[453], sqrtDelay(0.04, 2.9999), 1e-6);
    // Step 128 is 22 steps past step 106 (0.22 s), so 0.22 + 0.02 * 22 = 0.66 s.
    EXPECT_NEAR(v[455], sqrtDelay(0.2 + 0.02 * 23, 2.9999), 1e-6);
}

// Byte 115 is read on the curve of the type converted from byte 111, after its fallback. Type 12
// falls back to HALL 1 and reads byte 19 as 2 s, like ROOM 1. GATE reads byte 9 as 0.5, and FLYING
// 2 reads 1 at byte 99.
TEST(SyxConvert, ReverbTimeFollowsTheConvertedType)
{
    struct Row { int type; int b; double expected; const char *what; };
    const Row rows[] = {
        { 0, 19, std::log(20.0) / std::log(200.0), "ROOM 1, 2 s" },
        { 12, 19, std::log(20.0) / std::log(200.0), "out of range is HALL 1" },
        { 6, 9, 0.5, "GATE, 50 ms" },
        { 9, 99, 1, "FLYING 2, 0.5 s" },
    };
    for (const auto &r : rows) {
        std::vector<unsigned char> slot(KV_SYX_SLOT_BYTES, 0);
        slot[111] = (unsigned char)r.type;
        slot[115] = (unsigned char)r.b;
        EXPECT_NEAR(convert(slot)[462], r.expected, 1e-6) << r.what;
    }
}

TEST(SyxConvert, WaveStandInsAreCatalogueWaves)
{
    std::set<std::string> used;
    for (int n = 0; n < KV_SYX_NWAVES; n++) {
        EXPECT_GE(waveNamed(WAVE_TO[n]), 0) << "wave " << n << " stands in with \"" << WAVE_TO[n] << "\"";
        used.insert(WAVE_TO[n]);
    }
    EXPECT_EQ(used.size(), 79u);
}

TEST(SyxConvert, WaveNumbers)
{
    struct Row { int b0, b1, b2; const char *wave; const char *what; };
    const Row rows[] = {
        { 0, 0, 0, "Syn Saw 1", "wave 0" },
        { 0, 0, 70, "Piano", "wave 70" },
        { 0, 1, 13, "Strings", "wave 141, nine bits" },
        { 0, 0x7F, 13, "Strings", "only bit 0 of the high byte counts" },
        { 0, 1, 66, "Spectrum 3", "wave 194" },
        { 0, 1, 67, "Spectrum 3", "wave 195 beyond the list" },
        { 0, 1, 127, "Spectrum 3", "wave 255" },
        { 1, 0, 70, "Syn Saw 1", "a card wave" },
    };
    for (int t = 0; t < 4; t++) {
        for (const auto &r : rows) {
            std::vector<unsigned char> slot(KV_SYX_SLOT_BYTES, 0);
            unsigned char *block = &slot[TONE_A + t * 92];
            block[0] = (unsigned char)r.b0, block[1] = (unsigned char)r.b1, block[2] = (unsigned char)r.b2;
            EXPECT_FLOAT_EQ(convert(slot)[t * 97 + 1], (float)waveNamed(r.wave)) << r.what << ", tone " << t;
        }
    }
}

// kv_syx_tone converts one block into tone t's parameters t * 97 + 1 through t * 97 + 91. It
// leaves the switch at t * 97 and parameters 92..96, which come from the common bytes. Tone
// numbers 4 and -1 write nothing. The -1 fill works as a marker because converted values must be
// at least 0, as the last test requires.
TEST(SyxConvert, ToneConversionWritesOnlyItsTone)
{
    std::vector<float> v(KV_NPARAMS, -1.0f);
    std::vector<unsigned char> block(KV_SYX_TONE_BYTES, 3);
    kv_syx_tone(block.data(), 2, v.data());
    for (int i = 0; i < KV_NPARAMS; i++) {
        const bool inside = i >= 2 * 97 + 1 && i <= 2 * 97 + 91;
        EXPECT_EQ(v[i] != -1.0f, inside) << "parameter " << i;
    }
    std::vector<float> untouched(KV_NPARAMS, -1.0f);
    kv_syx_tone(block.data(), 4, untouched.data());
    kv_syx_tone(block.data(), -1, untouched.data());
    EXPECT_EQ(untouched, std::vector<float>(KV_NPARAMS, -1.0f));
}

// Whatever the bytes, even ones a 7-bit scan never delivers, every value
// lies in its parameter's range.
TEST(SyxConvert, AnyBytesGiveValuesInRange)
{
    // A fixed seed keeps the 200 rounds repeatable. Odd rounds draw bytes 0..255 and even rounds
    // 0..127, and every value must be finite and within 0..kv_param_max(i).
    std::mt19937 rng(990);
    for (int round = 0; round < 200; round++) {
        std::vector<unsigned char> slot(KV_SYX_SLOT_BYTES);
        const int top = round % 2 ? 256 : 128;
        for (auto &b : slot)
            b = (unsigned char)(rng() % top);
        const auto v = convert(slot);
        for (int i = 0; i < KV_NPARAMS; i++) {
            ASSERT_TRUE(std::isfinite(v[i])) << "parameter " << i;
            ASSERT_GE(v[i], 0.0f) << "parameter " << i;
            ASSERT_LE(v[i], kv_param_max(i)) << "parameter " << i;
        }
    }
}
