/*
 * Plays the game from launch or from a chosen room by handing a pilot lists of legs, then checks
 * the progress, scenes, rooms and achievements left behind. A test opens a Sitting, may place the
 * player with start_play and a callback that fills in the progress, and follows a Route through a
 * Journey that drives the pilot. A goal that cannot be met throws Stuck, which fails the test
 * unless it is expected. Some tests take over the pilot's run_frame to watch or strike in
 * mid-play, and play_from_each_save reloads a road at the saves it makes.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/game_factory.h"
#include "bosses/submarine/arena.h"
#include "bosses/submarine/projectiles.h"
#include "bosses/submarine/submarine.h"
#include "bosses/vent/vent_boss.h"
#include "core/achievements.h"
#include "core/quest.h"
#include "core/scenes.h"
#include "drive/game_commands.h"
#include "platform/files/disk.h"
#include "player/services.h"
#include "quests/ending/ending.h"
#include "quests/story_actors.h"
#include "support/recording_store.h"
#include "walkthrough/goals/reflexes.h"
#include "walkthrough/route.h"
#include "world/breakable/rock.h"
#include "world/liquid.h"
#include "world/services.h"
#include "world/stations/pickups.h"

namespace walkthrough {
namespace {

using testing::ElementsAre;

constexpr auto slot_file = "default/save0.ini";

/// One launch of the game, with a pilot at its keys.
struct Sitting {
    // The seed goes to the pilot; 1 is what the tests that name no seed play on. The empty sink
    // drops the game's log lines.
    explicit Sitting(int seed = 1) : pilot(driver, seed) {
        driver.host().log.sink = [](std::string_view) {};
    }

    Game& game() { return drive::game_of(driver); }
    // The Journey lives for this call alone: the next call starts at the head of its own route,
    // while the pilot, its scenes and the game carry on from where they stood. A test that needs
    // deaths() has to hold a Journey of its own.
    void follow(Route route) { Journey(pilot, std::move(route)).follow(); }

    // The order of these members matters, since C++ builds them from the top down: the driver is
    // given the folder's path, the store comes from the driver's game and the pilot takes the
    // driver. They go in reverse, so the folder outlives the game that saves in it.
    platform::TemporaryFolder saves;
    drive::Driver driver{make_game, {.data = platform::find_data_folder(), .saves = saves.path()}};
    /// Ready from the first frame, so that every achievement earned is kept.
    RecordingStore& store = use_recording_store(drive::game_of(driver));
    Pilot pilot;
};

/// In the suit with its rockets, the first move the hub asks for.
void in_the_suit_with_rockets(Progress& progress) {
    progress.hassuit = true;
    progress.vehicle = vehicle_kind::suit;
    progress.abilities = ability::rockets;
}

std::string output_of(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    // fgetc gives an int, and the byte is kept as one until it has been compared with EOF; as a
    // char, a byte of 0xFF could end the loop early. With a null pipe the loop does not run, and
    // the check below fails without calling pclose.
    for (int byte = 0; pipe && (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    EXPECT_TRUE(pipe && pclose(pipe) == 0) << command;
    return output;
}

// The parameter is the pilot's seed. Each TEST_P on this fixture runs three times, on seeds 2, 3
// and 4, so the road is not tied to the one run that seed 1 gives the plain tests.
class MainRoad : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Seeds, MainRoad, testing::Values(2, 3, 4));

TEST_P(MainRoad, PlaysEverySceneAndTakesEveryItemOfTheOpening) {
    Sitting sitting(GetParam());
    sitting.follow(opening_road());

    // ElementsAre wants the whole list in this order, so a scene that is skipped, repeated or
    // added fails as well as one out of turn.
    EXPECT_THAT(
        sitting.pilot.scenes(),
        ElementsAre("qu_000", "qu_004", "qu_001", "qu_rocket", "qu_log_4", "qu_health", "qu_vhs0",
                    "qu_boss1_intro", "qu_boss1_outro", "qu_018", "qu_bigpc_notclear", "qu_bigshot",
                    "qu_bigpc_notclear_short", "qu_017", "qu_repeater", "qu_011", "qu_005",
                    "qu_010", "qu_waterdrain", "qu_006", "qu_log_0", "qu_007", "qu_009",
                    "qu_boss2_ending", "qu_doublejump", "qu_040"));
    const Progress& progress = sitting.game().progress;
    EXPECT_TRUE(progress.bigpc_discovered);
    EXPECT_TRUE(progress.has_mod(gun_mod::larger_gun | gun_mod::repeater));
    EXPECT_TRUE(progress.rebba_quest_complete_1) << "the trade for seven cartridges";
    EXPECT_EQ(progress.water_level, 3);
    EXPECT_TRUE(progress.can(ability::spin_jump));
    EXPECT_EQ(progress.items_collected, 12);
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall) << "back up the lift";
    EXPECT_TRUE(sitting.pilot.in_suit());
}

TEST_P(MainRoad, GoesOnDownToTheKilnsThroughTheirBossesAndHotTubesAndBackUpToTheHall) {
    Sitting sitting(GetParam());
    sitting.follow(kilns_road());

    const auto& scenes = sitting.pilot.scenes();
    // This road plays the opening first, so the last twelve scenes are cut out and compared. The
    // subtraction needs at least twelve in the list; with the opening's 26 in front, the copy
    // starts at index 26.
    EXPECT_THAT(std::vector(scenes.end() - 12, scenes.end()),
                ElementsAre("qu_012", "qu_019", "qu_013", "qu_035", "qu_014", "qu_016", "qu_031",
                            "qu_015", "qu_dash", "qu_020", "qu_boss3_ending", "qu_029"));
    const Progress& progress = sitting.game().progress;
    EXPECT_EQ(progress.flows_cleared, 2);
    EXPECT_TRUE(progress.can(ability::dash));
    EXPECT_TRUE(progress.lava_cooled);
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall) << "back up the lift";
}

/// The end text as it stands once all three of its lines are shown, with the items and the play
/// time that it reports.
struct EndText {
    // The lines are copied, so they can be read after the text object is gone. The items and the
    // play time are taken on the same frame, since play goes on afterwards in the cabin.
    std::array<std::string, obj_ending_text::line_count> lines;
    int items = 0;
    int playtime = 0;
};

TEST_P(MainRoad, PlaysFromLaunchToTheCreditsAndTheFinishedSlotGoesOnInTheCabin) {
    Sitting sitting(GetParam());
    std::optional<EndText> end;
    // The hook stands in for the pilot's own way of running a frame, so it has to advance the
    // driver itself. It looks at the game once the frame has run and keeps the first sight of the
    // full text.
    sitting.pilot.run_frame = [&](drive::Driver& driver) {
        driver.wait(1);
        const auto* text = sitting.game().first<obj_ending_text>();
        if (!end && text && text->state == obj_ending_text::State::all_shown) {
            const Progress& progress = sitting.game().progress;
            end = EndText{text->message, progress.items_collected, progress.playtime};
        }
    };
    sitting.follow(main_road());

    const auto& scenes = sitting.pilot.scenes();
    EXPECT_THAT(
        std::vector(scenes.end() - 12, scenes.end()),
        ElementsAre("qu_bigpc_decoder_quest", "qu_log_6", "qu_decoder", "qu_bigpc_allclear",
                    "qu_030", "qu_034", "qu_027", "qu_finalboss1_intro", "qu_finalboss1_outro",
                    "qu_finalboss2_intro", "qu_finalboss2_outro", "qu_039"));
    ASSERT_TRUE(end) << "the end text never showed all its lines";
    // The expected ending is worked out from the items counted on that frame, not from a fixed
    // number. The space in front makes the match take the whole number: 5% would not pass for 75%.
    EXPECT_THAT(end->lines[1],
                testing::EndsWith(fmt::format(" {}%", completion_percent(end->items))));
    EXPECT_THAT(end->lines[2], testing::EndsWith(" " + play_time_text(end->playtime)));
    EXPECT_GE(end->items, 20);
    // The feats of the road, each told to the store as it comes: all but those that ask for
    // another way (every item, no tank, the kilns first, ...).
    std::set<std::string_view> feats{ACH_RATS, ACH_REPEATER, ACH_WATER,   ACH_MOUSTACHE,
                                     ACH_LAVA, ACH_VENTS,    ACH_COMPLETE};
    constexpr int an_hour = 3600;  // Seconds.
    // The speed feat hangs on how fast this seed plays: at 3599 seconds the set has eight names,
    // at 3600 it keeps its seven. Asking for it outright would fail a slower seed.
    if (end->playtime < an_hour) feats.emplace(ACH_SPEEDRUN);
    EXPECT_EQ(
        std::set<std::string_view>(sitting.store.unlocked.begin(), sitting.store.unlocked.end()),
        feats);

    const Progress& progress = sitting.game().progress;
    EXPECT_TRUE(progress.endgame && progress.gary_defeated && progress.lab_unlocked);
    EXPECT_GE(progress.max_hp, starting_hp + 6) << "the tanks on the way";
    EXPECT_EQ(current_map(sitting.game()), maps::lab);
    EXPECT_EQ(progress.current_room, *RoomId::parse("2522"));
    EXPECT_FALSE(sitting.pilot.in_suit());
}

TEST(Walkthrough, PrintsAScriptThatTheDriverReplaysToTheSameEnd) {
    Sitting sitting;
    sitting.follow(main_road());

    // The quotes keep a program path with spaces in one piece for the shell. The first program's
    // output is piped to the second, and what the second prints is read as the state it ended in.
    const std::string replayed =
        output_of(fmt::format("'{}' | '{}'", MECHTREL_WALKTHROUGH, MECHTREL_DRIVE));
    drive::add_game_commands(sitting.driver);
    // Compared as parsed values, so the spacing of the printed text plays no part. Both runs have
    // to reach the same state, so chance that does not come from the seed can show up here.
    EXPECT_EQ(platform::Json::parse(replayed), sitting.driver.state());
}

/// In the suit, with its rockets, at the foot of the kilns' shaft.
void land_in_the_kilns(Sitting& sitting) {
    // RoomId::parse is dereferenced at once, so the text has to be a valid room name. Its four
    // digits are the two numbers of a RoomId: "1006" is the same room as RoomId{10, 6}.
    drive::start_play(sitting.driver,
                      {.map = maps::kilns, .room = *RoomId::parse("1006"), .position = {232, 160}},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.abilities = ability::rockets;
                      });
}

/// In the suit, with its rockets, on the car of the cistern lift in the hall.
void stand_by_the_kilns_lift(Sitting& sitting) {
    drive::start_play(
        sitting.driver,
        {.map = maps::sorting_hall, .room = *RoomId::parse("1108"), .position = {152, 160}},
        in_the_suit_with_rockets);
}

TEST(Walkthrough, RidesFromTheHubDownToTheKilns) {
    Sitting sitting;
    stand_by_the_kilns_lift(sitting);
    sitting.follow(hub_to_kilns());
    EXPECT_EQ(current_map(sitting.game()), maps::kilns);
}

TEST(Walkthrough, TakesTheKilnsFromTheirShaftPastBothHotboys) {
    Sitting sitting;
    land_in_the_kilns(sitting);
    sitting.follow(kilns_from_the_shaft());
    EXPECT_THAT(sitting.pilot.scenes(),
                ElementsAre("qu_019", "qu_013", "qu_035", "qu_014", "qu_016", "qu_031"));
    EXPECT_EQ(sitting.game().progress.flows_cleared, 2);
}

/// In the suit with its rockets and the dash, somewhere in the kilns while they are still hot.
void stand_in_the_kilns(Sitting& sitting, std::string_view room, Vec2 at) {
    drive::start_play(sitting.driver,
                      {.map = maps::kilns, .room = *RoomId::parse(room), .position = at},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.abilities = ability::rockets | ability::dash;
                          // Two flows cleared with lava_cooled left unset is the stretch between
                          // the hotboys and the crab: the kilns are open this far but still hot.
                          progress.flows_cleared = 2;
                      });
}

TEST(Walkthrough, GoesRoundTheBellowsToTheStoreAndUpTheirLiftToTheFireballPit) {
    Sitting sitting;
    stand_in_the_kilns(sitting, "1406", {152, 160});
    sitting.follow(office_round_the_bellows());
    EXPECT_EQ(sitting.game().progress.current_room.text(), "1408");

    // Play starts again in the same launch, at a new place, so the second road does not lean on
    // where the first one ended.
    stand_in_the_kilns(sitting, "1708", {216, 144});
    sitting.follow(up_the_bellows_lift());
    EXPECT_EQ(sitting.game().progress.current_room.text(), "1706");
}

TEST(Walkthrough, StepsOffTheLiftIntoTheColdKilnsAndBack) {
    Sitting sitting;
    drive::start_play(sitting.driver,
                      {.map = maps::kilns, .room = *RoomId::parse("0807"), .position = {160, 150}},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.vehicle = vehicle_kind::suit;
                          progress.abilities = ability::rockets | ability::dash;
                          progress.flows_cleared = 2;
                          progress.lava_cooled = true;
                      });
    sitting.follow(round_the_cold_kilns());
    EXPECT_EQ(sitting.game().progress.current_room.text(), "0807");
}

/// The cat on foot at the foot of the flues' shaft.
void land_in_the_flues(Sitting& sitting) {
    drive::start_play(sitting.driver,
                      {.map = maps::flues, .room = *RoomId::parse("1006"), .position = {120, 160}},
                      [](Progress& progress) { progress.hassuit = true; });
}

TEST(Walkthrough, TakesTheFluesFromTheirShaftThroughTheFirstVentAndTheChase) {
    Sitting sitting;
    land_in_the_flues(sitting);
    sitting.follow(flues_from_the_shaft());
    EXPECT_THAT(sitting.pilot.scenes(), ElementsAre("qu_log_3", "qu_025", "qu_024", "qu_036"));
    EXPECT_EQ(sitting.game().progress.vents_cleared, 1);
    EXPECT_TRUE(sitting.game().progress.spikewall_complete_0);
}

void behind_the_curtain(Sitting& sitting) {
    drive::add_game_commands(sitting.driver);
    sitting.pilot.command(flues_start);
}

TEST(Walkthrough, TakesTheFluesFromTheHubThroughEveryVentAndTheVentBossAndBack) {
    Sitting sitting;
    behind_the_curtain(sitting);
    sitting.follow(flues_road());

    EXPECT_THAT(sitting.pilot.scenes(),
                ElementsAre("qu_026", "qu_log_3", "qu_025", "qu_024", "qu_036", "qu_ventboss_intro",
                            "qu_ventboss_outro", "qu_042", "qu_032", "qu_037"));
    const Progress& progress = sitting.game().progress;
    EXPECT_EQ(progress.vents_cleared, 3);
    EXPECT_TRUE(progress.spikewall_complete_0);
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall) << "back up the lift";
    EXPECT_TRUE(sitting.pilot.in_suit());
}

TEST(Walkthrough, PrintsTheFluesRoadAsAScriptThatTheDriverReplays) {
    Sitting sitting;
    behind_the_curtain(sitting);
    sitting.follow(flues_road());

    // Both sides have to play the same road on the same seed. The launch above took the default
    // seed of 1, so a change to that default would have to be matched in this command line.
    const std::string replayed =
        output_of(fmt::format("'{}' 1 flues | '{}'", MECHTREL_WALKTHROUGH, MECHTREL_DRIVE));
    EXPECT_EQ(platform::Json::parse(replayed), sitting.driver.state());
}

/// From the station over the vent boss's arena, with two vents clear.
void above_the_vent_boss(Sitting& sitting) {
    drive::start_play(sitting.driver,
                      {.map = maps::flues, .room = *RoomId::parse("1710"), .position = {104, 96}},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.vents_cleared = 2;
                      });
}

Route into_the_vent_boss() {
    Route road = second_vent_to_the_boss();
    // Drops the legs in front of the first one in room 1710, where above_the_vent_boss puts the
    // cat, so the road starts where the player stands. If no leg had that room, find would give
    // the end and the route would come out empty.
    road.erase(road.begin(), std::ranges::find(road, "1710", &Leg::room));
    return road;
}

TEST(Walkthrough, BeatsTheVentBossAfterADeathInTheMiddleOfTheFight) {
    Sitting sitting;
    above_the_vent_boss(sitting);
    Journey journey(sitting.pilot, into_the_vent_boss());
    bool struck = false;
    sitting.pilot.run_frame = [&](drive::Driver& driver) {
        driver.wait(1);
        const auto* boss = sitting.game().first<obj_boss_vent>();
        auto* player = sitting.game().first<obj_player>();
        // The blow waits until the boss has lost some health, which puts it inside the fight, and
        // until the player can be hurt. struck is set before the hit, so one death is dealt and
        // the second fight is left to run.
        if (!struck && boss && boss->hp < boss->hp_max && player && player->vulnerable()) {
            struck = true;
            player_take_final_hit(*player);
        }
    };
    journey.follow();
    EXPECT_TRUE(struck);
    EXPECT_EQ(journey.deaths(), 1);
    EXPECT_FALSE(sitting.game().exists<obj_boss_vent>());
    EXPECT_TRUE(sitting.pilot.has_seen("qu_ventboss_outro"));
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{16, 11})) << "out by the bridge";
}

/// Which of the fan puzzle's two fans run: the one on the left, the one on the right.
std::pair<bool, bool> puzzle_fans(Game& game) {
    // Both start false, so a side with no fan counts as still. The fans are found by the name of
    // their type; one with its x under 152 is the left one, and a frame_speed over 0.5 counts as
    // running. The cast needs instances of that type to be ACTORs.
    std::pair<bool, bool> running;
    for (const Instance& fan : game.all(game.types().named("obj_wall12_nocollider")->kind)) {
        (fan.x < 152 ? running.first : running.second) =
            static_cast<const ACTOR&>(fan).frame_speed > 0.5;
    }
    return running;
}

TEST(WayOn, TheFluesFanPuzzleLetsTheCatThroughFromEitherSideAndResetsOnReturn) {
    // Left still, right running: how the room is built. The test looks for this pair at the start
    // and again after the cat has left and come back, which shows that the turned fans are not
    // kept.
    constexpr std::pair placed{false, true};
    Sitting sitting;
    drive::start_play(sitting.driver,
                      {.map = maps::flues, .room = *RoomId::parse("1412"), .position = {264, 100}},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.vents_cleared = 3;
                      });
    EXPECT_EQ(puzzle_fans(sitting.game()), placed);

    // From the right the plate turns the fans, and the left one lifts the cat out.
    Route from_the_right = third_vent_and_home();
    // Cuts the way home down to its first leg in room 1412: the legs before it go here, and resize
    // then drops those after it.
    from_the_right.erase(from_the_right.begin(),
                         std::ranges::find(from_the_right, "1412", &Leg::room));
    from_the_right.resize(1);
    sitting.follow(from_the_right);
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{13, 12}));

    // The cat is in room 1312 now, and column 20 lies past its right edge, so the walk brings it
    // back into 1412, where the fans are looked at again.
    sitting.follow({{maps::flues, "1312", {walk_to(20, 5)}}});
    EXPECT_EQ(puzzle_fans(sitting.game()), placed) << "as placed again";

    // From the left the way is open as they stand: down, and up on the right-hand draught.
    sitting.follow(
        {{maps::flues, "1412", {walk_to(4, 11), walk_to(11, 11), climb_to(1, 6), walk_to(20, 7)}}});
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{15, 12}));
}

/// A fan gate of the flues: where the cat stands before it, the way through, and how many vents
/// stop its fan.
struct FanGate {
    std::string_view room;
    Vec2 before;
    Leg through;
    int vents;
};

TEST(WayOn, EachFanGateOfTheFluesHoldsTheCatBackUntilItsVentIsClear) {
    const std::vector<FanGate> gates{
        {"1307", {152, 88}, {maps::flues, "1307", {walk_to(14, 9), walk_to(7, 23)}}, 1},
        {"1709", {200, 88}, {maps::flues, "1709", {walk_to(9, 8), walk_to(16, 11)}}, 2},
        {"1511", {280, 168}, {maps::flues, "1511", {walk_to(6, 20)}}, 3},
    };
    for (const FanGate& gate : gates) {
        // Tried on both sides of the limit. For room 1709 that is 1 vent, where the road must end
        // in Stuck, and 2 vents, where the same leg must go through.
        for (const int vents : {gate.vents - 1, gate.vents}) {
            SCOPED_TRACE(testing::Message() << gate.room << " with " << vents << " vents clear");
            // A new launch for each case, so a road that broke off halfway leaves nothing behind
            // for the next.
            Sitting sitting;
            drive::start_play(
                sitting.driver,
                {.map = maps::flues, .room = *RoomId::parse(gate.room), .position = gate.before},
                [&](Progress& progress) {
                    progress.hassuit = true;
                    progress.vents_cleared = vents;
                });
            const auto pass = [&] { sitting.follow({gate.through}); };
            if (vents < gate.vents) {
                // Being stuck is the result wanted here: the goal gives up and throws, so the fan
                // has held for as long as the goal would wait.
                EXPECT_THROW(pass(), Stuck);
            } else {
                EXPECT_NO_THROW(pass());
            }
        }
    }
}

/// In the suit with the rockets, the spin jump and the dash.
void in_the_suit_with_every_move(Progress& progress) {
    progress.hassuit = true;
    progress.vehicle = vehicle_kind::suit;
    // Assigned, not added, so abilities set before this call are lost; a caller that wants others
    // has to add them afterwards.
    progress.abilities = ability::rockets | ability::spin_jump | ability::dash;
}

/// And the cisterns drained and the kilns cooled.
void past_the_cisterns_and_the_kilns(Progress& progress) {
    in_the_suit_with_every_move(progress);
    progress.water_level = 3;
    progress.lava_cooled = true;
}

/// And the flues' vents cleared, with the console met.
void past_the_three_areas(Progress& progress) {
    past_the_cisterns_and_the_kilns(progress);
    progress.vents_cleared = 3;
    progress.bigpc_discovered = true;
}

/// With both guns, once the lab is open.
void ready_for_the_nursery(Progress& progress) {
    in_the_suit_with_every_move(progress);
    progress.gunEquip = gun_mod::larger_gun | gun_mod::repeater;
    progress.lab_unlocked = true;
}

/// In the suit at the console, with the three areas set right and the decoder in hand.
void stand_at_the_console_with_the_decoder(Sitting& sitting) {
    drive::start_play(
        sitting.driver,
        {.map = maps::sorting_hall, .room = *RoomId::parse("1208"), .position = {136, 148}},
        [](Progress& progress) {
            past_the_three_areas(progress);
            progress.decoder_discovered = true;
            progress.decoder_complete = true;
            // Every health tank of the areas before: the waves on the lift are long.
            progress.max_hp = 14;
        });
}

Route console_to_the_lab() {
    Route road = console_to_the_nursery();
    // The legs are moved out of the returned route, which lives until the loop ends and is not
    // used again. Their order stands, so the lab's stretch follows the nursery's.
    for (Leg& leg : nursery_to_the_lab()) road.push_back(std::move(leg));
    return road;
}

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
                          progress.gary_defeated = true;
                      });
}

TEST(Walkthrough, EscapesToTheCreditsAndTheTitleAndTheFinishedSlotGoesOnInTheCabin) {
    Sitting sitting;
    stand_in_the_duel_won(sitting);
    sitting.follow(escape_from_the_lab());
    // The escape ends at the title, and the same launch then goes on from the finished slot. Room
    // 2522 in the next leg is where start_game has to come out, not a place where the player
    // stands when it begins.
    EXPECT_TRUE(sitting.game().in_scene(r_title));

    sitting.follow({{maps::lab, "2522", {start_game()}}});
    const Progress& progress = sitting.game().progress;
    EXPECT_TRUE(progress.endgame);
    EXPECT_EQ(current_map(sitting.game()), maps::lab);
    EXPECT_EQ(progress.current_room, *RoomId::parse("2522"));
    EXPECT_FALSE(sitting.pilot.in_suit());
}

/// In the suit on the car of the cistern lift in the hall, with the three abilities and the
/// cisterns and the kilns set right.
void stand_on_the_cistern_lift_with_the_dash(Sitting& sitting) {
    drive::start_play(
        sitting.driver,
        {.map = maps::sorting_hall, .room = *RoomId::parse("1108"), .position = {152, 160}},
        [](Progress& progress) { past_the_cisterns_and_the_kilns(progress); });
}

TEST(Walkthrough, DashesThroughTheHubsWaterCurtain) {
    constexpr double curtains_far_side = 176;
    Sitting sitting;
    stand_on_the_cistern_lift_with_the_dash(sitting);
    sitting.follow(hub_to_the_curtain());
    EXPECT_EQ(sitting.game().progress.current_room, *RoomId::parse("1507"));
    // Reaching room 1507 does not say which side of the curtain the player is on, so x has to.
    // Full health then shows that the crossing cost nothing.
    EXPECT_GT(sitting.pilot.player().x, curtains_far_side);
    EXPECT_EQ(sitting.game().run.cur_hp, sitting.game().progress.max_hp) << "the water never hit";
}

TEST(Walkthrough, TakesTheTankBehindTheBlastDoorAndGoesBackThroughTheCurtainToTheConsole) {
    Sitting sitting;
    drive::start_play(
        sitting.driver,
        {.map = maps::sorting_hall, .room = *RoomId::parse("1607"), .position = {152, 160}},
        [](Progress& progress) { past_the_three_areas(progress); });
    sitting.follow(suit_to_the_console());
    const Progress& progress = sitting.game().progress;
    EXPECT_EQ(progress.max_hp, starting_hp + 1);
    EXPECT_TRUE(progress.decoder_discovered) << "the radio dies";
    EXPECT_THAT(sitting.pilot.scenes(), testing::Contains("qu_bigpc_decoder_quest"));
}

TEST(Walkthrough, BeatsThePodAndTheCopyOnFootAndEscapesToTheCabin) {
    Sitting sitting;
    drive::start_play(sitting.driver,
                      {.map = maps::lab, .room = *RoomId::parse("1720"), .position = {104, 160}},
                      [](Progress& progress) {
                          ready_for_the_nursery(progress);
                          progress.max_hp = 14;
                      });
    // The three functions are called in turn and their routes followed in the same launch, so each
    // stretch starts where the one before it left the game. The order cannot change: the cabin is
    // gone on in after the escape has been played.
    for (const auto stretch :
         {lab_station_to_the_duel, escape_from_the_lab, continue_in_the_cabin}) {
        sitting.follow(stretch());
    }
    EXPECT_THAT(sitting.pilot.scenes(),
                testing::IsSupersetOf({"qu_finalboss1_outro", "qu_finalboss2_outro"}));
    EXPECT_TRUE(sitting.game().progress.endgame);
    EXPECT_EQ(sitting.game().progress.current_room, *RoomId::parse("2522"));
}

/// A launch of the game that has loaded a slot, saved at that goal, from the title.
struct Resumed {
    Resumed(const std::string& slot, Journey::Position saved_at, Route route)
        : road(std::make_unique<Journey>(sitting->pilot, std::move(route))) {
        // The slot goes into the new launch's folder before load takes it up at the title. Nothing
        // else is carried over from the launch that made the save, so whatever the slot does not
        // hold is missing here, as it is for a player who starts the game again.
        EXPECT_TRUE(platform::replace_file(sitting->saves / slot_file, slot));
        road->load(saved_at);
        const obj_player& player = sitting->pilot.player();
        EXPECT_FALSE(player.blocked());
        // A submarine is saved afloat; anything else on dry ground.
        if (player.vehicle == vehicle_kind::submarine) return;
        EXPECT_FALSE(player.touches_water());
        // An outro saves at the middle of the screen at the player's own height: over the crab's
        // drained pool the player drops to its floor.
        int drop = 0;
        while (drop < screen_height && !player.blocked(0, drop + 1)) ++drop;
        // drop counts the steps down to the last free spot: for a player on the ground blocked(0,
        // 1) holds at once and drop stays 0, and with a floor that first blocks at 5 it ends at 4.
        // Reaching screen_height means that no floor was found. The liquid is then looked for at
        // the landing spot.
        EXPECT_LT(drop, screen_height) << "no ground under the player";
        EXPECT_FALSE(player.touching<WATER>(0, drop)) << "liquid under the player";
    }

    // Has to stay above road: members are built in the order they are declared, and the
    // constructor's initializer for road already uses this launch's pilot.
    std::unique_ptr<Sitting> sitting = std::make_unique<Sitting>();
    std::unique_ptr<Journey> road;
};

/// Plays each stretch of a road once, from the save before it loaded at the title, to the next
/// save: the cost is the road and a load a save, not the road once for each save. A save that
/// another follows within the same goal is loaded and played to that goal's end. Gives the last
/// sitting and the number of loads.
std::pair<std::unique_ptr<Sitting>, int> play_from_each_save(
    Route (*route)(), const std::function<void(Sitting&)>& begin = {}) {
    auto sitting = std::make_unique<Sitting>();
    // This sets up the first launch alone; later ones take their progress from the slot, so begin
    // is not called for them.
    if (begin) begin(*sitting);
    auto road = std::make_unique<Journey>(sitting->pilot, route());
    Journey::Position from = 0;
    int loads = 0;
    for (bool fresh = true;; fresh = false) {
        // Filled by on_save through a reference and read after follow returns. The list is new on
        // each pass, so the hooks are set again with it; the road handed on by Resumed comes
        // without them.
        std::vector<std::pair<Journey::Position, std::string>> saves;
        // The slot file is read at the moment of the save, since a later save writes over it. With
        // from at 7, a save at goal 7 is passed over as long as the list is empty, and one at goal
        // 9 is kept. On the first pass nothing was loaded, so a save at goal 0 counts.
        road->on_save = [&](Journey::Position at) {
            // Taking up the loaded save's goal again may save once more: that is no new save.
            if (!fresh && saves.empty() && at == from) return;
            saves.emplace_back(at, platform::require_file(sitting->saves / slot_file));
        };
        // Asks the road to stop once a save is held. Several can still gather in one pass, when a
        // goal saves more than once before the road comes to ask.
        road->stop_after = [&] { return !saves.empty(); };
        road->follow(from);
        if (saves.empty()) break;  // The end of the road.

        // All but the last save get a launch of their own, played for the length of one goal. With
        // three saves at goal 5 this loop makes two loads and the code below it the third, so
        // loads comes to one for each save.
        for (std::size_t save = 0; save + 1 < saves.size(); ++save) {
            SCOPED_TRACE(testing::Message() << "the save at goal " << saves[save].first);
            Resumed earlier(saves[save].second, saves[save].first, route());
            earlier.road->follow(saves[save].first, saves[save].first + 1);
            ++loads;
        }
        SCOPED_TRACE(testing::Message() << "the save at goal " << saves.back().first);
        // This road was built on the pilot of the launch that is about to be replaced, so it goes
        // first. The launches sit on the heap: moving the pointer out of later leaves the sitting
        // at its address, and the new road's hold on its pilot stays good.
        road.reset();
        Resumed later(saves.back().second, saves.back().first, route());
        sitting = std::move(later.sitting);
        road = std::move(later.road);
        // The next pass takes up the route at the goal whose save was just loaded, not at the one
        // after it, as the save may have come in the middle of that goal.
        from = saves.back().first;
        ++loads;
        // Saves that lead back to one another would keep the loop going without end; at 200 loads
        // the test fails and the loop is left, with a sitting still there to give back.
        if (loads >= 200) {
            ADD_FAILURE() << "the road saves for ever";
            break;
        }
    }
    return {std::move(sitting), loads};
}

TEST(Walkthrough, GoesOnFromEachSaveLoadedAtTheTitle) {
    const auto [sitting, loads] = play_from_each_save(main_road);
    // A road that no longer saved would run to its end in one pass with no loads, and the checks
    // below would still hold; this one would not.
    EXPECT_GE(loads, 40);
    EXPECT_TRUE(sitting->game().progress.endgame);
    EXPECT_EQ(sitting->game().progress.current_room, *RoomId::parse("2522"));
}

TEST(Walkthrough, TakesTheKilnsFromTheHubPastTheCrabAndTheHotTubesAndBack) {
    Sitting sitting;
    stand_by_the_kilns_lift(sitting);
    sitting.follow(kilns_from_the_hub());
    EXPECT_THAT(sitting.pilot.scenes(),
                ElementsAre("qu_012", "qu_019", "qu_013", "qu_035", "qu_014", "qu_016", "qu_031",
                            "qu_015", "qu_dash", "qu_020", "qu_boss3_ending", "qu_029"));
    EXPECT_TRUE(sitting.game().progress.can(ability::dash));
    EXPECT_TRUE(sitting.game().progress.lava_cooled);
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall);
}

TEST(Walkthrough, BeatsTheCrabInItsKiln) {
    Sitting sitting;
    drive::start_play(sitting.driver,
                      {.map = maps::kilns, .room = *RoomId::parse("1108"), .position = {24, 116}},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.abilities = ability::rockets | ability::dash;
                          progress.flows_cleared = 2;
                      });
    // Column -2 lies off the left edge of room 1108, so the first leg walks into the crab's room,
    // 1008, and the second takes up the fight there.
    sitting.follow({{maps::kilns, "1108", {walk_to(-2, 8)}}, {maps::kilns, "1008", {beat_crab()}}});
    EXPECT_EQ(get_room_state(sitting.game()), RoomState::cleared);
    EXPECT_FALSE(sitting.game().exists<obj_door1_U>());
}

TEST(Walkthrough, GoesOnInTheKilnsFromEachSaveLoadedAtTheTitle) {
    const auto [sitting, loads] = play_from_each_save(kilns_from_the_hub, stand_by_the_kilns_lift);
    EXPECT_GE(loads, 6);
    EXPECT_TRUE(sitting->game().progress.lava_cooled);
    EXPECT_EQ(current_map(sitting->game()), maps::sorting_hall);
}

TEST(Walkthrough, GoesOnInTheFluesFromEachSaveLoadedAtTheTitle) {
    const auto [sitting, loads] = play_from_each_save(flues_road, behind_the_curtain);
    EXPECT_GE(loads, 6);
    EXPECT_EQ(sitting->game().progress.vents_cleared, 3);
    EXPECT_TRUE(sitting->pilot.in_suit());
}

TEST(Walkthrough, GoesOnToTheLabFromEachSaveLoadedAtTheTitle) {
    const auto [sitting, loads] =
        play_from_each_save(console_to_the_lab, stand_at_the_console_with_the_decoder);
    EXPECT_GE(loads, 3);
    EXPECT_EQ(sitting->game().progress.current_room, *RoomId::parse("1720"));
}

/// Killed three times over in the first lock room, it tries again from the save before it each
/// time, and its pause to shift its timing costs it nothing on the rest of the road: no blast door
/// it has shot shuts again while it waits, and it never waits afloat.
TEST(Walkthrough, TriesAgainFromTheLastSaveAfterADeath) {
    constexpr int deaths = 3;
    Sitting sitting;
    Journey journey(sitting.pilot, opening_road());
    sitting.pilot.run_frame = [&](drive::Driver& driver) {
        driver.wait(1);
        auto* player = sitting.game().first<obj_player>();
        const bool locked_in = sitting.game().exists<obj_door1_U>();
        // deaths() is read from the journey itself, so a new blow falls after each death until the
        // count reaches 3. The check at the end allows more, since the pilot may also lose a fight
        // on its own.
        if (locked_in && journey.deaths() < deaths && player && player->vulnerable()) {
            player_take_final_hit(*player);
        }
    };
    journey.follow();
    EXPECT_GE(journey.deaths(), deaths);
    EXPECT_EQ(sitting.game().progress.water_level, 3);
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall);
}

TEST(Walkthrough, NamesTheRoomWhereItIsStuck) {
    Sitting sitting;
    // Wrapped in a lambda because ThrowsMessage calls what it is given and catches the exception
    // itself. The message has to hold the map's number and the room, and may hold more.
    const auto walk_into_wall = [&] {
        sitting.follow({{maps::hollow, "0808", {start_game(), walk_to(0, 11)}}});
    };
    EXPECT_THAT(walk_into_wall, testing::ThrowsMessage<Stuck>(testing::HasSubstr("map0 0808")));
}

/// A person, while a boss's bar shows: the fight seen late, their own suit under their keys at
/// once, and now and then a press missed.
TEST(Reflexes, ABossIsSeenLateAndOnePressInTenIsMissed) {
    constexpr Reflexes person{.lag = 12, .miss_one_in = 10};
    constexpr int taps = 500;
    Sitting sitting;
    drive::start_play(sitting.driver,
                      {.map = maps::hollow, .room = *RoomId::parse("1110"), .position = {100, 150}},
                      [](Progress& progress) { progress.hassuit = true; });
    Pilot& pilot = sitting.pilot;
    for (int frame = 0; frame < full_speed; ++frame) pilot.frame();
    pilot.fight_like_a_person(person, 1);

    // What a goal sees on each frame, and what comes back to it.
    const auto sight_after = [&](int frames) {
        // Shows the pilot the frame's own number and keeps the number it gets back, so the
        // difference between the two is the delay in frames.
        int back = -1;
        for (int frame = 0; frame < frames; ++frame) {
            back = pilot.seen(frame);
            pilot.frame();
        }
        return back;
    };
    const auto moves_after = [&](int frames) {
        const double from = pilot.player().x;
        for (int frame = 0; frame < frames; ++frame) pilot.frame({.side = 1});
        const bool moved = pilot.player().x != from;
        // The keys are let go for 24 frames, twice the lag, so nothing held back from this move
        // can spill into what is measured next.
        for (int frame = 0; frame < 2 * person.lag; ++frame) pilot.frame();
        return moved;
    };
    // 36 frames are shown, numbered 0 to 35, and 35 comes back: no delay while no boss's bar is
    // up, even with the reflexes switched on.
    EXPECT_EQ(sight_after(3 * person.lag), 3 * person.lag - 1)
        << "outside a fight the sight must be of now";
    sitting.game().run.boss_hud_active = true;
    // With a lag of 12 and 6 frames shown, nothing is old enough yet, so the first sight, 0, is
    // given until something is.
    EXPECT_EQ(sight_after(person.lag / 2), 0) << "the first sight of the fight is all there is";
    // The numbers start at 0 again. After 36 frames the last one shown is 35, and the pilot sees
    // the one from 12 frames before, 23.
    EXPECT_EQ(sight_after(3 * person.lag), 2 * person.lag - 1);
    EXPECT_TRUE(moves_after(2)) << "the suit must answer its keys at once";

    const auto presses = [&] {
        // The script grows over the whole sitting, so the count from before the taps is taken away
        // from the count after them. A press that was missed adds no "hold z" to it, which is what
        // makes the misses countable.
        const std::string script = pilot.script();
        int count = 0;
        for (std::size_t at = script.find("hold z"); at != std::string::npos;
             at = script.find("hold z", at + 1)) {
            ++count;
        }
        return count;
    };
    const int before = presses();
    for (int tap = 0; tap < taps; ++tap) {
        // One frame down and one frame up, so that a tap is a press of its own and not part of one
        // long hold.
        pilot.frame({.jump = true});
        pilot.frame();
    }
    for (int frame = 0; frame < person.lag; ++frame) pilot.frame();
    // One miss in ten leaves about 450 of the 500 presses. The bounds are 420 and 480, wide enough
    // for chance but too tight for no misses at all, 500, or one in five, 400.
    EXPECT_THAT(presses() - before,
                testing::AllOf(testing::Ge(taps * 84 / 100), testing::Le(taps * 96 / 100)));
}

TEST(WayBack, IsOpenToTheSuitWithNoSpinJump) {
    Sitting sitting;
    // No start is set here: the first stretch plays from launch, and each of the others takes over
    // where the last one stopped. The list must keep that order.
    for (const auto stretch :
         {road_to_the_console, console_to_hollow, elevator_to_well, well_to_wreck}) {
        sitting.follow(stretch());
    }
    EXPECT_EQ(sitting.game().progress.current_room, default_start_room);
    EXPECT_TRUE(sitting.pilot.in_suit());
}

TEST(WayBack, IsOpenToTheCat) {
    Sitting sitting;
    Route opening = opening_road();
    // Cuts the opening short at its first leg in room 0810, while the cat is still on foot, and
    // the way back takes over from there. If no leg had that room, nothing would be cut and the
    // whole opening would be played.
    opening.erase(std::ranges::find(opening, "0810", &Leg::room), opening.end());
    sitting.follow(opening);
    sitting.follow(gatehouse_to_wreck());
    EXPECT_EQ(sitting.game().progress.current_room, default_start_room);
    EXPECT_FALSE(sitting.pilot.in_suit());
}

TEST(WayBack, LeadsTheSpinJumpToTheLastCartridgeAndTheDecoder) {
    Sitting sitting;
    sitting.follow(road_to_the_console());
    Progress& progress = sitting.game().progress;
    // Written into the live game in the middle of play. The move is added with |= so that those
    // earned on the road are kept, and ability_update is called once the fields are set.
    progress.abilities |= ability::spin_jump;
    progress.decoder_discovered = true;
    ability_update(sitting.game());

    for (const auto stretch : {console_to_hollow, elevator_to_the_chimney_and_back,
                               elevator_to_well, well_to_wreck, through_the_wreck}) {
        sitting.follow(stretch());
    }
    EXPECT_TRUE(progress.palette_unlocked[3]);
    EXPECT_TRUE(progress.decoder_complete);
    EXPECT_TRUE(sitting.pilot.has_seen("qu_log_6"));
    EXPECT_EQ(progress.current_room, default_start_room);
}

TEST(WayBack, LeadsFromTheFootOfTheNurseryUpToTheHall) {
    Sitting sitting;
    drive::start_play(
        sitting.driver,
        {.map = maps::nursery, .room = *RoomId::parse("1410"), .position = {100, 168}},
        ready_for_the_nursery);
    sitting.follow(nursery_back_to_the_hub());
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall);
}

TEST(WayOn, TakesTheHealthUnderTheNurserysCrushersAndClimbsBackToTheRoad) {
    constexpr Vec2 at_the_gallerys_mouth{56, 64};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::nursery, {13, 6}, at_the_gallerys_mouth},
                      ready_for_the_nursery);
    sitting.follow(under_the_crushers_and_back());
    EXPECT_EQ(sitting.game().progress.max_hp, starting_hp + 1);
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{13, 6}));
    // y grows downward, so this asks that the player stands less than one cell below the height of
    // the start. The room's number alone does not tell the road from a place further down.
    EXPECT_LT(sitting.pilot.player().y, at_the_gallerys_mouth.y + cell_size) << "off the road";
}

TEST(WayOn, GoesRoundTheNurserysVatsToItsCartridgeAndBackDownTheWellToTheStation) {
    constexpr Vec2 on_the_ledge_by_the_door{248, 152};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::nursery, {14, 7}, on_the_ledge_by_the_door},
                      ready_for_the_nursery);
    sitting.follow(round_the_vats_to_the_cartridge());
    const Progress& progress = sitting.game().progress;
    EXPECT_EQ(progress.items_collected, 1);
    EXPECT_TRUE(progress.palette_unlocked[15]);
}

TEST(WayOn, FightsThroughTheNurserysPenAndTakesTheCatUpTheDuctToItsLog) {
    constexpr Vec2 at_the_wells_left_door{56, 152};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::nursery, {14, 8}, at_the_wells_left_door},
                      ready_for_the_nursery);
    sitting.follow(pen_and_duct_to_the_log());
    EXPECT_TRUE(sitting.pilot.has_seen("qu_log_5"));
    EXPECT_TRUE(sitting.pilot.in_suit());
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{12, 8}));
}

TEST(WayOn, LeadsTheCatFromTheDenBackForTheSuitAndUpTheLift) {
    constexpr Vec2 by_the_mouse{150, 168};
    constexpr Vec2 parked_on_the_bank{56, 136};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::cisterns, {22, 5}, by_the_mouse},
                      [&](Progress& progress) {
                          progress.hassuit = true;
                          progress.vehicle = vehicle_kind::cat;
                          progress.water_level = 3;
                          progress.abilities |= ability::spin_jump;
                          // A parked suit is kept for each map as a room and two coordinates. Here
                          // it stands in room {17, 5}, five rooms from the cat in {22, 5}, so the
                          // road has to go back for it before it can end in the suit.
                          progress.vacant_suit_room[maps::cisterns] = RoomId{17, 5};
                          progress.vacant_suit_x[maps::cisterns] = parked_on_the_bank.x;
                          progress.vacant_suit_y[maps::cisterns] = parked_on_the_bank.y;
                      });
    sitting.follow(den_to_hub());
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall);
    EXPECT_TRUE(sitting.pilot.in_suit());
}

/// In the suit on the landing's station, where a new game in the cisterns saves, with the second
/// tier drained.
void land_past_the_second_pump(Sitting& sitting) {
    constexpr Vec2 on_the_landing{88, 136};
    drive::start_play(sitting.driver, {maps::cisterns, {16, 5}, on_the_landing},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          // At level 2 the third tier is still under water, so the submarine has a
                          // way to sail; the test at the third water level covers the dry case.
                          progress.water_level = 2;
                      });
}

TEST(WayOn, SailsUpTheDrownedHallAndBeatsTheSubmarineInItsPen) {
    Sitting sitting;
    land_past_the_second_pump(sitting);
    sitting.follow(landing_to_pen());
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{19, 5}));
    EXPECT_EQ(sitting.pilot.player().vehicle, vehicle_kind::submarine);
    EXPECT_TRUE(sitting.pilot.has_seen("qu_009") && sitting.pilot.has_seen("qu_boss2_ending"));
    EXPECT_FALSE(sitting.game().exists<obj_boss2_sub>());
    EXPECT_FALSE(sitting.game().at_point<obj_wall>({296, 88})) << "the way on is open";
}

/// Seen late and now and then missing a press, a person still beats the submarine in a few tries,
/// and the record names the boss, not the arena that filled its bar.
TEST(WayOn, APersonBeatsTheSubmarineInAFewTries) {
    constexpr int most_tries = 5;
    Sitting sitting(3);
    // The reflexes go in before play starts, but they take hold while a boss's bar is shown, as
    // the Reflexes test pins down; the sail up to the pen is steered without them.
    sitting.pilot.fight_like_a_person({.lag = 12, .miss_one_in = 10}, 3);
    land_past_the_second_pump(sitting);
    sitting.follow(landing_to_pen());
    // Asserted because front() below needs a fight to be there. A lost try adds to tries and not
    // to the list, so a second entry would mean another fight.
    ASSERT_EQ(sitting.pilot.fights().size(), 1U);
    const FightRecord& fight = sitting.pilot.fights().front();
    EXPECT_EQ(fight.boss, "obj_boss2_sub");
    EXPECT_TRUE(fight.won);
    EXPECT_LE(fight.tries, most_tries);
}

TEST(WayOn, ADeathInTheSubmarinesPenGoesBackToTheLandingAndTheFightIsTakenAgain) {
    Sitting sitting;
    land_past_the_second_pump(sitting);
    Journey journey(sitting.pilot, landing_to_pen());
    bool back_on_the_landing = false;
    sitting.pilot.run_frame = [&](drive::Driver& driver) {
        driver.wait(1);
        Game& game = sitting.game();
        auto* player = game.first<obj_player>();
        const auto* sub = game.first<obj_boss2_sub>();
        const bool hurt = sub && sub->hp < sub->hp_max;
        if (journey.deaths() == 0 && hurt && player && player->vulnerable()) {
            player_take_final_hit(*player);
        }
        // Looked at on the first frame after the death on which there is a player again, since by
        // the end of the road the fight has been taken once more. The flag keeps the checks from
        // running on later frames, when the bar is rightly up again.
        if (journey.deaths() == 1 && player && !back_on_the_landing) {
            back_on_the_landing = true;
            EXPECT_EQ(game.progress.current_room, (RoomId{16, 5}));
            EXPECT_EQ(game.progress.water_level, 2);
            EXPECT_FALSE(game.run.boss_hud_active || game.run.boss_hud_target);
            EXPECT_FALSE(game.exists<work_boss2_remove_walls>() || game.exists<obj_boss2_rocket>());
        }
    };
    journey.follow();
    EXPECT_EQ(journey.deaths(), 1);
    EXPECT_TRUE(back_on_the_landing);
    EXPECT_FALSE(sitting.game().exists<obj_boss2_sub>());
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{19, 5}));
}

TEST(WayOn, AtTheThirdWaterLevelThePenIsBuiltDryAndPlaysNoScene) {
    constexpr Vec2 on_the_dock{56, 136};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::cisterns, {17, 5}, on_the_dock},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.vehicle = vehicle_kind::cat;
                          progress.water_level = 3;
                      });
    sitting.follow({{maps::cisterns, "1705", {walk_to(18, 11)}},
                    {maps::cisterns, "1805", {jump_to(17, 7)}},
                    {maps::cisterns, "1905", {walk_to(5, 10)}}});
    const Game& game = sitting.game();
    // The checks below are for things that must not be there, and in another room they could hold
    // by themselves, so the room is checked first.
    EXPECT_EQ(game.progress.current_room, (RoomId{19, 5}));
    EXPECT_FALSE(game.exists<obj_lavatop>());
    EXPECT_FALSE(running_quest(game));
    EXPECT_FALSE(sitting.pilot.has_seen("qu_009"));
    EXPECT_FALSE(game.exists<obj_mouse>() || game.exists<work_boss2_remove_walls>());
    EXPECT_FALSE(game.run.boss_hud_active);
}

TEST(WayOn, ClimbsTheDrainedColumnByTheSpinJumpForItsHealthAndItsCartridge) {
    constexpr Vec2 beside_the_lift{40, 168};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::cisterns, {10, 5}, beside_the_lift},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.vehicle = vehicle_kind::suit;
                          progress.water_level = 3;
                          progress.abilities = ability::rockets | ability::spin_jump;
                      });
    sitting.follow(down_the_column_and_up_again());
    const Progress& progress = sitting.game().progress;
    EXPECT_EQ(progress.items_collected, 2);
    EXPECT_TRUE(progress.palette_unlocked[4]);
    EXPECT_EQ(progress.current_room, (RoomId{10, 5}));
    EXPECT_TRUE(sitting.pilot.in_suit());
}

TEST(WayOn, FerriesTheSuitUpToTheHealthBehindTheBlastDoor) {
    constexpr Vec2 on_the_columns_head{200, 168};
    Sitting sitting;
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
    drive::start_play(sitting.driver, {maps::cisterns, {22, 5}, at_the_dens_mouth},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.vehicle = vehicle_kind::suit;
                          progress.water_level = 3;
                      });
    // The suit is left inside the den before the scene, so the cat walks in alone; the last check
    // makes sure that the scene does not put it back in the suit.
    sitting.follow({{maps::cisterns, "2205", {leave_suit(1), walk_into_scene("qu_040", 9)}}});
    EXPECT_TRUE(sitting.pilot.has_seen("qu_040"));
    EXPECT_FALSE(sitting.pilot.in_suit());
}

TEST(WayOn, DrainsTheLastTierTakesTheSpinJumpAndMeetsTheMouse) {
    constexpr Vec2 afloat_by_the_rock{40, 88};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::cisterns, {20, 5}, afloat_by_the_rock},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.water_level = 2;
                      });
    sitting.follow(pen_to_den());

    const Progress& progress = sitting.game().progress;
    EXPECT_EQ(progress.water_level, 3);
    EXPECT_TRUE(progress.can(ability::spin_jump));
    EXPECT_TRUE(sitting.pilot.has_seen("qu_040"));
}

TEST(WayOn, BreaksTheFluesPlateFromItsTurretAndLeadsTheCatUpToTheHealthUpgrade) {
    constexpr Vec2 beside_the_turret{168, 136};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::flues, {15, 7}, beside_the_turret},
                      [](Progress& progress) { progress.hassuit = true; });
    const auto plate_cells = [&] { return sitting.game().count<obj_wall2>(); };
    // Asserted first, so that a count under 3 after the shots is the turret's work and not a plate
    // that was never whole. One broken cell is enough for that check; the climb after it shows
    // that the gap lets the cat through.
    ASSERT_EQ(plate_cells(), 3);
    sitting.follow({{maps::flues, "1507", {board_turret(), fire_turret(2), leave_turret()}}});
    EXPECT_LT(plate_cells(), 3);
    sitting.follow(
        {{maps::flues,
          "1507",
          {walk_to(14, 8), jump_to(16.5, 7), jump_to(12.5, 5), jump_to(4, 3), take_item()}}});
    EXPECT_EQ(sitting.game().progress.max_hp, starting_hp + 1);
}

/// Which of the hub's shaft fans run: the one under the hatch, the one under the duct.
std::pair<bool, bool> shaft_fans(Game& game) {
    constexpr double between_them = 168;
    std::pair<bool, bool> running;
    for (const Instance& fan : game.all(game.types().named("obj_wall12")->kind)) {
        (fan.x < between_them ? running.first : running.second) =
            static_cast<const ACTOR&>(fan).frame_speed > 0.5;
    }
    return running;
}

TEST(WayOn, TheHubFanShaftTakesTheCatUpTurnedOneWayAndDownTurnedTheOtherAndResetsOnReturn) {
    // First is the fan under the hatch, second the one under the duct. As placed, the duct's
    // draught blows, which helps the cat up it and bars the way down until the plate is trodden.
    constexpr std::pair placed{false, true};
    constexpr double duct_foot = 160;
    constexpr double room_height = 192;
    constexpr int held_back_for = 600;
    constexpr Vec2 in_the_lower_room{232, 168};
    constexpr Vec2 parked_below{88, 152};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::sorting_hall, {14, 6}, in_the_lower_room},
                      [&](Progress& progress) {
                          progress.hassuit = true;
                          progress.vehicle = vehicle_kind::cat;
                          progress.vacant_suit_room[maps::sorting_hall] = RoomId{14, 7};
                          progress.vacant_suit_x[maps::sorting_hall] = parked_below.x;
                          progress.vacant_suit_y[maps::sorting_hall] = parked_below.y;
                      });
    EXPECT_EQ(shaft_fans(sitting.game()), placed);
    Game& game = sitting.game();
    EXPECT_FALSE(game.exists<obj_orb>()) << "nothing to take in the watched rooms";
    // The type is known here by its name alone, so its instances are counted in a loop instead of
    // with exists or count, which take a C++ type.
    int terminals = 0;
    for ([[maybe_unused]] const Instance& terminal :
         game.all(game.types().named("obj_info_console")->kind)) {
        ++terminals;
    }
    EXPECT_EQ(terminals, 0) << "nor anything to read";

    // Up the duct on its draught; the plate turns the fans, and the other lifts the cat out.
    sitting.follow(
        {{maps::sorting_hall,
          "1406",
          {walk_to(12, 11), walk_to(8, 6), tread_plate(), ride_the_draught(9, 1), climb_to(1, -1)}},
         {maps::sorting_hall, "1405", {walk_to(6, 11), take_item()}}});
    EXPECT_TRUE(sitting.pilot.has_seen("qu_037")) << "the stray signal at the first press";
    EXPECT_EQ(sitting.game().progress.max_hp, starting_hp + 1);

    // Back in by the hatch, the fans stand as placed: the duct's draught holds the cat up.
    sitting.follow({{maps::sorting_hall, "1405", {walk_to(9, 18)}}});
    ASSERT_EQ(sitting.game().progress.current_room, (RoomId{14, 6}));
    EXPECT_EQ(shaft_fans(sitting.game()), placed) << "as placed again";
    Goal down_the_duct = walk_to(11, 11);
    // The goal is expected to fail, so its patience is set here to bound the wait before it throws
    // Stuck.
    down_the_duct.patience = held_back_for;
    EXPECT_THROW(sitting.follow({{maps::sorting_hall, "1406", {down_the_duct}}}), Stuck);
    // The throw alone could come from some other hitch on the way; a height above the duct's foot
    // at 160 shows that the draught held the cat up.
    EXPECT_LT(sitting.game().first<obj_player>()->y, duct_foot);

    // Turned again, the same way takes the cat down to the hall and its suit.
    sitting.follow({{maps::sorting_hall,
                     "1406",
                     {walk_to(8, 6), tread_plate(), walk_to(11, 11), walk_to(7, 23)}}});
    // The height is past the 192 of one room, because row 23 of the last goal lies below the
    // bottom row of room 1406, in the hall under it.
    EXPECT_GT(sitting.game().first<obj_player>()->y, room_height) << "down in the crawler hall";
}

TEST(WayOn, LeadsTheCatFromTheGalleryUpTheChutesToTheLookoutsStation) {
    constexpr Vec2 under_the_roof{200, 168};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::sorting_hall, {13, 7}, under_the_roof},
                      [](Progress& progress) { progress.hassuit = true; });
    // climb_to(1, -1) aims one row over the top of a room, which carries the cat into the room
    // above: 1307, then 1306, then 1305, where the station ends the climb.
    sitting.follow(
        {{maps::sorting_hall, "1307", {walk_to(14, 11), jump_to(11, 7), climb_to(1, -1)}},
         {maps::sorting_hall, "1306", {climb_to(-1, -1)}},
         {maps::sorting_hall, "1305", {climb_to(-1, 8), use_station()}}});
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{13, 5}));
}

TEST(WayOn, TakesTheDrainedUndercroftFromTheColumnThroughTheFloodControlChamber) {
    constexpr Vec2 in_the_culvert{24, 140};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::cisterns, {10, 6}, in_the_culvert},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.vehicle = vehicle_kind::suit;
                          progress.abilities = ability::rockets;
                          // At level 2 the suit walks this half, as far as room 1606; the test
                          // under the third tier takes up the other half from there at level 3.
                          progress.water_level = 2;
                      });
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
    drive::start_play(sitting.driver, {maps::cisterns, {16, 6}, in_the_air_pocket},
                      [](Progress& progress) { progress.hassuit = true; });
    // In room 1806 the cat swims up to row 2 and down again in the same column before it goes on.
    // That is the stop for air; without it the next rooms would have to be swum on the breath that
    // is left.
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
    drive::start_play(sitting.driver, {maps::cisterns, {12, 5}, by_the_treadmill},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.vehicle = vehicle_kind::cat;
                          progress.water_level = 1;
                          progress.room_states[maps::cisterns].set({12, 5}, RoomState::visited);
                      });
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
    drive::start_play(sitting.driver, {maps::cisterns, {9, 6}, afloat_in_the_column},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.vehicle = vehicle_kind::submarine;
                      });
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
    drive::start_play(sitting.driver, {maps::cisterns, {16, 6}, on_the_turns_floor},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.vehicle = vehicle_kind::suit;
                          progress.abilities = ability::rockets;
                          // The rooms from 1606 to 2006 are the ones that the cat swims in the
                          // flooded case; with the third tier drained the suit walks them.
                          progress.water_level = 3;
                      });
    sitting.follow({{maps::cisterns, "1606", {walk_to(20, 11)}},
                    {maps::cisterns, "1706", {walk_to(20, 11)}},
                    {maps::cisterns, "1806", {walk_to(20, 11)}},
                    {maps::cisterns, "1906", {walk_to(20, 11)}},
                    {maps::cisterns, "2006", {walk_to(4, 11), jump_to(7, 9), walk_to(13, 11)}}});
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{20, 6}));
    EXPECT_TRUE(sitting.pilot.in_suit());
}

TEST(Routes, TakesTheKilnsFromLaunchBeforeTheSpinJumpAndEarnsTheirAchievements) {
    Sitting sitting;
    sitting.follow(kilns_before_the_spin_jump());
    const Progress& progress = sitting.game().progress;
    EXPECT_TRUE(progress.lava_cooled);
    EXPECT_FALSE(progress.can(ability::spin_jump));
    EXPECT_EQ(progress.water_level, 0) << "the cisterns untouched";
    // Exact in both directions: these five and no others, in whatever order. ACH_WATER in the list
    // would go against the untouched cisterns checked above.
    EXPECT_THAT(sitting.store.unlocked,
                testing::UnorderedElementsAre(ACH_REPEATER, ACH_RATS, ACH_MOUSTACHE, ACH_LAVA,
                                              ACH_SEQUENCE));
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall) << "back up the lift";
}

TEST(Routes, GoesOnBeforeTheSpinJumpFromEachSaveLoadedAtTheTitle) {
    const auto [sitting, loads] = play_from_each_save(kilns_before_the_spin_jump);
    EXPECT_GE(loads, 15);
    EXPECT_TRUE(sitting->game().progress.lava_cooled);
    EXPECT_FALSE(sitting->game().progress.can(ability::spin_jump));
    EXPECT_EQ(current_map(sitting->game()), maps::sorting_hall);
}

/// The road without tanks as far as the bot can go on six points: to the station before the pod.
/// It is close to the bot's limit: on this seed the walker takes it nine tries, and on seeds 2 and
/// 3 it gives up there; past the walker every fight to the lab's lift is won at the first try.
Route tankless_road_to_the_pod() {
    // The whole tankless road is built and then cut, so a change to it reaches this test as well.
    // The cut starts one leg before the first in room 1820, so that room has to be on the road and
    // cannot be its first leg.
    Route road = road_without_tanks();
    // The leg before the pod's room walks into it.
    road.erase(std::ranges::find(road, "1820", &Leg::room) - 1, road.end());
    return road;
}

TEST(Routes, TakesNoTankOnTheRoadToThePod) {
    Sitting sitting;
    sitting.follow(tankless_road_to_the_pod());
    const Progress& progress = sitting.game().progress;
    EXPECT_EQ(progress.max_hp, starting_hp);
    EXPECT_TRUE(progress.decoder_complete && progress.lava_cooled && progress.vents_cleared == 3);
    EXPECT_EQ(progress.water_level, 3);
    EXPECT_EQ(current_map(sitting.game()), maps::lab);
    EXPECT_EQ(progress.current_room, *RoomId::parse("1720")) << "at the station before the pod";
}

TEST(WayOn, TakesEachCartridgeOffTheFluesWayHomeOnFootAndGoesOnHome) {
    struct Trip {
        std::string what;
        Route road;
        drive::StartPoint from;
        int moves;
        RoomId next;
    };
    // Where the way home comes into each room.
    constexpr Vec2 into_the_store{280, 72};
    constexpr Vec2 into_the_last_gate{280, 168};
    Route pit = down_to_the_cartridge_in_the_pit();
    // A leg along the way home is added after the detour: column -1 is past the left edge of 1312,
    // so the trip ends in {12, 12} and shows that taking the cartridge does not leave the player
    // stranded.
    pit.push_back({maps::flues, "1312", {walk_to(-1, 11)}});
    Route ledge = up_to_the_cartridge_over_the_last_gate();
    ledge.push_back({maps::flues, "1512", {walk_to(-1, 7)}});
    const std::vector<Trip> trips{
        {"down past the still fan to the pit, out by a spin",
         pit,
         {maps::flues, {13, 12}, into_the_store},
         ability::spin_jump,
         {12, 12}},
        {"up the wall to the ledge over the last gate, without the spin jump",
         ledge,
         {maps::flues, {15, 11}, into_the_last_gate},
         ability::dash,
         {14, 12}},
    };
    for (const Trip& trip : trips) {
        SCOPED_TRACE(trip.what);
        Sitting sitting;
        drive::start_play(sitting.driver, trip.from, [&](Progress& progress) {
            progress.hassuit = true;
            progress.vents_cleared = 3;
            // Assigned from the table, so the pit is tried with the spin jump alone and the ledge
            // with the dash alone; a road that came to need another move would get stuck.
            progress.abilities = trip.moves;
        });
        sitting.follow(trip.road);
        EXPECT_EQ(sitting.game().progress.items_collected, 1);
        EXPECT_EQ(sitting.game().progress.current_room, trip.next) << "on along the way home";
    }
}

TEST(WayOn, ClimbsTheCatFromTheCrawlerHallUpTheFanShaftToItsHealthAndBackToTheSuit) {
    constexpr Vec2 past_the_gallerys_terminal{200, 164};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::sorting_hall, {13, 7}, past_the_gallerys_terminal},
                      in_the_suit_with_rockets);
    Route road{{maps::sorting_hall, "1307", {walk_to(20, 11)}}};
    // The helper's route picks up in the room to the right, so the leg that walks out of 1307 is
    // put before it. Its legs are moved out of the temporary route in their order.
    for (Leg& leg : up_the_fan_shaft_to_its_health_and_back()) road.push_back(std::move(leg));
    sitting.follow(road);
    EXPECT_EQ(sitting.game().progress.max_hp, starting_hp + 1);
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{15, 7})) << "on toward the curtain";
    EXPECT_TRUE(sitting.pilot.in_suit());
}

TEST(WayOn, SpinsFromTheKilnsStoresAltarToTheCartridgeOnItsHighShelf) {
    constexpr Vec2 by_the_stores_door{200, 150};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::kilns, {16, 8}, by_the_stores_door},
                      [](Progress& progress) {
                          past_the_cisterns_and_the_kilns(progress);
                          progress.flows_cleared = 2;
                      });
    sitting.follow(up_to_the_stores_high_shelf());
    EXPECT_EQ(sitting.game().progress.items_collected, 2) << "the cooler and the cartridge";
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{14, 8}));
}

TEST(WayOn, LeadsTheCatFromTheFluesFanRoomPastThePlateToItsTankAndBackToTheRoad) {
    constexpr Vec2 on_the_fan_rooms_floor{150, 104};
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::flues, {13, 7}, on_the_fan_rooms_floor},
                      [](Progress& progress) {
                          progress.hassuit = true;
                          progress.vents_cleared = 1;
                      });
    Route road = past_the_plate_to_the_tank_and_back();
    // Row 23 is below the bottom row of room 1307, so this leg drops the cat into {13, 8}. It is
    // the same leg that the fan gate test shows to be open from 1 vent on, the number set above.
    road.push_back({maps::flues, "1307", {walk_to(14, 9), walk_to(7, 23)}});
    sitting.follow(road);
    EXPECT_EQ(sitting.game().progress.max_hp, starting_hp + 1);
    EXPECT_EQ(sitting.game().progress.current_room, (RoomId{13, 8})) << "on down the road";
}

TEST(WayOn, GoesRoundTheNurseryWellForItsCartridgeAndTheTechniciansTankAndUpToTheHall) {
    constexpr Vec2 at_the_gallerys_mouth{56, 64};
    constexpr int hp_for_the_pen = 14;
    Sitting sitting;
    drive::start_play(sitting.driver, {maps::nursery, {13, 6}, at_the_gallerys_mouth},
                      [](Progress& progress) {
                          ready_for_the_nursery(progress);
                          progress.max_hp = hp_for_the_pen;
                      });
    Route road{{maps::nursery, "1306", {jump_to(10, 5), walk_to(20, 5)}}};
    for (Leg& leg : round_the_nursery_well_for_its_items()) road.push_back(std::move(leg));
    sitting.follow(road);

    const Progress& progress = sitting.game().progress;
    // Two items in all: the cartridge, seen in palette 15, and the tank, seen in the one point
    // over the 14 of the start.
    EXPECT_EQ(progress.items_collected, 2);
    EXPECT_TRUE(progress.palette_unlocked[15]);
    EXPECT_EQ(progress.max_hp, hp_for_the_pen + 1);
    EXPECT_TRUE(sitting.pilot.has_seen("qu_log_5"));
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall);
}

}  // namespace
}  // namespace walkthrough
