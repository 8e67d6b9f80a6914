// The polynomial sine and the rotor of the per-sample oscillators, against
// the library's sine.
#include "sine.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Converts turns to radians for the library reference, since sin_turns takes its argument in
// turns.
const double TWO_PI = 6.283185307179586;

// Sweeps 8,000,001 phases. The double reference sets the 1e-6 bound, but the float reference
// rounds its radian argument in float, so that comparison only needs to agree within 1e-5.
TEST(CheapSine, PolynomialStaysWithinAMillionthOfTheLibrarySine)
{
    double worst = 0, worst_f = 0, at = 0;
    for (long i = -4000000; i <= 4000000; i++) {
        // The reference below uses this same rounded float, so rounding x is not counted as error.
        float x = (float)i / 1000000.0f;   // -4 .. 4 turns, every millionth
        double exact = std::sin(TWO_PI * (double)x);
        double e = std::fabs(sin_turns(x) - exact);
        if (e > worst) {
            worst = e;
            at = x;
        }
        worst_f = std::fmax(worst_f, std::fabs(sin_turns(x) - std::sin((float)TWO_PI * x)));
    }
    EXPECT_LE(worst, 1e-6) << "worst at " << at << " turns";
    EXPECT_LE(worst_f, 1e-5) << "against sinf";
    // Quarter turns land on the extremes and zeros.
    EXPECT_NEAR(sin_turns(0.25f), 1.0f, 1e-6f);
    EXPECT_NEAR(sin_turns(-0.25f), -1.0f, 1e-6f);
    EXPECT_EQ(sin_turns(0.0f), 0.0f);
    EXPECT_NEAR(sin_turns(999.5f), 0.0f, 1e-6f) << "phases far from 0 still fold";
}

// Seeds s and c with the sine and cosine of start, taking the cosine as the sine a quarter turn
// on, and ss and sc likewise for step. Each rotor_turn must advance the pair by one step, so after
// k calls s tracks the sine of start + k * step, and any drift adds up over the 64 calls.
TEST(CheapSine, RotorStaysWithinTenMillionthsOverSixtyFourTurns)
{
    for (float step : { 1e-5f, 7e-5f, 1e-3f, 0.013f, 0.24f })
        for (float start : { 0.0f, 0.1234f, 0.5f, 0.9871f }) {
            float s = sin_turns(start), c = sin_turns(start + 0.25f);
            float ss = sin_turns(step), sc = sin_turns(step + 0.25f);
            for (int k = 0; k < 64; k++) {
                double exact = std::sin(TWO_PI * ((double)start + k * (double)step));
                ASSERT_NEAR(s, exact, 1e-5) << "step " << step << " start " << start << " turn " << k;
                rotor_turn(&s, &c, ss, sc);
            }
        }
}

}  // namespace
