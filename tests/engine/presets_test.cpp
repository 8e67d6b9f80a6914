// The factory bank: names, categories, tones, value ranges and the patches
// that are given value by value.
#include "kova_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Expands a bank number into all KV_NPARAMS values through kv_preset_values; the tests compare
// these vectors with EXPECT_EQ, so every value must match exactly, not approximately.
std::vector<float> expand(int preset)
{
    std::vector<float> v(KV_NPARAMS);
    kv_preset_values(preset, v.data());
    return v;
}

// Builds a string of one letter per tone, from 'A' upward, for each tone whose first parameter in
// its block of KV_NTONE_PARAMS is above 0.5; tones 0 and 2 on give "AC".
std::string tones_on(const std::vector<float> &v)
{
    std::string on;
    for (int t = 0; t < KV_NTONES; t++)
        if (v[t * KV_NTONE_PARAMS] > 0.5f)
            on += (char)('A' + t);
    return on;
}

struct BankRow { int number; const char *name; const char *category; const char *tones; };

// The patches at the edges of each category, and those given value by value.
const BankRow ROWS[] = {
    { 0, "INIT", "INIT", "A" },
    { 1, "Dawn Sweep", "PAD", "ABCD" },
    { 2, "Night Pizz", "KEY", "ABC" },
    { 6, "Nasty Reso", "BASS", "AB" },
    { 7, "Slow Sync", "LEAD", "AB" },
    { 8, "Fantasy Bells", "BELL", "ABCD" },
    { 9, "Angel Choir", "CHOIR", "ABCD" },
    { 10, "Analog Brass", "BRASS", "ABC" },
    { 15, "S&H Lab", "FX", "AB" },
    { 23, "Clavinet Dano", "KEY", "A" },
    { 35, "Ring Bass", "BASS", "ABC" },
    { 38, "Split Bass/Pad", "SPLIT", "ABC" },
    { 47, "Kova Brass", "BRASS", "AB" },
    { 56, "Pulse Seq", "SEQ", "A" },
    { 59, "Enhanced Pluck", "KEY", "AB" },
};

TEST(FactoryBank, NamesCategoriesAndTones)
{
    // Rows are looked up by bank number, so a patch moved to another slot fails on its name before
    // its tones are checked.
    for (const auto &row : ROWS) {
        const kv_preset &p = KV_PRESETS[row.number];
        EXPECT_STREQ(p.name, row.name) << "patch " << row.number;
        EXPECT_STREQ(p.category, row.category) << row.name;
        // Tones compare as whole strings, so an extra tone switched on fails as surely as a
        // missing one.
        EXPECT_EQ(tones_on(expand(row.number)), row.tones) << row.name;
    }
}

TEST(FactoryBank, CategoriesFirstAppearInTheirOrder)
{
    const std::vector<std::string> expected = {
        "INIT", "PAD", "KEY", "BASS", "LEAD", "BELL", "CHOIR", "BRASS", "FX", "SPLIT", "SEQ" };
    std::vector<std::string> seen;
    // Each category is recorded only the first time it is met; later repeats are skipped, so the
    // list holds bank order of first appearance and any category not in the expected list makes it
    // differ.
    for (int i = 0; i < KV_NPRESETS; i++) {
        std::string c = KV_PRESETS[i].category;
        bool known = false;
        for (const auto &s : seen) known = known || s == c;
        if (!known) seen.push_back(c);
    }
    EXPECT_EQ(seen, expected);
}

TEST(FactoryBank, EveryValueIsInRangeAndStepsAreWhole)
{
    for (int p = 0; p < KV_NPRESETS; p++) {
        const std::vector<float> v = expand(p);
        // An override list ends at its first entry with a negative index; patches may only address
        // indices below KV_P_MASTER_TUNE.
        for (const kv_override *o = KV_PRESETS[p].overrides; o->index >= 0; o++) {
            ASSERT_LT(o->index, KV_NPARAMS) << KV_PRESETS[p].name;
            EXPECT_LT(o->index, KV_P_MASTER_TUNE) << KV_PRESETS[p].name << " touches a global setting";
        }
        for (int i = 0; i < KV_NPARAMS; i++) {
            const kv_param_info *info = kv_param(i);
            EXPECT_TRUE(v[i] >= 0.0f && v[i] <= kv_param_max(i))
                << KV_PRESETS[p].name << ' ' << info->name << " = " << v[i];
            // Choice and switch values must be whole numbers, checked by comparing each with its
            // rounding.
            if (info->kind == KV_CHOICE || info->kind == KV_SWITCH)
                EXPECT_EQ(v[i], std::round(v[i])) << KV_PRESETS[p].name << ' ' << info->name;
        }
        // Every patch, whatever its overrides, leaves master tune at 0.5, volume at 0.75 and edit
        // tone at 0.
        EXPECT_EQ(v[KV_P_MASTER_TUNE], 0.5f) << KV_PRESETS[p].name;
        EXPECT_EQ(v[KV_P_VOLUME], 0.75f) << KV_PRESETS[p].name;
        EXPECT_EQ(v[KV_P_EDIT_TONE], 0.0f) << KV_PRESETS[p].name;
    }
}

TEST(FactoryBank, NumbersOutsideTheBankGiveTheBase)
{
    const std::vector<float> base = expand(0);
    for (int i = 0; i < KV_NPARAMS; i++) {
        float def = kv_param(i)->def;
        // Patch 0 holds these three indices at zero; every other index equals its parameter's
        // default.
        bool switched_off = i == 97 || i == 194 || i == 291;
        EXPECT_EQ(base[i], switched_off ? 0.0f : def) << kv_param(i)->name;
    }
    // Numbers before or past the bank, however large, give the same vector as patch 0.
    EXPECT_EQ(expand(-1), base);
    EXPECT_EQ(expand(60), base);
    EXPECT_EQ(expand(1 << 30), base);
}

struct Given { int index; float value; };

TEST(FactoryBank, PatchesGivenValueByValue)
{
    // Spot values of patch 38, compared exactly, so each float here must equal the stored value
    // bit for bit.
    const Given split[] = {
        { 1, 13 }, { 93, 0.46457f }, { 24, 0.53219f }, { 7, 0.375f }, { 98, 31 },
        { 189, 0.47244f }, { 137, 0.35f }, { 195, 23 }, { 202, 0.56f }, { 234, 0.65f },
        { 458, 3 }, { 461, 11 }, { 446, 0.30103f }, { 388, 0.73583f },
    };
    const std::vector<float> s = expand(38);
    for (const auto &g : split)
        EXPECT_EQ(s[g.index], g.value) << "Split Bass/Pad " << kv_param(g.index)->name;

    const Given pulse[] = {
        { 1, 7 }, { 24, 0.64919f }, { 28, 0.9f }, { 55, 0 }, { 444, 1 }, { 451, 0.35351f },
        { 457, 0.725f }, { 458, 1 }, { 443, 0 }, { 388, 0.99984f },
    };
    const std::vector<float> q = expand(56);
    for (const auto &g : pulse)
        EXPECT_EQ(q[g.index], g.value) << "Pulse Seq " << kv_param(g.index)->name;

    // Counting entries up to the terminator pins the length of both lists, so an override added or
    // dropped fails here even when the spot values still match.
    int split_count = 0, pulse_count = 0;
    for (const kv_override *o = KV_PRESETS[38].overrides; o->index >= 0; o++) split_count++;
    for (const kv_override *o = KV_PRESETS[56].overrides; o->index >= 0; o++) pulse_count++;
    EXPECT_EQ(split_count, 67);
    EXPECT_EQ(pulse_count, 41);
}

}  // namespace
