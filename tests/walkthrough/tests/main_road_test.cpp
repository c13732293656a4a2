// The main road, from launch to the credits, and the bot that plays it.

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/achievements.h"
#include "drive/game_commands.h"
#include "player/services.h"
#include "quests/ending/ending.h"
#include "walkthrough/goals/reflexes.h"
#include "walkthrough/route.h"
#include "walkthrough/tests/sitting.h"
#include "world/doors/lock_door.h"
#include "world/liquid.h"
#include "world/services.h"

namespace walkthrough {
namespace {

using testing::ElementsAre;

// The tests of this suite start with no start_play, so they play from launch, and each is run with
// the three seeds below, which GetParam passes to the sitting.
class MainRoad : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Seeds, MainRoad, testing::Values(2, 3, 4));

TEST_P(MainRoad, PlaysEverySceneAndTakesEveryItemOfTheOpening) {
    Sitting sitting(GetParam());
    sitting.follow(opening_road());

    // The whole list is compared, from the first scene after launch, so this also guards the order
    // in which the opening can be played: a scene that comes early, late or twice fails it.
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
    // Only the last twelve scenes are compared, since the road begins at launch and the opening's
    // test covers those before them. At least twelve must have been played for the subtraction to
    // stay inside the list.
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
    // The size comes from the text object itself, so its message can be copied here whole.
    std::array<std::string, obj_ending_text::line_count> lines;
    int items = 0;
    int playtime = 0;
};

TEST_P(MainRoad, PlaysFromLaunchToTheCreditsAndTheFinishedSlotGoesOnInTheCabin) {
    Sitting sitting(GetParam());
    std::optional<EndText> end;
    // This hook takes the place of the pilot's own frame, so it must move the game on by one frame
    // itself; without the wait no time would pass.
    sitting.pilot.run_frame = [&](drive::Driver& driver) {
        driver.wait(1);
        const auto* text = sitting.game().first<obj_ending_text>();
        // The text is looked up afresh on every frame and is null until it appears. Once end is
        // filled the test is false for good, so the first frame with all lines shown is the one
        // that counts.
        if (!end && text && text->state == obj_ending_text::State::all_shown) {
            const Progress& progress = sitting.game().progress;
            // Items and play time are copied together with the lines, because the road goes on to
            // the title and loads the slot again, after which neither the text nor the live
            // numbers need match.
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
    // An ASSERT, not an EXPECT, because the lines below read through end, which must not be done
    // while it is empty.
    ASSERT_TRUE(end) << "the end text never showed all its lines";
    // The space before the number matters: with 5 expected, a line that ends in 85% also ends in
    // 5%, but not in a space and 5%.
    EXPECT_THAT(end->lines[1],
                testing::EndsWith(fmt::format(" {}%", completion_percent(end->items))));
    EXPECT_THAT(end->lines[2], testing::EndsWith(" " + play_time_text(end->playtime)));
    EXPECT_GE(end->items, 20);
    // The feats of the road, each told to the store as it comes: all but those that ask for
    // another way (every item, no tank, the kilns first, ...).
    std::set<std::string_view> feats{ACH_RATS, ACH_REPEATER, ACH_WATER,   ACH_MOUSTACHE,
                                     ACH_LAVA, ACH_VENTS,    ACH_COMPLETE};
    constexpr int an_hour = 3600;  // Seconds.
    // The speedrun depends on how long this seed's run took: 3599 seconds adds the feat to those
    // expected, 3600 does not.
    if (end->playtime < an_hour) feats.emplace(ACH_SPEEDRUN);
    // Sets leave out the order of the feats and any repeats, and string_view compares the text,
    // not the pointers. The views borrow from the store, which outlives them.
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

    // The first program's output, a script, is piped into the second, which replays it and prints
    // its state. The single quotes keep a path with spaces in one piece for the shell.
    const std::string replayed =
        output_of(fmt::format("'{}' | '{}'", MECHTREL_WALKTHROUGH, MECHTREL_DRIVE));
    drive::add_game_commands(sitting.driver);
    // The states are compared as parsed values, so the spacing of the printed text plays no part.
    EXPECT_EQ(platform::Json::parse(replayed), sitting.driver.state());
}

TEST(Walkthrough, GoesOnFromEachSaveLoadedAtTheTitle) {
    // No start is given here, unlike in the kilns and the lab, so the road is played from launch.
    const auto [sitting, loads] = play_from_each_save(main_road);
    EXPECT_GE(loads, 40);
    EXPECT_TRUE(sitting->game().progress.endgame);
    EXPECT_EQ(sitting->game().progress.current_room, *RoomId::parse("2522"));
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
        // The hit is dealt only inside a locked room, until three deaths are counted, and only to
        // a player who exists and can be hurt. The player is fetched anew on each frame, because
        // loading a save after a death does not keep the old one.
        if (locked_in && journey.deaths() < deaths && player && player->vulnerable()) {
            player_take_final_hit(*player);
        }
    };
    journey.follow();
    // At least, not exactly, three: the bot may also lose a fight by itself, and then tries again
    // in the same way.
    EXPECT_GE(journey.deaths(), deaths);
    EXPECT_EQ(sitting.game().progress.water_level, 3);
    EXPECT_EQ(current_map(sitting.game()), maps::sorting_hall);
}

TEST(Walkthrough, NamesTheRoomWhereItIsStuck) {
    Sitting sitting;
    // The failing walk is wrapped in a function with no arguments because ThrowsMessage calls it
    // itself to catch what it throws.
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
        int back = -1;
        for (int frame = 0; frame < frames; ++frame) {
            // Each frame offers its own number and gets back the number that is in sight, so the
            // gap between the two is the delay in frames. The last answer is returned, and the
            // count starts at 0 again with each call.
            back = pilot.seen(frame);
            pilot.frame();
        }
        return back;
    };
    const auto moves_after = [&](int frames) {
        const double from = pilot.player().x;
        for (int frame = 0; frame < frames; ++frame) pilot.frame({.side = 1});
        // Read before the idle frames below, so a move that came only after the delay would not
        // count.
        const bool moved = pilot.player().x != from;
        for (int frame = 0; frame < 2 * person.lag; ++frame) pilot.frame();
        return moved;
    };
    // With a lag of 12 this runs frames 0 to 35, and the last one must see 35, its own number.
    EXPECT_EQ(sight_after(3 * person.lag), 3 * person.lag - 1)
        << "outside a fight the sight must be of now";
    sitting.game().run.boss_hud_active = true;
    // After 6 frames nothing is yet 12 frames old, so the oldest sight, frame 0, is what comes
    // back.
    EXPECT_EQ(sight_after(person.lag / 2), 0) << "the first sight of the fight is all there is";
    // On frame 35 the sight is 12 frames old, which gives 23.
    EXPECT_EQ(sight_after(3 * person.lag), 2 * person.lag - 1);
    EXPECT_TRUE(moves_after(2)) << "the suit must answer its keys at once";

    const auto presses = [&] {
        const std::string script = pilot.script();
        int count = 0;
        for (std::size_t at = script.find("hold z"); at != std::string::npos;
             at = script.find("hold z", at + 1)) {
            ++count;
        }
        return count;
    };
    // The script holds every press since the start, so the count before the taps is taken off
    // afterwards.
    const int before = presses();
    // The empty frame after each jump lets the key go, so that 500 taps are 500 separate presses
    // and not one long hold.
    for (int tap = 0; tap < taps; ++tap) {
        pilot.frame({.jump = true});
        pilot.frame();
    }
    for (int frame = 0; frame < person.lag; ++frame) pilot.frame();
    // One miss in ten leaves about 450 of the 500 presses; 420 to 480 are accepted to leave room
    // for chance. Multiplying before dividing keeps the integer arithmetic from falling to 0.
    EXPECT_THAT(presses() - before,
                testing::AllOf(testing::Ge(taps * 84 / 100), testing::Le(taps * 96 / 100)));
}

TEST(WayBack, IsOpenToTheSuitWithNoSpinJump) {
    Sitting sitting;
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
    // The opening is cut before its first leg in room 8,10, which leaves the cat still on foot
    // there for the way back to begin.
    opening.erase(std::ranges::find(opening, "0810", &Leg::room), opening.end());
    sitting.follow(opening);
    sitting.follow(gatehouse_to_wreck());
    EXPECT_EQ(sitting.game().progress.current_room, default_start_room);
    EXPECT_FALSE(sitting.pilot.in_suit());
}

TEST(WayBack, LeadsTheSpinJumpToTheLastCartridgeAndTheDecoder) {
    Sitting sitting;
    sitting.follow(road_to_the_console());
    // A reference to the live progress, so the changes here act on the running game and the checks
    // at the end read its final state.
    Progress& progress = sitting.game().progress;
    progress.abilities |= ability::spin_jump;
    progress.decoder_discovered = true;
    // The spin jump is added in the middle of play, beside the abilities already held, so the game
    // has to be told to take up the change.
    ability_update(sitting.game());

    for (const auto stretch : {console_to_hollow, elevator_to_the_chimney_and_back,
                               elevator_to_well, well_to_wreck, through_the_wreck}) {
        sitting.follow(stretch());
    }
    EXPECT_TRUE(progress.palette_unlocked[3]);
    // Only the discovery was set by hand above; the decoder must have been completed on the way.
    EXPECT_TRUE(progress.decoder_complete);
    EXPECT_TRUE(sitting.pilot.has_seen("qu_log_6"));
    EXPECT_EQ(progress.current_room, default_start_room);
}

}  // namespace
}  // namespace walkthrough
