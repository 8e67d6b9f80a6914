// Rendered audio against a stored reference: a fixed set of takes (factory
// patches, every wave in groups of four with every structure, FXM, sync,
// effects and moving controllers, three host rates) must come out as the
// reference file says, within the tolerance below.
//
// The reference was written by the engine before its speed work, so this is
// the before/after comparison of that work. After an intended change of the
// sound, write it anew:
//   KOVA_WRITE_RENDER_REFERENCE=1 build/tests/engine/render_reference_test
#include "kova_engine.h"
#include "wide_lanes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Largest difference allowed, in full-scale units. The reference is the
// engine before its speed work; since then the per-sample sines of the unison
// vibratos, modal partials, FM operators and effect modulations come from a
// polynomial and rotors (within 1e-5 of the library's sine, see sine_test),
// and the noise band-passes and the filter stages step their states in a
// rearranged form (equal to rounding; the filter's is the more precise at low
// cutoffs). That moves a sample by at most 2e-5 (measured up to 1.4e-5).
// Where FXM feeds a tone's output back into its phase, or distortion and the
// phaser's resonance follow, a difference of one rounding grows: a noise
// burst at the attack that differs by 1e-7 is 3.5e-3 apart 90 ms later.
// Those takes allow 5e-3 (-46 dBFS).
const float TOLERANCE = 2e-5f;
const float TOLERANCE_FEEDBACK = 5e-3f;

const char *REFERENCE_FILE = KOVA_TEST_DATA_DIR "/render_reference.f32";

enum { BLOCK = 96, PRE_ROLL = 4096, KEPT_HELD = 384, KEPT_RELEASED = 128 };

struct Take {
    std::string name;
    float rate;
    int preset;     // -1: the default patch with a wave group
    int group;      // waves 4 group .. 4 group + 3 on tones A..D
    int notes;
    float tolerance;
};

// A factory patch with FXM, distortion or the phaser.
bool amplifies(int preset)
{
    float v[KV_NPARAMS];
    kv_preset_values(preset, v);
    bool fxm = false;
    for (int t = 0; t < KV_NTONES; t++)
        fxm = fxm || v[t * KV_NTONE_PARAMS + 3] > 0;   // FXM DEPTH
    return fxm || v[421] > 0 || v[422] > 0;           // DISTORTION SW, PHASER SW
}

std::vector<Take> takes()
{
    std::vector<Take> all;
    for (int p = 0; p < KV_NPRESETS; p += 3)
        all.push_back({ "patch " + std::to_string(p), 48000, p, 0, 4,
                        amplifies(p) ? TOLERANCE_FEEDBACK : TOLERANCE });
    for (float rate : { 44100.0f, 96000.0f })
        all.push_back({ "patch 1 at " + std::to_string((int)rate), rate, 1, 0, 6, TOLERANCE });
    for (int g = 0; g * 4 < KV_NWAVE; g++) {
        bool feedback = g % 3 == 1 || g % 4 == 3;   // FXM, or every effect (see wave_group)
        all.push_back({ "waves from " + std::to_string(4 * g), 48000, -1, g, 3,
                        feedback ? TOLERANCE_FEEDBACK : TOLERANCE });
    }
    return all;
}

// Waves 4g..4g+3; structures, FXM, solo sync and effects vary with g.
void wave_group(kv_engine *e, int g)
{
    for (int t = 0; t < KV_NTONES; t++) {
        int base = t * KV_NTONE_PARAMS;
        kv_set_param(e, base + 0, 1);                              // TONE SW
        kv_set_param(e, base + 1, (float)((4 * g + t) % KV_NWAVE)); // WAVEFORM
    }
    kv_set_param(e, 403, (float)(g % 6));         // STRUCTURE A&B
    kv_set_param(e, 404, (float)((g / 2) % 6));   // STRUCTURE C&D
    if (g % 3 == 1) {                             // FXM on tone B
        kv_set_param(e, KV_NTONE_PARAMS + 2, (float)(g % 8));
        kv_set_param(e, KV_NTONE_PARAMS + 3, 0.6f);
    }
    if (g % 5 == 2) {                             // solo, synced to a master
        kv_set_param(e, 400, 1);
        kv_set_param(e, 402, (float)(1 + g % 4));
        for (int t = 0; t < KV_NTONES; t++)
            kv_set_param(e, t * KV_NTONE_PARAMS + 4, 1);
    }
    bool effects = g % 4 == 3;
    for (int p : { 421, 422, 423, 424, 443, 444, 445 })
        kv_set_param(e, p, effects ? 1.0f : 0.0f);
}

