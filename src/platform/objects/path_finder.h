#pragma once

#include <optional>
#include <vector>

#include "platform/objects/stage.h"

namespace platform {

/// Finds shortest ways over a grid of square cells.
class PathFinder {
public:
    static constexpr int cell_size = 8;

    /// What of an obstacle counts: its mask, or all of the box round it.
    enum class Fit { mask, bounds };

    PathFinder(Vec2 corner, int columns, int rows);

    /// Blocks every cell that a member of the family overlaps.
    void block(const Stage& stage, Kind family, Fit fit = Fit::mask);
    /// `from`, the centres of the cells between, then `to`. A diagonal step never cuts a corner.
    /// Nothing when either end is blocked or outside the grid, or there is no way.
    std::optional<std::vector<Vec2>> find(Vec2 from, Vec2 to, bool diagonals) const;

private:
    struct Cell {
        int column = 0;
        int row = 0;

        bool operator==(const Cell&) const = default;
    };

    std::size_t index_of(Cell cell) const;
    Box pixels_of(Cell cell) const;
    Vec2 center_of(Cell cell) const;
    bool is_open(Cell cell) const;
    std::optional<Cell> open_cell_at(Vec2 point) const;
    /// For each cell on a shortest way to the goal, the one after it. Empty when there is no way.
    std::vector<Cell> next_cells(Cell start, Cell goal, bool diagonals) const;

    Vec2 corner_;
    int columns_;
    int rows_;
    std::vector<bool> blocked_;
};

}  // namespace platform
