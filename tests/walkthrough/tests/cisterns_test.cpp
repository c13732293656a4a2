// The cisterns, at each water level, and the submarine's pen.

#include <functional>

#include <gmock/gmock.h>

#include "bosses/submarine/arena.h"
#include "bosses/submarine/projectiles.h"
#include "bosses/submarine/submarine.h"
#include "core/quest.h"
#include "drive/game_commands.h"
#include "player/services.h"
#include "quests/story_actors.h"
#include "walkthrough/goals/reflexes.h"
#include "walkthrough/route.h"
#include "walkthrough/tests/sitting.h"
#include "world/liquid.h"
#include "world/services.h"

namespace walkthrough {
namespace {

/// Who comes into the cisterns, with the suit found, and how far they are drained.
struct Arrival {
    vehicle_kind vehicle = vehicle_kind::cat;
    // Counts the drained tiers, so it rises as the water falls: 2 has the second tier drained, and
    // at 3 the submarine's pen is dry.
    int water_level = 0;
    // Bits joined with |, as in ability::rockets | ability::spin_jump; at zero a test can show
    // that a move was gained on its road.
    int abilities = 0;
};

// Starts play in a room of the cisterns with the arrival written into the progress. The position
// is not in the cells that goals count in: {150, 168} lies in a room whose right edge walk_to
// reaches at column 20.
void start_in_the_cisterns(Sitting& sitting, RoomId room, Vec2 at, Arrival arrival,
                           const std::function<void(Progress&)>& also = {}) {
    drive::start_play(sitting.driver, {maps::cisterns, room, at}, [&](Progress& progress) {
        progress.hassuit = true;
        progress.vehicle = arrival.vehicle;
        progress.water_level = arrival.water_level;
        progress.abilities = arrival.abilities;
        // Runs last, so it can add to the arrival's values or override them. The test for
        // emptiness is needed because most callers leave it out, and calling an empty
        // std::function throws.
        if (also) also(progress);
    });
}

// The cat starts in room 22,5 and the suit waits five rooms back in 17,5, so ending in the suit
// proves that the road went to fetch it before the lift.
TEST(WayOn, LeadsTheCatFromTheDenBackForTheSuitAndUpTheLift) {
    constexpr Vec2 by_the_mouse{150, 168};
    constexpr Vec2 parked_on_the_bank{56, 136};
    Sitting sitting;
    start_in_the_cisterns(
        sitting, {22, 5}, by_the_mouse,
        {.vehicle = vehicle_kind::cat, .water_level = 3, .abilities = ability::spin_jump},
        [&](Progress& progress) {
            // The suit's place is part of the progress, which is why it is set through the extra
            // callback and not after play has started.
            park_the_suit(progress, maps::cisterns, {17, 5}, parked_on_the_bank);
        });
    sitting.follow(den_to_hub());
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall);
    EXPECT_TRUE(sitting.pilot.in_suit());
}

/// In the suit on the landing's station, where a new game in the cisterns saves, with the second
/// tier drained.
void land_past_the_second_pump(Sitting& sitting) {
    constexpr Vec2 on_the_landing{88, 136};
    start_in_the_cisterns(sitting, {16, 5}, on_the_landing, {.water_level = 2});
}

TEST(WayOn, SailsUpTheDrownedHallAndBeatsTheSubmarineInItsPen) {
    Sitting sitting;
    land_past_the_second_pump(sitting);
    sitting.follow(landing_to_pen());
    // The parentheses round RoomId{19, 5} are needed: the preprocessor does not group by braces
    // and would split the macro's argument at the comma.
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{19, 5}));
    EXPECT_EQ(sitting.pilot.player().vehicle, vehicle_kind::submarine);
    EXPECT_TRUE(sitting.pilot.has_seen("qu_009") && sitting.pilot.has_seen("qu_boss2_ending"));
    EXPECT_FALSE(sitting.game().exists<obj_boss2_sub>());
    // The point lies near the pen's right side, toward room 20,5, where the road from the pen to
    // the den begins. A beaten boss with the wall still standing would leave that road shut.
    EXPECT_FALSE(sitting.game().at_point<obj_wall>({296, 88})) << "the way on is open";
}

/// Seen late and now and then missing a press, a person still beats the submarine in a few tries,
/// and the record names the boss, not the arena that filled its bar.
TEST(WayOn, APersonBeatsTheSubmarineInAFewTries) {
    Sitting sitting(3);
    // Set before the road is followed, so that the whole fight is played with the slow and faulty
    // hands.
    sitting.pilot.fight_like_a_person({.lag = 12, .miss_one_in = 10}, 3);
    land_past_the_second_pump(sitting);
    sitting.follow(landing_to_pen());
    expect_won_in_a_few_tries(sitting.pilot, "obj_boss2_sub");
}

