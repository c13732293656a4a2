/*
 * Plays the suit and the cat through key presses in small rooms and checks how high, how far and
 * how fast they move, often exactly at the limit of a rule. A test gets the player standing or in
 * water, holds keys for a counted number of ticks, then reads position, speed or move state. y
 * grows downwards, so a jump makes y smaller and a negative vspd goes up. Cells are 16 pixels wide
 * and high.
 */
#include "player/movement.h"

#include <algorithm>

#include "player/player_test.h"
#include "player/slots.h"
#include "world/wall.h"

namespace {

struct Movement : PlayerTest {
    /// How far it rises above where it stands now, until it is down again.
    double peak(const std::function<void()>& each_frame = [] {}) {
        const double start = player().y;
        double top = start;
        // The player has to be off the ground before the loop looks at grounded, or the wait would
        // end at once with a rise of about zero.
        wait(1);
        EXPECT_TRUE(wait_until([&] {
            top = std::min(top, player().y.get());
            each_frame();
            return player().grounded;
        }));
        return start - top;
    }

    /// Presses a key that may be held already, and goes on holding it.
    void strike(Key key) {
        release(key);
        hold(key);
    }
};

// The maps are laid out for these reaches.
TEST_F(Movement, AHeldJumpClearsTwoCellsAndATapDoesNotClearOne) {
    stand_in_suit();
    hold(jump_key);
    // Two cells are 32 pixels, so a rise of 36 clears them; the tap below stays under 12, short of
    // one cell.
    EXPECT_NEAR(peak(), 36, 1);
    release(jump_key);
    wait(2);

    hold_for(jump_key, 1);
    EXPECT_LT(peak(), 12);
}

TEST_F(Movement, TheSpinNeedsItsAbilityAndComesOncePerJump) {
    stand_in_suit();
    for (const auto& [abilities, height] : {std::pair{0, 36}, {ability::spin_jump, 95}}) {
        progress().abilities = abilities;
        ability_update(game());
        strike(jump_key);
        const double risen = peak([&] {
            // Strikes again near the top of the arc, where vspd passes zero; the limit on y keeps
            // this from firing close to the floor. It strikes at later tops too, so a second spin
            // would show as a rise well over 95.
            if (std::abs(player().vspd) < 0.3 && player().y < 150) strike(jump_key);
        });
        EXPECT_NEAR(risen, height, 3) << abilities;
        release(jump_key);
        wait(2);
    }
}

TEST_F(Movement, TheSuitMayJumpForFourTicksAfterAnEdge) {
    const TestRoom ledge{{"#.@................", "#..................", "#####..............",
                          "#..................", "#..................", "###################"}};
    stand_in_suit(0, 0, ledge);
    const Vec2 start = player().position();
    for (const auto& [late, jumps] : {std::pair{4, true}, {5, false}}) {
        // The last round ended on the lower floor, so the suit goes back up and gets two ticks to
        // be grounded before it walks off again.
        player().move_to(start);
        wait(2);
        hold(keys::right);
        ASSERT_TRUE(wait_until([&] { return !player().grounded; }));
        release(keys::right);
        // The press falls on tick number late after the edge: for 4, three ticks pass here and the
        // jump key goes down in the fourth.
        wait(late - 1);
        hold_for(jump_key, 1);
        EXPECT_EQ(player().vspd < 0, jumps) << late;
        settle();
    }
}

TEST_F(Movement, ADashCovers99PixelsThenCoolsAndStopsFlushAtAWall) {
    stand_in_suit(ability::dash);
    const double start = player().x;
    hold_for(dash_key, 10);
    EXPECT_EQ(player().x - start, 99);

    wait(18);
    // This press comes while the dash still cools and is ignored. The next one does dash: no
    // direction is held, yet the suit reaches the wall.
    press(dash_key);
    EXPECT_EQ(player().dashing, 0);

    player().x = 250;
    press(dash_key);
    wait(4);
    EXPECT_EQ(player().bounds().right, 287);
    EXPECT_TRUE(player().move_state == scr_plr_ground);
}

TEST_F(Movement, OnlyTheHopperGivesTheSpinBackAfterADash) {
    stand_in_suit();
    for (const int hopper : {0, int{ability::hopper}}) {
        progress().abilities = ability::spin_jump | ability::dash | hopper;
        ability_update(game());
        hold_for(jump_key, 8);
        wait(1);
        press(jump_key);
        ASSERT_TRUE(player().spinning());
        hold_for(dash_key, 11);
        // Without the hopper the suit still counts as spinning after the dash, so its one spin
        // stays spent.
        EXPECT_EQ(player().spinning(), hopper == 0);
        settle();
        wait(20);
    }
}

TEST_F(Movement, StepsOfTwoPixelsAreClimbedAndHigherOnesStop) {
    stand_in_suit();
    // Walls are placed by their centre, so the first top is 2 pixels over the floor and the second
    // 5, a further step of 3. The suit climbs the first and stops at the second, whose left side
    // is at 104 - 8 = 96.
    game().create<obj_wall>({88, floor_y + 8 - 2});
    game().create<obj_wall>({104, floor_y + 8 - 5});
    hold_for(keys::right, 60);
    EXPECT_EQ(player().bounds().bottom, floor_y - 3);
    EXPECT_EQ(player().bounds().right, 95);
}

TEST_F(Movement, TheCatHopsUpAWallSlidesDownItAndKicksOff) {
    stand_as_cat();
    hold(keys::left);
    for (int hop = 0; hop < 5; ++hop) {
        hold_for(jump_key, 11);
        // The tick without the key makes the next hop a new press.
        wait(1);
    }
    ASSERT_TRUE(player().move_state == scr_cat_wall);
    EXPECT_LT(player().y, 80);

    release(keys::left);
    ASSERT_TRUE(wait_until([&] { return hears("CatSlide"); }, 40));
    hold(keys::right);
    hold_for(jump_key, 1);
    EXPECT_EQ(player().hspd, 2.5);
    EXPECT_EQ(player().vspd, -3.375);
    EXPECT_FALSE(hears("CatSlide"));
}

TEST_F(Movement, TheCatSinksSlowlyAndStrokesItsWayOut) {
    start_as_cat({{{"#.@...............#", "#.................#", "#~~~~~~~~~~~~~~~~~#",
                    "#~~~~~~~~~~~~~~~~~#", "#~~~~~~~~~~~~~~~~~#", "###################"}}});
    ASSERT_TRUE(wait_until([&] { return player().in_water; }));
    wait(20);
    EXPECT_EQ(player().vspd, 1);

    for (int strokes = 0; strokes < 30 && player().in_water; ++strokes) press(jump_key);
    EXPECT_TRUE(player().move_state == scr_cat_jump);
    EXPECT_FALSE(player().touches_water());
}

}  // namespace
