#pragma once

// A coarse grid of the room's walls, for a boss who finds his way round them on foot.

#include <optional>
#include <vector>

#include "core/game.h"

class PathGrid {
public:
    struct Cell {
        int column = 0;
        int row = 0;
    };

    static constexpr int columns = 39;
    static constexpr int rows = 25;
    static constexpr int cell = 8;

    /// Every cell that a wall's box covers now is blocked, for good.
    static PathGrid of_walls(const Game& game);

    bool blocked(int column, int row) const;
    /// The first step of the shortest route from one point to another, diagonals allowed but no
    /// corner cut: the centre of the route's second cell, or the goal itself when the two share a
    /// cell. None when either end lies in a wall or off the grid, or no route joins them.
    std::optional<Vec2> first_step(Vec2 from, Vec2 to) const;

private:
    /// The length of a step to a neighbour, or none when walls stand in its way.
    std::optional<double> step_cost(Cell from, int across, int down) const;

    std::vector<bool> blocked_ = std::vector<bool>(columns * rows, false);
};
