#pragma once

#include <cstdint>

namespace kv_art
{

/** Smooth value noise in [0, 1): hashed lattice values blended with a cubic
    smoothstep; continuous everywhere and exactly the lattice value at integer
    points. The coats and the fader caps are made from it; inline, as a coat
    evaluates it about thirteen times per pixel. */
inline float vnoise (float x, float y, uint32_t seed)
{
    constexpr uint32_t stepX = 374761393u;
    constexpr uint32_t stepY = 668265263u;
    const auto latticeValue = [] (uint32_t h) {
        h ^= h >> 13;
        h *= 1274126177u;
        h ^= h >> 16;
        return (float) (h & 0xffffffu) * (1.0f / 16777216.0f);
    };
    // floor() by truncation and a step down for negative fractions.
    const auto floorOf = [] (float v) {
        const auto i = (int32_t) v;
        return i - (int32_t) ((float) i > v);
    };

    const int32_t ix = floorOf (x), iy = floorOf (y);
    const float fx = x - (float) ix, fy = y - (float) iy;
    // Lattice coordinates wrap as unsigned 32-bit values, negative ones included.
    const uint32_t base = (uint32_t) ix * stepX + (uint32_t) iy * stepY - seed * 2048144777u;

    const float a = latticeValue (base);
    const float b = latticeValue (base + stepX);
    const float c = latticeValue (base + stepY);
    const float d = latticeValue (base + stepX + stepY);

    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy;
}

} // namespace kv_art
