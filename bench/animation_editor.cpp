/*
 * Times one frame of the tools started in the animation editor's scene, with the crab's walk
 * copied in and playing. A failed copy throws before the timing loop is reached.
 */
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "app/game_factory.h"
#include "cases.h"
#include "core/scenes.h"
#include "drive/driver.h"
#include "drive/game_commands.h"

namespace {

constexpr std::string_view crab_walk = "anim/anim_crab_ground_walk";
constexpr std::string_view first_working_file = "anim0";  // The one that the editor opens.

}  // namespace

void animation_editor_frame(benchmark::State& state) {
    drive::Driver driver([](platform::Host& host) { return make_tools(host, r_anim_editor); },
                         {.data = platform::find_data_folder()});
    driver.host().log.sink = [](std::string_view) {};
    platform::Files& files = driver.host().files;
    const platform::FileResult crab = files.read_shipped(crab_walk);
    // Written before the first wait, under the name that the editor opens.
    if (!crab || !files.write(first_working_file, crab.bytes)) {
        throw std::runtime_error("the crab's walk cannot be copied for the editor");
    }
    driver.wait(full_speed);
    driver.press(keys::space);  // Play.
    while (state.KeepRunning()) driver.wait(1);
}
