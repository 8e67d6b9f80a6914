#pragma once

#include <cstdint>

namespace kv_art
{

/** The face's random draws: a 32-bit xorshift step, each draw taking the top
    24 bits of the new state as a fraction in [0, 1). Every seeded detail of
    the face comes from one of these, so a seed always draws the same piece.
*/
class Xorshift
{
public:
    explicit Xorshift (uint32_t seed) : state (seed) {}

    float draw()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (float) (state >> 8) * (1.0f / 16777216.0f);
    }

    /** A draw mapped to [-1, 1). */
    float signedDraw() { return 2.0f * draw() - 1.0f; }

private:
    uint32_t state;
};

} // namespace kv_art