// The take's kept samples, left and right interleaved.
std::vector<float> render(const Take &k)
{
    kv_engine *e = kv_create(k.rate);
    if (k.preset >= 0) {
        float v[KV_NPARAMS];
        kv_preset_values(k.preset, v);
        for (int i = 0; i < KV_NPARAMS; i++)
            kv_set_param(e, i, v[i]);
    } else {
        wave_group(e, k.group);
    }
    for (int i = 0; i < k.notes; i++)
        kv_note_on(e, 43 + 7 * i, 0.45f + 0.1f * (float)i);

    std::vector<float> kept, left(BLOCK), right(BLOCK);
    int done = 0;
    auto block = [&](int b, int keep_from) {
        if (k.preset < 0 && k.group % 2 == 0) {   // controllers move
            kv_set_mod(e, (float)(b % 50) / 49.0f);
            kv_set_bend(e, (float)(b % 40 - 20) / 20.0f);
            kv_set_aftertouch(e, (float)(b % 30) / 29.0f);
        }
        kv_render(e, left.data(), right.data(), BLOCK);
        for (int i = 0; i < BLOCK; i++) {
            if (done + i >= keep_from) {
                kept.push_back(left[i]);
                kept.push_back(right[i]);
            }
        }
        done += BLOCK;
    };
    int b = 0;
    while (done < PRE_ROLL + KEPT_HELD)
        block(b++, PRE_ROLL);
    kept.resize(2 * KEPT_HELD);
    for (int n = 0; n < 128; n++)
        kv_note_off(e, n);
    done = 0;
    while (done < KEPT_RELEASED)
        block(b++, 0);
    kept.resize(2 * (KEPT_HELD + KEPT_RELEASED));
    kv_destroy(e);
    return kept;
}

std::vector<float> render_all()
{
    std::vector<float> all;
    for (const Take &k : takes()) {
        std::vector<float> one = render(k);
        all.insert(all.end(), one.begin(), one.end());
    }
    return all;
}

TEST(RenderReference, TakesMatchTheStoredReference)
{
    std::vector<float> now = render_all();
    if (std::getenv("KOVA_WRITE_RENDER_REFERENCE") != nullptr) {
        FILE *f = std::fopen(REFERENCE_FILE, "wb");
        ASSERT_NE(f, nullptr) << "cannot write " << REFERENCE_FILE;
        ASSERT_EQ(std::fwrite(now.data(), sizeof(float), now.size(), f), now.size());
        std::fclose(f);
        GTEST_SKIP() << "reference written: " << REFERENCE_FILE;
    }
    FILE *f = std::fopen(REFERENCE_FILE, "rb");
    ASSERT_NE(f, nullptr) << "missing " << REFERENCE_FILE;
    std::vector<float> ref(now.size() + 1);
    size_t got = std::fread(ref.data(), sizeof(float), ref.size(), f);
    std::fclose(f);
    ASSERT_EQ(got, now.size()) << "the reference holds a different set of takes";

    const std::vector<Take> all = takes();
    const size_t per_take = 2 * (KEPT_HELD + KEPT_RELEASED);
    for (size_t t = 0; t < all.size(); t++) {
        float worst = 0.0f;
        size_t at = 0;
        for (size_t i = t * per_take; i < (t + 1) * per_take; i++) {
            float d = std::fabs(now[i] - ref[i]);
            if (!(d <= worst)) {
                worst = d;
                at = i - t * per_take;
            }
        }
        EXPECT_LE(worst, all[t].tolerance)
            << all[t].name << ": sample " << at / 2 << (at % 2 ? " right" : " left") << " is "
            << now[t * per_take + at] << ", the reference " << ref[t * per_take + at];
    }
}

// The vector kernels' AVX2 builds against their portable builds: every take
// the same to the bit.
TEST(RenderReference, WideAndPortableKernelsRenderEveryTakeAlike)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (!__builtin_cpu_supports("avx2"))
        GTEST_SKIP() << "this processor has no AVX2";
    const std::vector<float> wide = render_all();
    kv_portable_lanes = 1;
    const std::vector<float> portable = render_all();
    kv_portable_lanes = 0;
    ASSERT_EQ(wide.size(), portable.size());
    const std::vector<Take> all = takes();
    const size_t per_take = 2 * (KEPT_HELD + KEPT_RELEASED);
    for (size_t t = 0; t < all.size(); t++)
        EXPECT_EQ(std::memcmp(&wide[t * per_take], &portable[t * per_take], per_take * sizeof(float)), 0)
            << all[t].name;
#else
    GTEST_SKIP() << "the kernels have one build on this processor";
#endif
}

}  // namespace
