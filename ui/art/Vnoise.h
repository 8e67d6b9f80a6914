#pragma once

#include <cstdint>

namespace kv_art
{

/** Smooth value noise in [0, 1): hashed lattice values blended with a cubic
    smoothstep; continuous everywhere and exactly the lattice value at integer
    points. The coats and the fader caps are made from it. */
float vnoise (float x, float y, uint32_t seed);

} // namespace kv_art
