/*
 * Marks the cells of a grid that obstacles cover, then searches the open ones for a cheapest way.
 * `block` has to come before the `find` calls that should heed it, as the marks are all that a
 * search knows of the stage. `find` turns both points into cells, lets `next_cells` link cells
 * back from the goal, and follows those links from the start.
 */
#include "platform/objects/path_finder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <queue>
#include <tuple>

namespace platform {
namespace {

// Whole numbers, so that equally long ways tie exactly and the same one is always taken.
constexpr int straight_cost = 10;
// About 10 times the square root of 2, and less than the 20 of two straight steps.
constexpr int diagonal_cost = 14;

struct Step {
    int columns;
    int rows;

    bool diagonal() const { return columns != 0 && rows != 0; }
};

constexpr std::array<Step, 8> steps{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

/// The cost of a way with nothing in it.
int least_cost(int columns, int rows) {
    // For 5 columns and 2 rows: 2 diagonal steps and 3 straight ones, 28 + 30 = 58. Without
    // diagonals the true cost is 70, so the estimate is still never too high and the way found is
    // still a shortest one.
    const int shorter = std::min(std::abs(columns), std::abs(rows));
    const int longer = std::max(std::abs(columns), std::abs(rows));
    return shorter * diagonal_cost + (longer - shorter) * straight_cost;
}

}  // namespace

// Negative sizes count as 0. The index of the cell just past the last row is the number of cells.
PathFinder::PathFinder(Vec2 corner, int columns, int rows)
    : corner_(corner),
      columns_(std::max(columns, 0)),
      rows_(std::max(rows, 0)),
      blocked_(index_of({0, rows_})) {}

void PathFinder::block(const Stage& stage, Kind family, Fit fit) {
    std::vector<Box> boxes;
    for (const Instance& obstacle : stage.all(family)) boxes.push_back(obstacle.bounds());
    const auto obstructed = [&](const Box& pixels) {
        if (fit == Fit::bounds) {
            return std::ranges::any_of(boxes, [&](const Box& box) { return box.overlaps(pixels); });
        }
        const Vec2 corner(pixels.left, pixels.top), opposite(pixels.right, pixels.bottom);
        return stage.in_rectangle(family, corner, opposite, nullptr) != nullptr;
    };
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            // Marks are only ever set, so calls for several families add up, and an obstacle that
            // moves away leaves its cells blocked.
            if (obstructed(pixels_of({column, row}))) blocked_[index_of({column, row})] = true;
        }
    }
}

std::optional<std::vector<Vec2>> PathFinder::find(Vec2 from, Vec2 to, bool diagonals) const {
    const std::optional<Cell> start = open_cell_at(from);
    const std::optional<Cell> goal = open_cell_at(to);
    if (!start || !goal) return std::nullopt;
    const std::vector<Cell> next = next_cells(*start, *goal, diagonals);
    if (next.empty()) return std::nullopt;

    std::vector<Vec2> way{from};
    // The goal links to itself, so when both ends share a cell the loop does not run and the way
    // is just `from` and `to`.
    for (Cell cell = next[index_of(*start)]; cell != *goal; cell = next[index_of(cell)]) {
        way.push_back(center_of(cell));
    }
    way.push_back(to);
    return way;
}

// A*, from the goal back to the start, so that each cell learns where to go next.
std::vector<PathFinder::Cell> PathFinder::next_cells(Cell start, Cell goal, bool diagonals) const {
    using Lead =
        std::tuple<int, int, int>;  // The estimated cost through a cell, its row, its column.
    std::priority_queue<Lead, std::vector<Lead>, std::greater<>> leads;
    std::vector<int> costs(blocked_.size(), std::numeric_limits<int>::max());
    std::vector<Cell> next(blocked_.size());

    const auto reach = [&](Cell cell, Cell toward_goal, int cost) {
        // An equal cost is refused too, so the first link found stays. A cheaper one leaves the
        // old lead in the queue, which does no harm: steps are priced from `costs`, not from the
        // lead.
        if (cost >= costs[index_of(cell)]) return;
        costs[index_of(cell)] = cost;
        next[index_of(cell)] = toward_goal;
        leads.emplace(cost + least_cost(cell.column - start.column, cell.row - start.row), cell.row,
                      cell.column);
    };

    reach(goal, goal, 0);
    while (!leads.empty()) {
        const auto [estimate, row, column] = leads.top();
        leads.pop();
        const Cell here{column, row};
        // Estimates never exceed the true cost, so once the start is the cheapest lead, its way is
        // final.
        if (here == start) return next;
        for (const Step step : steps) {
            const Cell there{column + step.columns, row + step.rows};
            if (step.diagonal() && !diagonals) continue;
            // A diagonal from (2, 2) to (3, 3) also needs (3, 2) and (2, 3) open. For a straight
            // step these two are just `there` and `here`, so one test serves both.
            if (is_open(there) && is_open({there.column, row}) && is_open({column, there.row})) {
                reach(there, here, costs[index_of(here)] + least_cost(step.columns, step.rows));
            }
        }
    }
    return {};
}

std::size_t PathFinder::index_of(Cell cell) const {
    return static_cast<std::size_t>(cell.row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(cell.column);
}

Box PathFinder::pixels_of(Cell cell) const {
    const int left = to_pixel(corner_.x) + cell.column * cell_size;
    const int top = to_pixel(corner_.y) + cell.row * cell_size;
    // The box includes its last pixels, hence the - 1: with the corner at 0, column 2 spans 16 to
    // 23.
    return {left, top, left + cell_size - 1, top + cell_size - 1};
}

Vec2 PathFinder::center_of(Cell cell) const {
    return corner_ + Vec2{cell.column + 0.5, cell.row + 0.5} * cell_size;
}

bool PathFinder::is_open(Cell cell) const {
    return cell.column >= 0 && cell.column < columns_ && cell.row >= 0 && cell.row < rows_ &&
           !blocked_[index_of(cell)];
}

std::optional<PathFinder::Cell> PathFinder::open_cell_at(Vec2 point) const {
    const Vec2 at = (point - corner_) * (1.0 / cell_size);
    // Put as a negation so that a NaN is turned away too, and done before the casts, which then
    // only see values that fit an int and are not negative. The far edge is outside: with 10
    // columns, 80 pixels from the corner gives 10.
    if (!(at.x >= 0 && at.x < columns_ && at.y >= 0 && at.y < rows_)) return std::nullopt;
    const Cell cell{static_cast<int>(at.x), static_cast<int>(at.y)};
    return is_open(cell) ? std::optional(cell) : std::nullopt;
}

}  // namespace platform
