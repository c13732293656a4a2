/*
 * Sets up the progress that walkthrough tests start from, checks a fight's record and plays a road
 * again from its saves. The progress presets build on one another, so a change to the suit's moves
 * reaches the later ones. Replaying works in turns: a road is followed until it has saved, the
 * slot's text is written into a fresh launch and loaded at the title, and the launch loaded from
 * the last save carries the road on. A launch and the road over its pilot are handed on together,
 * and the old road has to go before its launch.
 */
#include "walkthrough/tests/sitting.h"

#include <cstdio>

#include <gmock/gmock.h>

#include "player/player.h"
#include "world/liquid.h"

namespace walkthrough {

void in_the_suit_with_rockets(Progress& progress) {
    progress.hassuit = true;
    progress.vehicle = vehicle_kind::suit;
    progress.abilities = ability::rockets;
}

void in_the_suit_with_every_move(Progress& progress) {
    progress.hassuit = true;
    progress.vehicle = vehicle_kind::suit;
    progress.abilities = ability::rockets | ability::spin_jump | ability::dash;
}

void past_the_cisterns_and_the_kilns(Progress& progress) {
    in_the_suit_with_every_move(progress);
    progress.water_level = 3;
    progress.lava_cooled = true;
}

void past_the_three_areas(Progress& progress) {
    past_the_cisterns_and_the_kilns(progress);
    progress.vents_cleared = 3;
    progress.bigpc_discovered = true;
}

void ready_for_the_nursery(Progress& progress) {
    in_the_suit_with_every_move(progress);
    progress.gunEquip = gun_mod::larger_gun | gun_mod::repeater;
    progress.lab_unlocked = true;
}

void park_the_suit(Progress& progress, int map, RoomId room, Vec2 at) {
    progress.hassuit = true;
    progress.vehicle = vehicle_kind::cat;
    progress.vacant_suit_room[map] = room;
    progress.vacant_suit_x[map] = at.x;
    progress.vacant_suit_y[map] = at.y;
}

void expect_won_in_a_few_tries(const Pilot& pilot, std::string_view boss) {
    constexpr int most_tries = 5;
    // The size is asserted before front() is called, which needs a fight to be there; a failure
    // returns from this helper, not from the calling test.
    ASSERT_EQ(pilot.fights().size(), 1U);
    const FightRecord& fight = pilot.fights().front();
    EXPECT_EQ(fight.boss, boss);
    EXPECT_TRUE(fight.won);
    EXPECT_LE(fight.tries, most_tries);
}

std::string output_of(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    // The byte is held as an int so that EOF differs from a byte of 0xFF, and a pipe that did not
    // open skips the loop.
    for (int byte = 0; pipe && (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    EXPECT_TRUE(pipe && pclose(pipe) == 0) << command;
    return output;
}

namespace {

/// A launch of the game that has loaded a slot, saved at that goal, from the title.
struct Resumed {
    Resumed(const std::string& slot, Journey::Position saved_at, Route route)
        : road(std::make_unique<Journey>(sitting->pilot, std::move(route))) {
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
        EXPECT_LT(drop, screen_height) << "no ground under the player";
        EXPECT_FALSE(player.touching<WATER>(0, drop)) << "liquid under the player";
    }

    // Declared before road, so it is built first: the constructor hands its pilot to the Journey,
    // and it outlives that Journey when both go.
    std::unique_ptr<Sitting> sitting = std::make_unique<Sitting>();
    std::unique_ptr<Journey> road;
};

}  // namespace

std::pair<std::unique_ptr<Sitting>, int> play_from_each_save(
    Route (*route)(), const std::function<void(Sitting&)>& begin) {
    auto sitting = std::make_unique<Sitting>();
    if (begin) begin(*sitting);
    auto road = std::make_unique<Journey>(sitting->pilot, route());
    Journey::Position from = 0;
    int loads = 0;
    for (bool fresh = true;; fresh = false) {
        std::vector<std::pair<Journey::Position, std::string>> saves;
        road->on_save = [&](Journey::Position at) {
            // Taking up the loaded save's goal again may save once more: that is no new save.
            if (!fresh && saves.empty() && at == from) return;
            saves.emplace_back(at, platform::require_file(sitting->saves / slot_file));
        };
        road->stop_after = [&] { return !saves.empty(); };
        road->follow(from);
        if (saves.empty()) break;  // The end of the road.

        for (std::size_t save = 0; save + 1 < saves.size(); ++save) {
            SCOPED_TRACE(testing::Message() << "the save at goal " << saves[save].first);
            Resumed earlier(saves[save].second, saves[save].first, route());
            earlier.road->follow(saves[save].first, saves[save].first + 1);
            ++loads;
        }
        SCOPED_TRACE(testing::Message() << "the save at goal " << saves.back().first);
        // The old road runs on the old launch's pilot, so it is dropped before the launch is
        // replaced below.
        road.reset();
        Resumed later(saves.back().second, saves.back().first, route());
        sitting = std::move(later.sitting);
        road = std::move(later.road);
        from = saves.back().first;
        ++loads;
        // Two hundred loads end the loop with a failure, so saves that lead back to one another
        // cannot hang the test.
        if (loads >= 200) {
            ADD_FAILURE() << "the road saves for ever";
            break;
        }
    }
    return {std::move(sitting), loads};
}

}  // namespace walkthrough
