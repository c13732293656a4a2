// The nursery, the lab's waves, the last fights and the escape.

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include <gmock/gmock.h>

#include "core/scenes.h"
#include "drive/game_commands.h"
#include "walkthrough/route.h"
#include "walkthrough/tests/sitting.h"
#include "world/services.h"

namespace walkthrough {
namespace {

using testing::ElementsAre;

constexpr int main_road_hp_at_the_pod = 12;  // Six tanks taken by then.

/// In the suit at the station before the pod's room.
constexpr drive::StartPoint at_the_lab_station{maps::lab, {17, 20}, {104, 160}};

/// In the suit at that place, ready for the nursery, with that much health if it is given, and
/// then what `also` changes.
void start_ready_for_the_nursery(Sitting& sitting, const drive::StartPoint& at,
                                 std::optional<int> max_hp = {},
                                 const std::function<void(Progress&)>& also = {}) {
    // The order matters: the common state comes first, then the health, then the caller's changes,
    // so the later ones win. With no health given, max_hp stays as ready_for_the_nursery leaves
    // it.
    drive::start_play(sitting.driver, at, [&](Progress& progress) {
        ready_for_the_nursery(progress);
        if (max_hp) progress.max_hp = *max_hp;
        if (also) also(progress);
    });
}

/// In the suit at the console, with the three areas set right and the decoder in hand.
void stand_at_the_console_with_the_decoder(Sitting& sitting) {
    drive::start_play(
        sitting.driver,
        {.map = maps::sorting_hall, .room = *RoomId::parse("1208"), .position = {136, 148}},
        [](Progress& progress) {
            past_the_three_areas(progress);
            // Both flags are needed for a decoder in hand: found and complete are kept apart, and
            // other tests set or check the first without the second.
            progress.decoder_discovered = true;
            progress.decoder_complete = true;
            // Every health tank of the areas before: the waves on the lift are long.
            progress.max_hp = 14;
        });
}

Route console_to_the_lab() {
    Route road = console_to_the_nursery();
    // The second route is a temporary that lives until the loop ends, so its legs can be moved out
    // instead of copied.
    for (Leg& leg : nursery_to_the_lab()) road.push_back(std::move(leg));
    return road;
}

// Each TEST_P of this suite runs once for each seed below, and GetParam hands the seed to the
// sitting, so the road must hold for three different runs of chance and not just one.
class LabRoad : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Seeds, LabRoad, testing::Values(2, 3, 4));

TEST_P(LabRoad, OpensTheLabAndRidesTheWavesDownToItsStation) {
    Sitting sitting(GetParam());
    stand_at_the_console_with_the_decoder(sitting);
    sitting.follow(console_to_the_lab());
    EXPECT_THAT(sitting.pilot.scenes(),
                ElementsAre("qu_bigpc_allclear", "qu_030", "qu_034", "qu_027"));
    const Progress& progress = sitting.game().progress;
    EXPECT_TRUE(progress.lab_unlocked);
    EXPECT_EQ(current_map(sitting.game()), maps::lab);
    EXPECT_EQ(progress.current_room, *RoomId::parse("1720"));
}

/// The cat on foot in the duel's room, the copy of the pilot beaten.
void stand_in_the_duel_won(Sitting& sitting) {
    drive::start_play(sitting.driver,
                      {.map = maps::lab, .room = *RoomId::parse("2020"), .position = {152, 168}},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          // The win is written straight into the progress, so the escape can be
                          // played without fighting the duel first.
                          progress.gary_defeated = true;
                      });
}

TEST(Walkthrough, EscapesToTheCreditsAndTheTitleAndTheFinishedSlotGoesOnInTheCabin) {
    Sitting sitting;
    stand_in_the_duel_won(sitting);
    sitting.follow(escape_from_the_lab());
    // This has to hold before the next leg: start_game acts from the title, and here it must go on
    // with the slot that the escape has just finished.
    EXPECT_TRUE(sitting.game().in_scene(r_title));

    sitting.follow({{maps::lab, "2522", {start_game()}}});
    const Progress& progress = sitting.game().progress;
    EXPECT_TRUE(progress.endgame);
    EXPECT_EQ(current_map(sitting.game()), maps::lab);
    EXPECT_EQ(progress.current_room, *RoomId::parse("2522"));
    EXPECT_FALSE(sitting.pilot.in_suit());
}

TEST(Walkthrough, BeatsThePodAndTheCopyOnFootAndEscapesToTheCabin) {
    Sitting sitting;
    start_ready_for_the_nursery(sitting, at_the_lab_station, 14);
    // The list holds the functions, not their routes, so each stretch is built just before it is
    // walked. They must share one signature for the list's type to be deduced, and their order is
    // that of the road, each taking up where the last one ended.
    for (const auto stretch :
         {lab_station_to_the_duel, escape_from_the_lab, continue_in_the_cabin}) {
        sitting.follow(stretch());
    }
    // IsSupersetOf asks just that both endings were played, in any order and among any other
    // scenes, unlike the exact lists of ElementsAre elsewhere.
    EXPECT_THAT(sitting.pilot.scenes(),
                testing::IsSupersetOf({"qu_finalboss1_outro", "qu_finalboss2_outro"}));
    EXPECT_TRUE(sitting.game().progress.endgame);
    EXPECT_EQ(sitting.game().progress.current_room, *RoomId::parse("2522"));
}

