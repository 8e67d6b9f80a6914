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
    using Rows = std::array<float*, count>;
    /** Fills out[k][a] with field k at (x[a], y) for a from 0 to points − 1. */
    using Source = std::function<void (float y, const float* x, int points, const Rows& out)>;

    /** A row of `width` pixels at `scale` device pixels per design unit. */
    CoarseFields (Source source, float spacing, float scale, int width);

    /** Fills out[k][0 .. width) with field k along the pixel row whose
        centre lies at y. */
    void row (float y, const Rows& out);

private:
    using LatticeRow = std::array<std::vector<float>, count>;

    void sampleLatticeRow (int index, LatticeRow& values) const;

    Source source;
    float spacing;
    std::vector<float> latticeX;        // the lattice columns' x in design units
    std::vector<int> cellOfColumn;      // the lattice column left of each pixel
    std::vector<float> weightOfColumn;  // how far the pixel lies towards the next one
    LatticeRow above, below, blended;
    int aboveIndex;                     // the lattice row held in `above`
};

} // namespace kv_art
