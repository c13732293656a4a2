#include "bosses/gary/path_grid.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

#include "world/wall.h"

namespace {

struct Cell {
    int column = 0;
    int row = 0;
};

std::optional<Cell> cell_at(Vec2 point) {
    const int column = static_cast<int>(std::floor(point.x / PathGrid::cell));
    const int row = static_cast<int>(std::floor(point.y / PathGrid::cell));
    if (column < 0 || row < 0 || column >= PathGrid::columns || row >= PathGrid::rows) return {};
    return Cell{column, row};
}

int index_of(Cell cell) {
    return (cell.row * PathGrid::columns) + cell.column;
}

Cell cell_of(int index) {
    return {index % PathGrid::columns, index / PathGrid::columns};
}

Vec2 centre_of(Cell cell) {
    constexpr double half = PathGrid::cell / 2.0;
    return {(cell.column * PathGrid::cell) + half, (cell.row * PathGrid::cell) + half};
}

constexpr std::array<std::pair<int, int>, 8> neighbours{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

}  // namespace

PathGrid PathGrid::of_walls(const Game& game) {
    PathGrid grid;
    for (const auto& wall : game.all<obj_wall>()) {
        const Box box = wall.bounds();
        if (box.empty()) continue;
        const int first_column = std::max(0, box.left / cell);
        const int last_column = std::min(columns - 1, box.right / cell);
        const int first_row = std::max(0, box.top / cell);
        const int last_row = std::min(rows - 1, box.bottom / cell);
        for (int row = first_row; row <= last_row; ++row) {
            for (int column = first_column; column <= last_column; ++column) {
                grid.blocked_[index_of({column, row})] = true;
            }
        }
    }
    return grid;
}

bool PathGrid::blocked(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns || row >= rows) return true;
    return blocked_[index_of({column, row})];
}

std::optional<Vec2> PathGrid::first_step(Vec2 from, Vec2 to) const {
    const auto start = cell_at(from);
    const auto goal = cell_at(to);
    if (!start || !goal || blocked(start->column, start->row) || blocked(goal->column, goal->row)) {
        return {};
    }
    if (index_of(*start) == index_of(*goal)) return to;

    // Searched from the goal back, so that the cell reached from the start is its first step.
    constexpr double unreached = std::numeric_limits<double>::infinity();
    std::vector<double> cost(columns * rows, unreached);
    std::vector<int> toward(columns * rows, -1);  ///< The next cell on the way to the goal.
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto estimate = [&](Cell cell) {
        const double across = std::abs(cell.column - start->column);
        const double down = std::abs(cell.row - start->row);
        return std::max(across, down) + ((std::sqrt(2.0) - 1) * std::min(across, down));
    };
    cost[index_of(*goal)] = 0;
    open.emplace(estimate(*goal), index_of(*goal));
    while (!open.empty()) {
        const auto [guess, index] = open.top();
        open.pop();
        const Cell here = cell_of(index);
        if (guess - estimate(here) > cost[index] + 1e-9) continue;  // A stale entry.
        if (index == index_of(*start)) {
            const int next = toward[index];
            return next == index_of(*goal) ? to : centre_of(cell_of(next));
        }
        for (const auto& [dc, dr] : neighbours) {
            const Cell next{here.column + dc, here.row + dr};
            if (blocked(next.column, next.row)) continue;
            const bool diagonal = dc != 0 && dr != 0;
            if (diagonal &&
                (blocked(here.column + dc, here.row) || blocked(here.column, here.row + dr))) {
                continue;
            }
            const double step = diagonal ? std::sqrt(2.0) : 1;
            const int next_index = index_of(next);
            if (cost[index] + step >= cost[next_index]) continue;
            cost[next_index] = cost[index] + step;
            toward[next_index] = index;
            open.emplace(cost[next_index] + estimate(next), next_index);
        }
    }
    return {};
}
