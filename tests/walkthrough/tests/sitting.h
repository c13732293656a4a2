#pragma once

// What every walkthrough test starts from: a launch of the game with a pilot at its keys, the
// progress it is set up with, and a road played again from each of its saves.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/game_factory.h"
#include "drive/game_commands.h"
#include "platform/files/disk.h"
#include "support/recording_store.h"
#include "walkthrough/route.h"

namespace walkthrough {

inline constexpr auto slot_file = "default/save0.ini";

/// One launch of the game, with a pilot at its keys.
struct Sitting {
    explicit Sitting(int seed = 1) : pilot(driver, seed) {
        driver.host().log.sink = [](std::string_view) {};
    }

    Game& game() { return drive::game_of(driver); }
    void follow(Route route) { Journey(pilot, std::move(route)).follow(); }

    platform::TemporaryFolder saves;
    drive::Driver driver{make_game, {.data = platform::find_data_folder(), .saves = saves.path()}};
    /// Ready from the first frame, so that every achievement earned is kept.
    RecordingStore& store = use_recording_store(drive::game_of(driver));
    Pilot pilot;
};

/// In the suit with its rockets, the first move the hub asks for.
void in_the_suit_with_rockets(Progress& progress);

/// In the suit with the rockets, the spin jump and the dash.
void in_the_suit_with_every_move(Progress& progress);

/// And the cisterns drained and the kilns cooled.
void past_the_cisterns_and_the_kilns(Progress& progress);

/// And the flues' vents cleared, with the console met.
void past_the_three_areas(Progress& progress);

/// With both guns, once the lab is open.
void ready_for_the_nursery(Progress& progress);

/// The cat out of the suit, which stands parked at that place.
void park_the_suit(Progress& progress, int map, RoomId room, Vec2 at);

/// The road met one boss, and a person beat it in a few tries.
void expect_won_in_a_few_tries(const Pilot& pilot, std::string_view boss);

/// What a shell command prints; a test fails if it cannot run or does not succeed.
std::string output_of(const std::string& command);

/// Plays each stretch of a road once, from the save before it loaded at the title, to the next
/// save: the cost is the road and a load a save, not the road once for each save. A save that
/// another follows within the same goal is loaded and played to that goal's end. Gives the last
/// sitting and the number of loads.
std::pair<std::unique_ptr<Sitting>, int> play_from_each_save(
    Route (*route)(), const std::function<void(Sitting&)>& begin = {});

}  // namespace walkthrough
