#pragma once

namespace kv_art
{

/** Where the one lamp and the viewer stand, in panel design units; heights
    are measured towards the viewer, out of the panel's plane. */
struct Light
{
    float lampX, lampY, lampHeight;
    float eyeX, eyeY, eyeHeight;

    /** The same light for a part whose origin lies dy units lower on the panel. */
    constexpr Light movedUp (float dy) const
    {
        return { lampX, lampY - dy, lampHeight, eyeX, eyeY - dy, eyeHeight };
    }
};

/** The lamp in front of the panel that lights every drawn piece. */
constexpr Light LAMP { 1700.0f, 120.0f, 700.0f, 1000.0f, 560.0f, 2400.0f };

} // namespace kv_art
