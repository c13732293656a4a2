#pragma once

#include <optional>
#include <vector>

#include "platform/objects/stage.h"

namespace platform {

/// Finds shortest ways over a grid of square cells.
class PathFinder {
public:
    static constexpr int cell_size = 8;

    PathFinder(Vec2 corner, int columns, int rows);

    /// Blocks every cell that a member of the family overlaps.
    void block(const Stage& stage, Kind family);
    /// `from`, the centres of the cells between, then `to`. A diagonal step never cuts a corner.
    /// Nothing when either end is blocked or outside the grid, or there is no way.
    std::optional<std::vector<Vec2>> find(Vec2 from, Vec2 to, bool diagonals) const;

private:
    Vec2 corner_;
    int columns_;
    int rows_;
    std::vector<bool> blocked_;
};

}  // namespace platform
