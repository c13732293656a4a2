// Plays the game from launch to the end of its route, and prints the keys as a driver script. With
// --person it meets each boss as a person would, late to see and now and then missing a press, and
// says how many tries each fight took and what health was left.

#include <cstdlib>
#include <iostream>
#include <string_view>

#include <fmt/format.h>

#include "app/game_factory.h"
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

int play(int seed, bool as_person) {
    drive::Driver driver(make_game, {.data = platform::find_data_folder()});
    walkthrough::Pilot pilot(driver, seed);
    if (as_person) pilot.fight_like_a_person(a_persons_reflexes, seed);
    walkthrough::Journey journey(pilot, walkthrough::kilns_road());
    journey.on_setback = [](const std::string& line) { fmt::print(stderr, "Setback {}\n", line); };

    int status = EXIT_SUCCESS;
    try {
        journey.follow();
        fmt::print(stderr, "Played {} frames with {} deaths. Scenes: {}\n", driver.frames_run(),
                   journey.deaths(), fmt::join(pilot.scenes(), " "));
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
        const bool as_person = argc > 1 && std::string_view(argv[1]) == "--person";
        const int first = as_person ? 2 : 1;
        if (argc > first + 1) {
            throw drive::CommandError("usage: mechtrel-walkthrough [--person] [SEED]");
        }
        const char* seed = argc > first ? argv[first] : "1";
        return play(drive::Arguments(seed).count("the seed"), as_person);
    } catch (const std::exception& error) {
        std::cerr << "mechtrel-walkthrough: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