TEST(WayOn, ADeathInTheSubmarinesPenGoesBackToTheLandingAndTheFightIsTakenAgain) {
    Sitting sitting;
    land_past_the_second_pump(sitting);
    // The journey is made here and not through sitting.follow, because the hook and the checks
    // below both read its count of deaths.
    Journey journey(sitting.pilot, landing_to_pen());
    bool back_on_the_landing = false;
    // The hook takes the place of running a frame, so it must step the driver itself. It steps
    // first and then looks, and fetches the player and the submarine anew in each frame, since a
    // death and a return to the landing replace what is in the room.
    sitting.pilot.run_frame = [&](drive::Driver& driver) {
        driver.wait(1);
        Game& game = sitting.game();
        auto* player = game.first<obj_player>();
        const auto* sub = game.first<obj_boss2_sub>();
        const bool hurt = sub && sub->hp < sub->hp_max;
        // Deals the fatal hit only once the submarine has lost health, so the death falls inside
        // the fight and not on the way to it. The count of deaths ends it: as soon as the journey
        // has counted one, the second try is left alone.
        if (journey.deaths() == 0 && hurt && player && player->vulnerable()) {
            player_take_final_hit(*player);
        }
        // Looks once, in the first frame after the death that has a player again. Without the flag
        // the room check would run on in later frames and fail when the pilot leaves 16,5 for the
        // pen.
        if (journey.deaths() == 1 && player && !back_on_the_landing) {
            back_on_the_landing = true;
            EXPECT_EQ(game.progress.current_room, (RoomId{16, 5}));
            EXPECT_EQ(game.progress.water_level, 2);
            // The bar's state is kept in the run and not in the room, so going back to another
            // room does not by itself show that it was cleared. The walls' remover and the rockets
            // are looked for as leftovers of the broken-off fight.
            EXPECT_FALSE(game.run.boss_hud_active || game.run.boss_hud_target);
            EXPECT_FALSE(game.exists<work_boss2_remove_walls>() || game.exists<obj_boss2_rocket>());
        }
    };
    journey.follow();
    // Exactly one death means that the second try was won without another.
    EXPECT_EQ(journey.deaths(), 1);
    // The checks inside the hook count for nothing if the hook never reached them; this makes such
    // a run fail.
    EXPECT_TRUE(back_on_the_landing);
    EXPECT_FALSE(sitting.game().exists<obj_boss2_sub>());
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{19, 5}));
}

// The counterpart of the fight at level 2: the same room, entered at level 3, must come up without
// its boss scene, its actors or its bar.
TEST(WayOn, AtTheThirdWaterLevelThePenIsBuiltDryAndPlaysNoScene) {
    constexpr Vec2 on_the_dock{56, 136};
    Sitting sitting;
    start_in_the_cisterns(sitting, {17, 5}, on_the_dock,
                          {.vehicle = vehicle_kind::cat, .water_level = 3});
    // Columns at or near 20 lead out to the right, so the cat goes from 17,5 to 19,5. The last leg
    // walks on to column 5, well inside the pen, before anything is checked, so that a scene set
    // off by walking in would have had its chance.
    sitting.follow({{maps::cisterns, "1705", {walk_to(18, 11)}},
                    {maps::cisterns, "1805", {jump_to(17, 7)}},
                    {maps::cisterns, "1905", {walk_to(5, 10)}}});
    const Game& game = sitting.game();
    EXPECT_EQ(game.progress.current_room, (RoomId{19, 5}));
    EXPECT_FALSE(game.exists<obj_lavatop>());
    // Wider than the check on qu_009 below it: no scene of any name may be running.
    EXPECT_FALSE(running_quest(game));
    EXPECT_FALSE(sitting.pilot.has_seen("qu_009"));
    EXPECT_FALSE(game.exists<obj_mouse>() || game.exists<work_boss2_remove_walls>());
    EXPECT_FALSE(game.run.boss_hud_active);
}

TEST(WayOn, ClimbsTheDrainedColumnByTheSpinJumpForItsHealthAndItsCartridge) {
    constexpr Vec2 beside_the_lift{40, 168};
    Sitting sitting;
    start_in_the_cisterns(sitting, {10, 5}, beside_the_lift,
                          {.vehicle = vehicle_kind::suit,
                           .water_level = 3,
                           .abilities = ability::rockets | ability::spin_jump});
    sitting.follow(down_the_column_and_up_again());
    const Progress& progress = sitting.game().progress;
    // Two items are the health and the cartridge. The count alone would accept any two, so the
    // palette entry is checked as well.
    EXPECT_EQ(progress.items_collected, 2);
    EXPECT_TRUE(progress.palette_unlocked[4]);
    // The road ends in the room where it began, so this shows that the climb back was made and not
    // just the way down.
    EXPECT_EQ(progress.current_room, (RoomId{10, 5}));
    EXPECT_TRUE(sitting.pilot.in_suit());
}

