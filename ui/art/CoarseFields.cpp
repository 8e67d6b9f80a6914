#include "CoarseFields.h"

#include <climits>
#include <cmath>
#include <utility>

namespace kv_art
{

CoarseFields::CoarseFields (Source sourceToUse, float latticeSpacing, float scale, int width)
    : source (std::move (sourceToUse)), spacing (latticeSpacing), cellOfColumn ((size_t) width),
      weightOfColumn ((size_t) width), aboveIndex (INT_MIN)
{
    int lastCell = 0;
    for (int i = 0; i < width; ++i)
    {
        const float cell = ((float) i + 0.5f) / scale / spacing;
        const int index = (int) std::floor (cell);
        cellOfColumn[(size_t) i] = index;
        weightOfColumn[(size_t) i] = cell - (float) index;
        lastCell = index;
    }
    const auto columns = (size_t) lastCell + 2;
    above.resize (columns);
    below.resize (columns);
    blended.resize (columns);
}

void CoarseFields::sampleLatticeRow (int index, std::vector<Sample>& values) const
{
    const float y = (float) index * spacing;
    for (size_t a = 0; a < values.size(); ++a)
        values[a] = source ((float) a * spacing, y);
}

void CoarseFields::row (float y, const std::array<float*, count>& out)
{
    const float cell = y / spacing;
    const int index = (int) std::floor (cell);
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

    const float wy = cell - (float) index;
    for (size_t a = 0; a < blended.size(); ++a)
        for (int k = 0; k < count; ++k)
            blended[a][(size_t) k] = above[a][(size_t) k] + (below[a][(size_t) k] - above[a][(size_t) k]) * wy;

    for (size_t i = 0; i < cellOfColumn.size(); ++i)
    {
        const auto& left = blended[(size_t) cellOfColumn[i]];
        const auto& right = blended[(size_t) cellOfColumn[i] + 1];
        const float wx = weightOfColumn[i];
        for (int k = 0; k < count; ++k)
            out[(size_t) k][i] = left[(size_t) k] + (right[(size_t) k] - left[(size_t) k]) * wx;
    }
}

} // namespace kv_art
