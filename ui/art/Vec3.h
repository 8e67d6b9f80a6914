#pragma once

#include <cmath>

namespace kv_art
{

/** A direction or position in the panel's light space. */
struct Vec3
{
    float x, y, z;

    Vec3 operator+ (const Vec3& o) const { return { x + o.x, y + o.y, z + o.z }; }
    Vec3 operator* (float k) const { return { x * k, y * k, z * k }; }
    float dot (const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
    float length() const { return std::sqrt (dot (*this)); }
    Vec3 normalised() const
    {
        const float l = length();
        return { x / l, y / l, z / l };
    }
    /** The same direction at length 1, by one division instead of three. */
    Vec3 unit() const { return *this * (1.0f / length()); }
};

/** The cubic ease 3x² − 2x³ of x in [0, 1]. */
inline float smoothstep (float x) { return x * x * (3.0f - 2.0f * x); }

} // namespace kv_art
