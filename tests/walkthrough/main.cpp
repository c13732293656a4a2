// Plays the game from launch to the end of its route, and prints the keys as a driver script. With
// --person it meets each boss as a person would, late to see and now and then missing a press, and
// says how many tries each fight took and what health was left. With `flues` or `kilns` it plays
// only that area's road, from the hub down and back; with `lab`, the game's end from the nursery's
// last lift, with `pod` from the station before the last fights, and with `duel` from the station
// between them; with `pen`, from the cisterns' landing through the
// submarine's fight; with `kilns-first`, `tankless` or `full`, another way through the game from
// launch.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/game_factory.h"
#include "drive/game_commands.h"
#include "support/recording_store.h"
#include "walkthrough/route.h"

namespace {

constexpr auto picture_file = "walkthrough-stuck.png";
constexpr walkthrough::Reflexes a_persons_reflexes{.lag = 12, .miss_one_in = 10};

void print_fights(const walkthrough::Pilot& pilot) {
    for (const walkthrough::FightRecord& fight : pilot.fights()) {
        const std::string end = !fight.won   ? "not won"
                                : fight.left ? fmt::format("won with {} left", *fight.left)
                                             : std::string("won");
        fmt::print(stderr, "Fight with {} in map{} {}: {} {}, {}\n", fight.boss, fight.map,
                   fight.room.text(), fight.tries, fight.tries == 1 ? "try" : "tries", end);
    }
}

/// A route other than the main road: an area's, played alone from where it leaves the hub, or
/// another way through the whole game from launch.
struct Stretch {
    std::string_view name;
    std::string_view start;
    walkthrough::Route (*road)();
};
constexpr std::array stretches{
    Stretch{"flues", walkthrough::flues_start, walkthrough::flues_road},
    Stretch{"kilns", walkthrough::kilns_start, walkthrough::kilns_from_the_hub},
    Stretch{"lab", walkthrough::lab_start, walkthrough::lab_road},
    Stretch{"pod", walkthrough::pod_start, walkthrough::last_fights_road},
    Stretch{"duel", walkthrough::duel_start, walkthrough::duel_road},
    Stretch{"kilns-first", "", walkthrough::kilns_before_the_spin_jump},
    Stretch{"tankless", "", walkthrough::road_without_tanks},
    Stretch{"full", "", walkthrough::full_game},
    Stretch{"pen", walkthrough::pen_start, walkthrough::landing_to_pen},
};

int play(int seed, bool as_person, const Stretch* stretch) {
    drive::Driver driver(make_game, {.data = platform::find_data_folder()});
    // The store is always ready, to count the achievements; what the game logs would drown this.
    const RecordingStore& store = use_recording_store(drive::game_of(driver));
    driver.host().log.sink = [](std::string_view) {};
    walkthrough::Pilot pilot(driver, seed);
    if (as_person) pilot.fight_like_a_person(a_persons_reflexes, seed);
    if (stretch && !stretch->start.empty()) {
        drive::add_game_commands(driver);
        pilot.command(stretch->start);
    }
    walkthrough::Journey journey(pilot, stretch ? stretch->road() : walkthrough::main_road());
    journey.on_setback = [](const std::string& line) { fmt::print(stderr, "Setback {}\n", line); };

    int status = EXIT_SUCCESS;
    try {
        journey.follow();
        const Progress& progress = drive::game_of(driver).progress;
        fmt::print(stderr, "Played {} frames with {} deaths. Scenes: {}\n", driver.frames_run(),
                   journey.deaths(), fmt::join(pilot.scenes(), " "));
        fmt::print(stderr, "Items: {}. Play time: {} s. Achievements: {}\n",
                   progress.items_collected, progress.playtime, fmt::join(store.unlocked, " "));
    } catch (const walkthrough::Stuck& stuck) {
        driver.shot(picture_file);
        fmt::print(stderr, "mechtrel-walkthrough: {}. See {}\n", stuck.what(), picture_file);
        status = EXIT_FAILURE;
    }
    print_fights(pilot);
    std::cout << pilot.script();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string_view usage =
            "usage: mechtrel-walkthrough [--person] [SEED] "
            "[flues|kilns|pen|lab|pod|duel|kilns-first|tankless|full]";
        std::vector<std::string_view> words(argv + 1, argv + argc);
        const bool as_person = !words.empty() && words.front() == "--person";
        if (as_person) words.erase(words.begin());
        const auto named = [&](const Stretch& stretch) { return stretch.name == words.back(); };
        const auto* stretch =
            words.size() == 2 ? std::ranges::find_if(stretches, named) : stretches.end();
        if (words.size() > 2 || (words.size() == 2 && stretch == stretches.end())) {
            throw drive::CommandError(std::string(usage));
        }
        const std::string seed(words.empty() ? "1" : words.front());
        return play(drive::Arguments(seed).count("the seed"), as_person,
                    stretch == stretches.end() ? nullptr : stretch);
    } catch (const std::exception& error) {
        std::cerr << "mechtrel-walkthrough: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
