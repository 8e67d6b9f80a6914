/*
 * Computes 2-D value noise. The four lattice corners around (x, y) are hashed from their integer
 * coordinates and the seed into values in [0, 1), then blended with smoothstep weights.
 */
#include "Vnoise.h"

#include <cmath>

namespace kv_art
{

namespace
{
constexpr uint32_t stepX = 374761393u;
constexpr uint32_t stepY = 668265263u;
constexpr uint32_t seedMix = 2048144777u;

float latticeValue (uint32_t h)
{
    h ^= h >> 13;
    h *= 1274126177u;
    h ^= h >> 16;
    // The low 24 bits times 2^−24 give a value in [0, 1) that a float holds exactly.
    return (float) (h & 0xffffffu) * (1.0f / 16777216.0f);
}
} // namespace

float vnoise (float x, float y, uint32_t seed)
{
    const float floorX = std::floor (x), floorY = std::floor (y);
    const float fx = x - floorX, fy = y - floorY;
    // Lattice coordinates wrap as unsigned 32-bit values, negative ones included.
    const auto ix = (uint32_t) (int32_t) floorX;
    const auto iy = (uint32_t) (int32_t) floorY;
    // Neighbouring corners are base plus stepX and/or stepY, so one multiply-add serves all four.
    const uint32_t base = ix * stepX + iy * stepY - seed * seedMix;

    const float a = latticeValue (base);
    const float b = latticeValue (base + stepX);
    const float c = latticeValue (base + stepY);
    const float d = latticeValue (base + stepX + stepY);

    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    // This is the bilinear blend expanded: sx = sy = 0 gives a, and sx = sy = 1 gives d.
    return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy;
}

} // namespace kv_art