TEST(WayOn, FerriesTheSuitUpToTheHealthBehindTheBlastDoor) {
    constexpr Vec2 on_the_columns_head{200, 168};
    Sitting sitting;
    // Uses a ready-made setup in place of an Arrival, so nothing here sets the water level.
    drive::start_play(sitting.driver, {maps::cisterns, {9, 5}, on_the_columns_head},
                      in_the_suit_with_rockets);
    sitting.follow(up_the_ferry_and_back());
    const Progress& progress = sitting.game().progress;
    EXPECT_EQ(progress.items_collected, 1);
    EXPECT_EQ(progress.current_room, (RoomId{9, 5}));
    EXPECT_TRUE(sitting.pilot.in_suit());
}

TEST(WayOn, ACatThatLeavesTheSuitInTheDenBeforeTheMeetingStillWalksInToTheMouse) {
    constexpr Vec2 at_the_dens_mouth{48, 96};
    Sitting sitting;
    start_in_the_cisterns(sitting, {22, 5}, at_the_dens_mouth,
                          {.vehicle = vehicle_kind::suit, .water_level = 3});
    // The suit is left in the den itself, before the scene, so it has to be the cat on foot that
    // sets the scene off. The last check shows that he is still on foot after it.
    sitting.follow({{maps::cisterns, "2205", {leave_suit(1), walk_into_scene("qu_040", 9)}}});
    EXPECT_TRUE(sitting.pilot.has_seen("qu_040"));
    EXPECT_FALSE(sitting.pilot.in_suit());
}

TEST(WayOn, DrainsTheLastTierTakesTheSpinJumpAndMeetsTheMouse) {
    constexpr Vec2 afloat_by_the_rock{40, 88};
    Sitting sitting;
    // Starts at level 2 and with no abilities, so both the level of 3 and the spin jump found at
    // the end were gained on this road.
    start_in_the_cisterns(sitting, {20, 5}, afloat_by_the_rock, {.water_level = 2});
    sitting.follow(pen_to_den());

    const Progress& progress = sitting.game().progress;
    EXPECT_EQ(progress.water_level, 3);
    EXPECT_TRUE(progress.can(ability::spin_jump));
    EXPECT_TRUE(sitting.pilot.has_seen("qu_040"));
}

TEST(WayOn, TakesTheDrainedUndercroftFromTheColumnThroughTheFloodControlChamber) {
    constexpr Vec2 in_the_culvert{24, 140};
    Sitting sitting;
    start_in_the_cisterns(
        sitting, {10, 6}, in_the_culvert,
        {.vehicle = vehicle_kind::suit, .water_level = 2, .abilities = ability::rockets});
    // Runs along row 6 from column 10 to column 16. A walk to column 20 passes the right edge into
    // the next room, while the last leg stops at column 8 and so ends inside 16,6. In 1406 the
    // room is cleared before the pilot pushes on through it.
    sitting.follow({{maps::cisterns,
                     "1006",
                     {walk_to(12, 10), jump_to(14, 8), jump_to(16, 6), walk_to(20, 6)}},
                    {maps::cisterns, "1106", {walk_to(20, 11)}},
                    {maps::cisterns, "1206", {walk_to(20, 11)}},
                    {maps::cisterns, "1306", {shoot_through_to(20, 11)}},
                    {maps::cisterns, "1406", {shoot_until_clear(), shoot_through_to(20, 11)}},
                    {maps::cisterns, "1506", {walk_to(20, 11)}},
                    {maps::cisterns, "1606", {walk_to(8, 11)}}});
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{16, 6}));
    EXPECT_TRUE(sitting.pilot.in_suit());
}

