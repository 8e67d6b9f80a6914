// The comparison forms of fmaxf and fminf that control updates use must give
// the library's bits, or the sound moves: NaN on either side, infinities,
// equal and ordinary values.
#include "clamp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

uint32_t bits(float x)
{
    uint32_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

TEST(Clamp, InlineMaxAndMinGiveTheLibrarysBits)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float values[] = { 0.0f, -0.0f, 1.0f, -1.0f, 0.45f, 1e-30f, -1e30f, inf, -inf, nan };
    for (float a : values) {
        for (float b : values) {
            if (std::isnan(a) && std::isnan(b))
                continue;   // a NaN either way; its payload carries nothing
            if (a == 0.0f && b == 0.0f)
                continue;   // the sign of a tie of zeros is left open
            EXPECT_EQ(bits(fmaxf_inline(a, b)), bits(std::fmax(a, b))) << "max of " << a << " and " << b;
            EXPECT_EQ(bits(fminf_inline(a, b)), bits(std::fmin(a, b))) << "min of " << a << " and " << b;
        }
    }
}

}  // namespace
