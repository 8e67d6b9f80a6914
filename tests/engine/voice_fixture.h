// Small helpers for the voice tests: an engine owned by the test, parameter
// setters by tone and row, and rendering at the host rate.
#pragma once

#include "voices.h"

#include <memory>
#include <vector>

struct EngineDeleter { void operator()(kv_engine *e) const { kv_destroy(e); } };
using Engine = std::unique_ptr<kv_engine, EngineDeleter>;

// An engine whose effects are off, so what comes out is the voices alone.
inline Engine dry_engine(float rate = 44100.0f)
{
    Engine e(kv_create(rate));
    kv_set_param(e.get(), 443, 0);   // CHORUS SW
    kv_set_param(e.get(), 445, 0);   // REVERB SW
    return e;
}

inline void set_tone(kv_engine *e, int tone, int row, float value)
{
    kv_set_param(e, tone * KV_NTONE_PARAMS + row, value);
}

inline void set_all_tones(kv_engine *e, int row, float value)
{
    for (int t = 0; t < KV_NTONES; t++)
        set_tone(e, t, row, value);
}

// Only tone A plays.
inline void only_tone_a(kv_engine *e)
{
    for (int t = 1; t < KV_NTONES; t++)
        set_tone(e, t, KV_TP_TONE_SW, 0);
}

struct Stereo {
    std::vector<float> left, right;
};

inline Stereo render(kv_engine *e, int n)
{
    Stereo s{ std::vector<float>(n), std::vector<float>(n) };
    kv_render(e, s.left.data(), s.right.data(), n);
    return s;
}

// Renders n host samples and throws them away.
inline void run(kv_engine *e, int n)
{
    std::vector<float> l(KV_CHUNK), r(KV_CHUNK);
    while (n > 0) {
        int c = n < KV_CHUNK ? n : KV_CHUNK;
        kv_render(e, l.data(), r.data(), c);
        n -= c;
    }
}

inline int voice_index(const kv_engine *e, const kv_voice *v)
{
    return (int)(v - e->voices);
}