TEST(WayOn, LetsTheCatSwimTheFloodedUndercroftByItsPocketsOfAirToTheOutfall) {
    constexpr Vec2 in_the_air_pocket{40, 40};
    Sitting sitting;
    // The empty arrival stands for the defaults: the cat, no tier drained and no abilities.
    start_in_the_cisterns(sitting, {16, 6}, in_the_air_pocket, {});
    // In 1806 the cat swims up column 15.5 from row 8 to row 2 for air and comes back down the
    // same column before going on. The last goal ends high in the room again, at row 2.
    sitting.follow({{maps::cisterns, "1606", {swim_to(15, 10), swim_to(19, 10)}},
                    {maps::cisterns, "1706", {swim_to(9, 10), swim_to(19, 10)}},
                    {maps::cisterns,
                     "1806",
                     {swim_to(15.5, 8), swim_to(15.5, 2), swim_to(15.5, 8), swim_to(19, 10)}},
                    {maps::cisterns, "1906", {swim_to(9, 10), swim_to(19, 10)}},
                    {maps::cisterns, "2006", {swim_to(4, 8), swim_to(9.5, 2)}}});
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{20, 6}));
}

TEST(WayOn, LetsAClimbingCatFromTheFirstPumpAlongTheOverflowAndDownIntoTheDrownedHall) {
    constexpr Vec2 by_the_treadmill{120, 120};
    Sitting sitting;
    start_in_the_cisterns(sitting, {12, 5}, by_the_treadmill,
                          {.vehicle = vehicle_kind::cat, .water_level = 1},
                          [&](Progress& progress) {
                              progress.room_states[maps::cisterns].set({12, 5}, RoomState::visited);
                          });
    // Rows run on between rooms here too. Row -1 in 1205 is the lowest row of 1204 above it, and
    // the swim to row 16 in 1804 ends at row 4 of the room below, since a room has twelve rows.
    // That gives 18,5 at the end.
    sitting.follow(
        {{maps::cisterns, "1205", {walk_to(15, 11), jump_to(17, 8), climb_to(1, -1)}},
         {maps::cisterns, "1204", {climb_to(1, 7), walk_to(18, 7), walk_to(20, 7)}},
         {maps::cisterns,
          "1304",
          {walk_to(7, 8), climb_to(1, 7), walk_to(15, 8), climb_to(1, 7), walk_to(20, 7)}},
         {maps::cisterns, "1404", {jump_to(8, 7), jump_to(14, 7), walk_to(20, 7)}},
         {maps::cisterns, "1504", {jump_to(9, 7), walk_to(20, 7)}},
         {maps::cisterns, "1604", {walk_to(5, 9), jump_to(10, 5), walk_to(20, 5)}},
         {maps::cisterns, "1704", {walk_to(9, 10), jump_to(15, 9), walk_to(20, 9)}},
         {maps::cisterns, "1804", {walk_to(4, 9), swim_to(7.5, 16)}}});
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{18, 5}));
    EXPECT_FALSE(sitting.pilot.in_suit());
}

TEST(WayOn, SailsFromTheFloodedColumnUnderTheSluiceGateAndUpItsReefToTheArcade) {
    constexpr Vec2 afloat_in_the_column{72, 136};
    Sitting sitting;
    start_in_the_cisterns(sitting, {9, 6}, afloat_in_the_column,
                          {.vehicle = vehicle_kind::submarine});
    // In 1006 the submarine rises at column 11.5 from row 8 to row 5 before it turns right, and
    // the last leg ends inside 11,6 without crossing it.
    sitting.follow(
        {{maps::cisterns, "0906", {sail_to(12, 9), sail_through(19, 8, 9)}},
         {maps::cisterns, "1006", {sail_to(11.5, 8), sail_to(11.5, 5), sail_through(19, 4, 5)}},
         {maps::cisterns, "1106", {sail_to(4, 5)}}});
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{11, 6}));
    EXPECT_EQ(sitting.pilot.player().vehicle, vehicle_kind::submarine);
}

TEST(WayOn, WalksTheDrainedUndercroftUnderTheThirdTierToTheOutfall) {
    constexpr Vec2 on_the_turns_floor{136, 160};
    Sitting sitting;
    // The same rooms as the cat's swim, from 16,6 to 20,6, but at level 3 and in the suit, so the
    // road keeps to the floor at row 11 until the jump in the last room.
    start_in_the_cisterns(
        sitting, {16, 6}, on_the_turns_floor,
        {.vehicle = vehicle_kind::suit, .water_level = 3, .abilities = ability::rockets});
    sitting.follow({{maps::cisterns, "1606", {walk_to(20, 11)}},
                    {maps::cisterns, "1706", {walk_to(20, 11)}},
                    {maps::cisterns, "1806", {walk_to(20, 11)}},
                    {maps::cisterns, "1906", {walk_to(20, 11)}},
                    {maps::cisterns, "2006", {walk_to(4, 11), jump_to(7, 9), walk_to(13, 11)}}});
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{20, 6}));
    EXPECT_TRUE(sitting.pilot.in_suit());
}

}  // namespace
}  // namespace walkthrough