TEST(WayOn, APersonBeatsThePodInAFewTries) {
    constexpr int seed = 6;
    Sitting sitting(seed);
    // What a goal sees of the boss comes 12 frames late and about one press in ten is lost. The
    // seed is fixed, and the same one goes to the sitting and to the misses.
    sitting.pilot.fight_like_a_person({.lag = 12, .miss_one_in = 10}, seed);
    start_ready_for_the_nursery(sitting, at_the_lab_station, main_road_hp_at_the_pod);
    Route road = lab_station_to_the_duel();
    // The projection compares each leg's room, and the route is cut from the first leg in 19,20
    // on, so the walk stops short of what follows the pod. If no leg had that room, find would
    // return the end and the route would stay whole.
    road.erase(std::ranges::find(road, "1920", &Leg::room), road.end());
    sitting.follow(road);
    expect_won_in_a_few_tries(sitting.pilot, "obj_boss_gary_pod_weak");
}

TEST(Walkthrough, GoesOnToTheLabFromEachSaveLoadedAtTheTitle) {
    const auto [sitting, loads] =
        play_from_each_save(console_to_the_lab, stand_at_the_console_with_the_decoder);
    // At least three saves must have been loaded and played on from; more saves on the road do no
    // harm.
    EXPECT_GE(loads, 3);
    EXPECT_EQ(sitting->game().progress.current_room, *RoomId::parse("1720"));
}

TEST(WayBack, LeadsFromTheFootOfTheNurseryUpToTheHall) {
    Sitting sitting;
    start_ready_for_the_nursery(sitting, {maps::nursery, {14, 10}, {100, 168}});
    sitting.follow(nursery_back_to_the_hub());
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall);
}

TEST(WayOn, TakesTheHealthUnderTheNurserysCrushersAndClimbsBackToTheRoad) {
    constexpr Vec2 at_the_gallerys_mouth{56, 64};
    Sitting sitting;
    start_ready_for_the_nursery(sitting, {maps::nursery, {13, 6}, at_the_gallerys_mouth});
    sitting.follow(under_the_crushers_and_back());
    // No health is passed to the start, so the one tank under the crushers has to lift max_hp from
    // starting_hp by exactly one.
    EXPECT_EQ(sitting.game().progress.max_hp, starting_hp + 1);
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{13, 6}));
    // The room is the same at the start and at the end, so the height is checked too. Since y
    // grows downward, being less than one cell below the mouth's 64 means that the climb back was
    // made and the player is not still down by the crushers.
    EXPECT_LT(sitting.pilot.player().y, at_the_gallerys_mouth.y + cell_size) << "off the road";
}

TEST(WayOn, GoesRoundTheNurserysVatsToItsCartridgeAndBackDownTheWellToTheStation) {
    constexpr Vec2 on_the_ledge_by_the_door{248, 152};
    Sitting sitting;
    start_ready_for_the_nursery(sitting, {maps::nursery, {14, 7}, on_the_ledge_by_the_door});
    sitting.follow(round_the_vats_to_the_cartridge());
    const Progress& progress = sitting.game().progress;
    EXPECT_EQ(progress.items_collected, 1);
    EXPECT_TRUE(progress.palette_unlocked[15]);
}

/// Only the full game comes this way, by then with the cooler and 15 points or more. The cheap
/// rockets once went into the punchbot's armour while the gun chipped at its glove.
TEST(WayOn, FightsThroughTheNurserysPenWithoutADeathAndTakesTheCatUpTheDuctToItsLog) {
    constexpr Vec2 at_the_wells_left_door{56, 152};
    constexpr int hp_for_the_pen = 15;
    Sitting sitting;
    start_ready_for_the_nursery(
        sitting, {maps::nursery, {14, 8}, at_the_wells_left_door}, hp_for_the_pen,
        [](Progress& progress) { progress.rocket_cost = rocket_cost_cooled; });
    // The journey is built by hand because its deaths are asked for below. A journey tries again
    // after a death, so reaching the end would not by itself show that the pen was passed without
    // one.
    Journey road(sitting.pilot, pen_and_duct_to_the_log());
    road.follow();
    EXPECT_EQ(road.deaths(), 0);
    EXPECT_TRUE(sitting.pilot.has_seen("qu_log_5"));
    EXPECT_TRUE(sitting.pilot.in_suit());
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{12, 8}));
}

TEST(WayOn, GoesRoundTheNurseryWellForItsCartridgeAndTheTechniciansTankAndUpToTheHall) {
    constexpr Vec2 at_the_gallerys_mouth{56, 64};
    constexpr int hp_for_the_pen = 14;
    Sitting sitting;
    start_ready_for_the_nursery(sitting, {maps::nursery, {13, 6}, at_the_gallerys_mouth},
                                hp_for_the_pen);
    // One leg leads from the gallery's mouth to where the round begins; the legs of the round are
    // then moved in behind it, so that a single follow walks both.
    Route road{{maps::nursery, "1306", {jump_to(10, 5), walk_to(20, 5)}}};
    for (Leg& leg : round_the_nursery_well_for_its_items()) road.push_back(std::move(leg));
    sitting.follow(road);

    const Progress& progress = sitting.game().progress;
    EXPECT_EQ(progress.items_collected, 2);
    EXPECT_TRUE(progress.palette_unlocked[15]);
    // The start gives 14 and the one tank on the way makes it 15, so the check still fits if the
    // starting health above is changed.
    EXPECT_EQ(progress.max_hp, hp_for_the_pen + 1);
    EXPECT_TRUE(sitting.pilot.has_seen("qu_log_5"));
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall);
}

}  // namespace
}  // namespace walkthrough
