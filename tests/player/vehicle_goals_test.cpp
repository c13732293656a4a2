// The walkthrough's goals for the submarine and the turrets, tried in rooms of their own.

#include <initializer_list>

#include "player/player_test.h"
#include "player/turret.h"
#include "walkthrough/goals/goals.h"
#include "world/wall.h"

namespace {

struct VehicleGoals : PlayerTest {
    walkthrough::Pilot pilot{driver, 1};

    // Runs the goals one after another, each with its own patience, so a later goal starts from
    // wherever the one before it left the player.
    void pursue(std::initializer_list<walkthrough::Goal> goals) {
        // Taken anew on each call, so the pilot measures from the room the player is in now.
        pilot.measure_from(progress().current_room);
        for (const walkthrough::Goal& goal : goals) {
            pilot.set_patience(goal.patience);
            goal.pursue(pilot);
        }
    }
};

TEST_F(VehicleGoals, TheCatBoardsTheSubmarineSailsItAndSwimsOut) {
    TestRoom tank{.plan = {"#....@............#", "#.................#", "#~~~~~~~~~~~~~~~~~#",
                           "#~~~~~~~~~~~~~~~~~#", "#~~~~~~~~~~~~~~~~~#", "#~~~~~~~~~~~~~~~~~#",
                           "#~~~~~~~~~~~~~~~~~#", "###################"}};
    start_as_cat({tank});
    spawn<obj_vacant_sub>({200, 120});
    pursue({walkthrough::board_sub(), walkthrough::sail_to(3, 9)});
    // Cell 3, 9 has its centre at 3 * 16 + 8 = 56 and 9 * 16 + 8 = 152; the tolerance of half a
    // cell accepts any place inside it.
    EXPECT_NEAR(player().x, 56, cell_size / 2.0);
    EXPECT_NEAR(player().y, 152, cell_size / 2.0);
    pursue({walkthrough::leave_sub()});
    EXPECT_EQ(player().vehicle, vehicle_kind::cat);
    EXPECT_TRUE(game().exists<obj_vacant_sub>());
}

TEST_F(VehicleGoals, TheCatClimbsIntoATurretFiresAFullChargeAndLeaves) {
    constexpr Vec2 mount{88, 168};
    stand_as_cat();
    spawn<obj_vacant_turret>(mount);
    const Ref<obj_wall> rock = game().create<obj_wall>(mount + Vec2{32, -32});
    rock->destruct = true;

    pursue({walkthrough::board_turret(), walkthrough::fire_turret(1)});
    wait(30);
    // A Ref turns false once its object is removed, so this tells that the charged shot broke the
    // rock.
    EXPECT_FALSE(rock);
    pursue({walkthrough::leave_turret()});
    EXPECT_EQ(player().vehicle, vehicle_kind::cat);
}

}  // namespace
