/*
 * Draws small mazes as text, turns each into one scaled wall, and checks the ways found between
 * points around it. The expected coordinates rest on cells 8 wide, so {12, 12} is the middle of
 * the second cell in the second row.
 */
#include "platform/objects/path_finder.h"

#include "platform/objects/playground.h"

namespace platform::testing {
namespace {

struct Wall : Instance {};

using Way = std::vector<Vec2>;

class Paths : public Playground {
protected:
    Paths() {
        blueprint.types.add<Wall, Instance>("wall");
        start();
    }

    /// One wall with an exact mask, in which each character is a cell.
    PathFinder maze(std::initializer_list<std::string_view> rows,
                    PathFinder::Fit fit = PathFinder::Fit::mask) {
        // A test may build two mazes, and block takes in every Wall, so the former one must go
        // first.
        engine->remove_all<Wall>();
        Wall& wall = engine->create<Wall>();
        wall.sprite = add_sprite("maze", rows, MaskShape::exact);
        wall.x_scale = wall.y_scale = PathFinder::cell_size;
        PathFinder finder({0, 0}, wall.sprite_info().width, wall.sprite_info().height);
        finder.block(*engine, kind<Wall>, fit);
        return finder;
    }
};

TEST_F(Paths, TakeTheShortestWayWithoutCuttingCorners) {
    const PathFinder finder = maze({
        ".#..",
        "....",
        "....",
    });
    // Going straight from the first cell to {12, 12} would clip the wall's corner, hence the step
    // down to {4, 12}; the last diagonal has open cells on both sides.
    EXPECT_EQ(finder.find({1, 1}, {30, 2}, true),
              (Way{{1, 1}, {4, 12}, {12, 12}, {20, 12}, {30, 2}}));
    EXPECT_EQ(finder.find({1, 1}, {30, 2}, false).value().size(), 6U);
    EXPECT_EQ(finder.find({1, 1}, {6, 6}, true), (Way{{1, 1}, {6, 6}}));
}

TEST_F(Paths, ThereIsNoneFromOrToWhereOneCannotBe) {
    const PathFinder finder = maze({".#.", "#.."});
    // In turn: an open cell shut in by walls, a wall, left of the grid, just past its width of 24,
    // and numbers that fit no cell.
    for (const Vec2 place : {Vec2{4, 4}, {12, 4}, {-1, 12}, {24, 4}, {1e300, 4}, {NAN, 4}}) {
        EXPECT_FALSE(finder.find({20, 12}, place, true)) << place.x;
        EXPECT_FALSE(finder.find(place, {20, 12}, true)) << place.x;
    }
    EXPECT_TRUE(finder.find({20, 4}, {12, 12}, true));
    EXPECT_FALSE(maze({".#.", "#.."}, PathFinder::Fit::bounds).find({20, 4}, {12, 12}, true));
}

}  // namespace
}  // namespace platform::testing
