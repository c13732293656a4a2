#include "bosses/gary/path_grid.h"

#include "support/play.h"

namespace {

class GaryPath : public Play {
protected:
    void SetUp() override {
        start_in_suit({{.plan = {
                            "###################",
                            "#.................#",
                            "#.................#",
                            "#........#........#",
                            "#........#........#",
                            "#........#........#",
                            "#........#........#",
                            "#........#........#",
                            "#.@......#........#",
                            "#........#........#",
                            "#........#........#",
                            "###################",
                        }}});
        grid = PathGrid::of_walls(game());
    }

    PathGrid grid;
};

TEST_F(GaryPath, GoesRoundAWallAndNeverCutsItsCorner) {
    // From low on the left to low on the right, the way is up and over the pillar.
    const Vec2 from{40, 164};
    const auto step = grid.first_step(from, {264, 164});
    ASSERT_TRUE(step);
    EXPECT_LT(step->y, from.y);
    EXPECT_TRUE(grid.blocked(18, 20)) << "the pillar, in cells of 8";
    // Just left of the pillar's top, the next step is up, not across its corner.
    const auto round_top = grid.first_step({140, 52}, {164, 52});
    ASSERT_TRUE(round_top);
    EXPECT_LT(round_top->y, 48);
    EXPECT_LT(round_top->x, 144);
}

TEST_F(GaryPath, AWalledOffEndOrOneCellApartHasItsOwnAnswer) {
    struct Case {
        Vec2 from;
        Vec2 to;
        std::optional<Vec2> step;
    };
    const Case cases[] = {
        {{40, 164}, {152, 100}, std::nullopt},  // Into the pillar.
        {{40, 164}, {40, 500}, std::nullopt},   // Off the grid.
        {{40, 164}, {42, 166}, Vec2{42, 166}},  // The same cell: the goal itself.
    };
    for (const auto& [from, to, step] : cases) {
        EXPECT_EQ(grid.first_step(from, to), step) << to.x << ", " << to.y;
    }
}

}  // namespace
