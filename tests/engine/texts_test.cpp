// Parameter value texts: units, rounding, signs, notes, steps and switches,
// and the same texts under a process locale whose decimal point is a comma.
#include "kova_engine.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

std::string text(int index, float value)
{
    char out[40];
    std::memset(out, 'x', sizeof out);
    kv_value_text(index, value, out);
    EXPECT_NE(std::memchr(out, 0, sizeof out), nullptr) << "text of " << index << " not terminated";
    return std::string(out, strnlen(out, sizeof out));
}

struct TextCase { int index; float value; const char *expected; };

const float NaN = std::numeric_limits<float>::quiet_NaN();

const TextCase CASES[] = {
    // Numbers outside the catalogue.
    { -1, 0.5f, "?" }, { 467, 0.5f, "?" },
    // Pan positions: centre, both ends, the first step off centre.
    { 389, 0.5f, "C" }, { 389, 0.0f, "L50" }, { 389, 1.0f, "R50" }, { 389, 0.49f, "L1" },
    { 40, 0.51f, "R1" }, { 97 + 40, 0.0f, "L50" },
    // The effect balance.
    { 413, 0.5f, "50:50" }, { 413, 0.0f, "100:0" }, { 413, 1.0f, "0:100" },
    // Master tune in tenths of a hertz, the volume in MIDI steps.
    { 464, 0.5f, "440.0 Hz" }, { 464, 1.0f, "452.9 Hz" }, { 464, 0.0f, "427.5 Hz" },
    { 465, 0.75f, "95" }, { 465, 1.0f, "127" }, { 465, 0.0f, "0" },
    // Note names at both ends and at the default bias point.
    { 47, 60.0f / 127, "C4" }, { 92, 0.0f, "C-1" }, { 93, 1.0f, "G9" },
    { 3 * 97 + 92, 61.0f / 127, "C#4" }, { 93, 70.0f / 127, "Bb4" },
    // Velocity point in MIDI steps.
    { 95, 64.0f / 127, "64" }, { 95, 1.0f, "127" },
    // Bend ranges in semitones; a zero bend down shows no minus.
    { 392, 1.0f / 24, "-2" }, { 392, 1.0f, "-48" }, { 392, 0.0f, "0" },
    { 393, 1.0f / 6, "+2" }, { 393, 1.0f, "+12" }, { 393, 0.0f, "+0" },
    // Pitch in semitones and cents.
    { 7, 0.5f, "+0" }, { 7, 1.0f, "+48" }, { 7, 0.0f, "-48" },
    { 8, 0.0f, "-50" }, { 8, 1.0f, "+50" }, { 8, 0.5f, "+0" },
    // Cutoff key follow in percent, -100 .. +150.
    { 26, 0.0f, "-100" }, { 26, 1.0f, "+150" }, { 26, 0.4f, "+0" },
    // Decibels.
    { 407, 0.5f, "+0 dB" }, { 407, 1.0f, "+15 dB" }, { 412, 0.0f, "-15 dB" },
    { 433, 0.0f, "-15 dB" }, { 438, 1.0f, "+15 dB" },
    // Feedback in percent.
    { 449, 0.5f, "+0%" }, { 449, 1.0f, "+98%" }, { 457, 0.0f, "-98%" },
    // Times: milliseconds with one place below 9.5 ms, whole ones below 1 s,
    // seconds with two places from 1 s.
    { 451, 1.0f, "3.00 s" }, { 451, 0.0f, "0.1 ms" }, { 448, 1.0f, "50 ms" },
    { 462, 0.0f, "100 ms" }, { 462, 1.0f, "20.00 s" },
    { 459, 0.0f, "0 ms" }, { 459, 1.0f, "120 ms" }, { 459, 0.05f, "6.0 ms" },
    { 6, 0.0f, "0 ms" }, { 6, 0.2f, "1.00 s" }, { 6, 1.0f, "5.00 s" }, { 6, 0.0018f, "9.0 ms" },
    { 6, 0.0019f, "10 ms" },
    // Frequencies: two places below 10 Hz, whole hertz below 1 kHz, then kHz.
    { 428, 0.0f, "50 Hz" }, { 428, 1.0f, "15.00 kHz" },
    { 429, 0.0f, "0.10 Hz" }, { 446, 1.0f, "10 Hz" }, { 429, 0.5f, "1.00 Hz" },
    // Plain amounts: 0 .. 100 unipolar, -50 .. +50 bipolar.
    { 24, 1.0f, "100" }, { 16, 0.3f, "30" }, { 59, 0.55f, "55" }, { 388, 0.8f, "80" },
    { 13, 0.0f, "-50" }, { 13, 1.0f, "+50" }, { 419, 0.5f, "+0" },
    // Rounding as printf does (63.5 to the even 64), just under a half down; a value just
    // under the centre of a signed amount shows no "-0".
    { 465, 0.5f, "64" }, { 465, 0.496f, "63" },
    { 13, 0.4999f, "+0" }, { 13, 0.49f, "-1" }, { 464, 0.50001f, "440.0 Hz" },
    // Switches: above a half is ON.
    { 0, 1.0f, "ON" }, { 0, 0.5f, "OFF" }, { 0, 0.51f, "ON" }, { 443, 0.0f, "OFF" },
    // Choices: the nearest step, clamped to the list.
    { 1, 0.0f, "Syn Saw 1" }, { 466, 3.0f, "D" }, { 466, 1.5f, "C" }, { 466, 200.0f, "D" },
    { 466, -5.0f, "A" }, { 458, 2.0f, "HALL 1" }, { 420, 23.0f, "EH-DS-SP-PH" },
    // Out of range and NaN: clamped, NaN to the default, before any lookup.
    { 47, 5.0f, "G9" }, { 92, -3.0f, "C-1" }, { 47, NaN, "C4" }, { 93, INFINITY, "G9" },
    { 92, -INFINITY, "C-1" }, { 466, NaN, "A" }, { 0, NaN, "ON" }, { 465, NaN, "95" },
    { 389, -1.0f, "L50" }, { 462, 7.0f, "20.00 s" }, { 7, -0.0f, "-48" }, { 8, NaN, "+0" },
};

