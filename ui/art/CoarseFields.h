#pragma once

#include <array>
#include <functional>
#include <vector>

namespace kv_art
{

/** Fields that change slowly across a coat, sampled on a square lattice of
    `spacing` design units anchored at the coat's origin and blended
    bilinearly for every pixel of a row. A lattice value depends only on its
    position and a pixel's blend only on its own, so a pixel comes out the
    same whichever band of rows renders it. */
class CoarseFields
{
public:
    static constexpr int count = 3;
    using Sample = std::array<float, count>;
    using Source = std::function<Sample (float x, float y)>;

    /** A row of `width` pixels at `scale` device pixels per design unit. */
    CoarseFields (Source source, float spacing, float scale, int width);

    /** Fills out[k][0 .. width) with field k along the pixel row whose
        centre lies at y. */
    void row (float y, const std::array<float*, count>& out);

private:
    void sampleLatticeRow (int index, std::vector<Sample>& values) const;

    Source source;
    float spacing;
    std::vector<int> cellOfColumn;      // the lattice column left of each pixel
    std::vector<float> weightOfColumn;  // how far the pixel lies towards the next one
    std::vector<Sample> above, below, blended;
    int aboveIndex;                     // the lattice row held in `above`
};

} // namespace kv_art
