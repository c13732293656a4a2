// Plays the game from launch to the end of its route, and prints the keys as a driver script.

#include <cstdlib>
#include <iostream>
#include <string_view>

#include <fmt/format.h>

#include "app/game_factory.h"
#include "drive/game_commands.h"
#include "walkthrough/route.h"

namespace {

constexpr auto picture_file = "walkthrough-stuck.png";

int play(int seed, bool flues) {
    drive::Driver driver(make_game, {.data = platform::find_data_folder()});
    walkthrough::Pilot pilot(driver, seed);
    if (flues) {
        drive::add_game_commands(driver);
        pilot.command(walkthrough::flues_start);
    }
    walkthrough::Journey journey(pilot,
                                 flues ? walkthrough::flues_road() : walkthrough::main_road());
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
    std::cout << pilot.script();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::string_view usage = "usage: mechtrel-walkthrough [SEED] [flues]";
        const bool flues = argc == 3 && std::string_view(argv[2]) == "flues";
        if (argc > 3 || (argc == 3 && !flues)) throw drive::CommandError(std::string(usage));
        return play(drive::Arguments(argc > 1 ? argv[1] : "1").count("the seed"), flues);
    } catch (const std::exception& error) {
        std::cerr << "mechtrel-walkthrough: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