void expectAllCases()
{
    for (const auto &c : CASES)
        EXPECT_EQ(text(c.index, c.value), c.expected)
            << "parameter " << c.index << " at " << c.value;
}

// printf's own text in the C locale, "-0" read as "+0".
std::string printfText(const char *format, double x)
{
    char out[40];
    std::snprintf(out, sizeof out, format, x);
    std::string s(out);
    if (s.rfind("-0", 0) == 0 && s.find_first_of("123456789") == std::string::npos)
        s[0] = '+';
    return s;
}

// The place-value formatter rounds as printf does, ties included, across the
// whole range of formats with 0, 1 and 2 places.
void expectPrintfRounding()
{
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "C"));
    for (int i = 0; i <= 4000; i++) {
        const float v = i / 4000.0f;
        const double c = (v - 0.5) * 2;
        EXPECT_EQ(text(465, v), printfText("%.0f", 127 * (double)v)) << v;
        EXPECT_EQ(text(8, v), printfText("%+.0f", (v - 0.5) * 100)) << v;
        EXPECT_EQ(text(464, v), printfText("%.1f Hz", 440 * std::pow(2, c * 50 / 1200))) << v;
        if (v < 1.0f)
            EXPECT_EQ(text(429, v), printfText("%.2f Hz", 0.1 * std::pow(100, (double)v))) << v;
    }
}

TEST(ValueTexts, EveryFormatAtItsEdges)
{
    expectAllCases();
}

TEST(ValueTexts, RoundLikePrintfInTheCLocale)
{
    expectPrintfRounding();
}

TEST(ValueTexts, EveryParameterHasAShortText)
{
    const float values[] = { 0.0f, 0.5f, 1.0f, 100.0f, -1.0f, NaN };
    for (int i = 0; i < KV_NPARAMS; i++)
        for (float v : values) {
            const std::string s = text(i, v);
            EXPECT_FALSE(s.empty()) << "parameter " << i << " at " << v;
            EXPECT_EQ(s.find('?'), std::string::npos) << "parameter " << i << " at " << v;
        }
}

// Switches the process to a comma-decimal locale, as hosts do, and back.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Under CTest LOCPATH points at a locale generated for this test.
        const bool generated = std::getenv("LOCPATH") != nullptr;
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
            if (generated)
                FAIL() << "de_DE.UTF-8 did not load from LOCPATH=" << std::getenv("LOCPATH");
            GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
        }
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 0.5);
        ASSERT_STREQ(probe, "0,5") << "the locale should print a decimal comma";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaLocale, TextsKeepTheirDecimalPoint)
{
    expectAllCases();
}

} // namespace
