/*
 * Produces per-pixel rows of several fields by bilinear interpolation from a coarse lattice whose
 * values come from the source callback. The constructor maps each pixel column to its lattice cell
 * and its weight within that cell. row keeps the two lattice rows that bracket y and blends them
 * vertically, then across each column. When y moves on by one cell, the lower row is reused, so
 * rows are cheapest when asked for in increasing y.
 */
#include "CoarseFields.h"

#include <climits>
#include <cmath>
#include <utility>

namespace kv_art
{

// aboveIndex starts at INT_MIN, so the first call to row samples both lattice rows.
CoarseFields::CoarseFields (Source sourceToUse, float latticeSpacing, float scale, int width)
    : source (std::move (sourceToUse)), spacing (latticeSpacing), cellOfColumn ((size_t) width),
      weightOfColumn ((size_t) width), aboveIndex (INT_MIN)
{
    int lastCell = 0;
    for (int i = 0; i < width; ++i)
    {
        // Pixel centres are mapped to the lattice. Column 5 at scale 2 with spacing 4 gives 5.5 /
        // 2 / 4 = 0.6875: cell 0, weight 0.6875.
        const float cell = ((float) i + 0.5f) / scale / spacing;
        const int index = (int) std::floor (cell);
        cellOfColumn[(size_t) i] = index;
        weightOfColumn[(size_t) i] = cell - (float) index;
        lastCell = index;
    }
    // The lattice gets one point past the last cell, so blend[a + 1] exists for the rightmost
    // column.
    for (int a = 0; a <= lastCell + 1; ++a)
        latticeX.push_back ((float) a * spacing);
    for (auto* fields : { &above, &below, &blended })
        for (auto& field : *fields)
            field.resize (latticeX.size());
}

void CoarseFields::sampleLatticeRow (int index, LatticeRow& values) const
{
    source ((float) index * spacing, latticeX.data(), (int) latticeX.size(),
            { values[0].data(), values[1].data(), values[2].data() });
}

void CoarseFields::row (float y, const Rows& out)
{
    const float cell = y / spacing;
    const int index = (int) std::floor (cell);
    // A step down of exactly one cell turns the old lower row into the upper one and samples only
    // the new lower row. Any other jump samples both rows, and the same cell samples neither.
    if (index == aboveIndex + 1)
    {
        std::swap (above, below);
        sampleLatticeRow (index + 1, below);
    }
    else if (index != aboveIndex)
    {
        sampleLatticeRow (index, above);
        sampleLatticeRow (index + 1, below);
    }
    aboveIndex = index;

    // wy is y's fraction within its cell, used to weight the lower lattice row against the upper
    // one.
    const float wy = cell - (float) index;
    for (size_t k = 0; k < count; ++k)
    {
        const float* __restrict upper = above[k].data();
        const float* __restrict lower = below[k].data();
        float* __restrict blend = blended[k].data();
        for (size_t a = 0; a < latticeX.size(); ++a)
            blend[a] = upper[a] + (lower[a] - upper[a]) * wy;

        float* __restrict field = out[k];
        for (size_t i = 0; i < cellOfColumn.size(); ++i)
        {
            const auto a = (size_t) cellOfColumn[i];
            field[i] = blend[a] + (blend[a + 1] - blend[a]) * weightOfColumn[i];
        }
    }
}

} // namespace kv_art
