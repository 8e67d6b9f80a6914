#pragma once

#include <cstdint>
#include <cstring>

namespace kv_art
{

/** x^p for x in [0, 1] and p >= 0 with no library call, so that a loop over
    it runs in vector lanes: 2^(p log2 x). The logarithm comes from the series
    in t = (m − 1) / (m + 1) for the mantissa m in [√½, √2), which keeps its
    relative error below 1e-7 even next to x = 1, where a highlight's powers
    live; the power of two from the nearest integer and a sixth-order series
    for the rest in [−½, ½] (relative error below 2e-7). Results below 2^−126
    come out as about 2^−126. */
inline float powOfUnit (float x, float p)
{
    constexpr float smallest = 1.0e-30f;
    x = x > smallest ? x : smallest;
    uint32_t bits;
    std::memcpy (&bits, &x, sizeof bits);
    constexpr uint32_t rootHalf = 0x3f3504f3u; // √½ as float bits
    const int32_t exponent = (int32_t) (bits - rootHalf) >> 23;
    const uint32_t mantissaBits = bits - ((uint32_t) exponent << 23);
    float m;
    std::memcpy (&m, &mantissaBits, sizeof m);
    const float t = (m - 1.0f) / (m + 1.0f), t2 = t * t;
    const float log2x = (float) exponent
                      + t * (2.88539008f + t2 * (0.961796694f + t2 * (0.577078016f + t2 * (0.412198583f + t2 * 0.320598898f))));

    float y = p * log2x;
    y = y > -126.0f ? y : -126.0f;
    const auto whole = (int32_t) (y - 0.5f); // nearest integer, as y <= 0 (truncation goes up)
    const float z = (y - (float) whole) * 0.693147181f;
    const float fraction = 1.0f + z * (1.0f + z * (0.5f + z * (1.0f / 6.0f + z * (1.0f / 24.0f + z * (1.0f / 120.0f + z * (1.0f / 720.0f))))));
    const uint32_t powerBits = (uint32_t) (whole + 127) << 23;
    float power;
    std::memcpy (&power, &powerBits, sizeof power);
    return fraction * power;
}

} // namespace kv_art
