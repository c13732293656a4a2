/*
 * Turns the room's walls into a grid of blocked cells and finds shortest routes across it with an
 * A* search. of_walls() fills the grid once, and first_step() then reads it without changing it,
 * so walls that move later are not noticed. Each call searches afresh and gives back just the next
 * point to head for, so a walker asks again as he and his goal move. Cells are handled as column
 * and row, and as a single index inside the search's tables.
 */
#include "bosses/gary/path_grid.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <queue>
#include <utility>

#include "world/wall.h"

namespace {

std::optional<PathGrid::Cell> cell_at(Vec2 point) {
    // Rounded down before the cast, which would cut toward zero: x = -3 gives column -1 and is
    // refused, where a bare cast would put it in column 0.
    const int column = static_cast<int>(std::floor(point.x / PathGrid::cell));
    const int row = static_cast<int>(std::floor(point.y / PathGrid::cell));
    if (column < 0 || row < 0 || column >= PathGrid::columns || row >= PathGrid::rows) return {};
    return PathGrid::Cell{column, row};
}

// Row by row: column 5 of row 2 is 2 * 39 + 5 = 83, and cell_of() turns 83 back into the same
// cell.
int index_of(PathGrid::Cell cell) {
    return (cell.row * PathGrid::columns) + cell.column;
}

PathGrid::Cell cell_of(int index) {
    return {index % PathGrid::columns, index / PathGrid::columns};
}

Vec2 centre_of(PathGrid::Cell cell) {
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
        // A cell touched in part is blocked whole: a box from 10 to 20 takes columns 1 and 2. The
        // clamps cut walls that reach outside, and one wholly beyond the grid leaves an empty
        // range.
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
    // Outside counts as wall, so the search can ask about neighbours of an edge cell without
    // checking first.
    if (column < 0 || row < 0 || column >= columns || row >= rows) return true;
    return blocked_[index_of({column, row})];
}

std::optional<double> PathGrid::step_cost(Cell from, int across, int down) const {
    if (blocked(from.column + across, from.row + down)) return {};
    if (across == 0 || down == 0) return 1.0;
    // No corner is cut: both cells beside a diagonal step are free.
    if (blocked(from.column + across, from.row) || blocked(from.column, from.row + down)) return {};
    return std::numbers::sqrt2;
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
    // The distance if no wall stood in the way: 5 across and 2 down is three straight steps and
    // two diagonals, about 5.83. It is never more than the true cost, so the first time the start
    // is taken out its route is the shortest.
    const auto estimate = [&](Cell cell) {
        const double across = std::abs(cell.column - start->column);
        const double down = std::abs(cell.row - start->row);
        return std::max(across, down) + ((std::numbers::sqrt2 - 1) * std::min(across, down));
    };
    cost[index_of(*goal)] = 0;
    open.emplace(estimate(*goal), index_of(*goal));
    while (!open.empty()) {
        const auto [guess, index] = open.top();
        open.pop();
        const Cell here = cell_of(index);
        // A cell is queued again when a cheaper way to it turns up, and the older entry stays
        // behind. The small margin absorbs rounding in the sums.
        if (guess - estimate(here) > cost[index] + 1e-9) continue;  // A stale entry.
        if (index == index_of(*start)) {
            const int next = toward[index];
            // When the next cell is the goal's, the exact point is returned and not the cell's
            // centre.
            return next == index_of(*goal) ? to : centre_of(cell_of(next));
        }
        for (const auto& [across, down] : neighbours) {
            // Steps are walked the other way round from how they are searched, which is fine
            // because a step between two free cells costs the same in both directions.
            const auto step = step_cost(here, across, down);
            const Cell next{here.column + across, here.row + down};
            if (!step || cost[index] + *step >= cost[index_of(next)]) continue;
            cost[index_of(next)] = cost[index] + *step;
            toward[index_of(next)] = index;
            open.emplace(cost[index_of(next)] + estimate(next), index_of(next));
        }
    }
    // The queue ran dry before the start was reached, so walls part the two points.
    return {};
}
