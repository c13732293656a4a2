/*
 * Times the game and the level editor in a world as full as the maps allow here, which is
 * generated and written to the driver's files before play starts. FullWorld brings a game to the
 * point of play, and each case then times either single frames or one action, with the action's
 * preparation kept off the clock by time_after. A check that fails throws, so a case whose setup
 * or outcome went wrong gives no time that could pass for a good one.
 */
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "app/game_factory.h"
#include "cases.h"
#include "core/game_manager.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "editor/level_editor.h"
#include "enemies/enemy.h"
#include "frontend/services.h"
#include "support/test_room.h"
#include "world/map/map_manager.h"
#include "world/services.h"

namespace {

constexpr int map_count = 7;
constexpr int screens_per_map = 40;
constexpr int widest_area = 7;
constexpr int crowd = 30;
constexpr RoomId first_room = default_start_room;

/// Every cell holds a tile, but for the player's walled-in corner.
TestRoom full_screen(int map, RoomId id) {
    return {.plan = {"###################", "#@#,,,,,,,,,,,,,,,#", "#.#,,,,,,,,,,,,,,,#",
                     "###,,,,,,,,,,,,,,,#", "#,,,,,,,,,,,,,,,,,#", "#,,,,,,,,,,,,,,,,,#",
                     "#,,,,,,,,,,,,,,,,,#", "#,,,,,,,,,,,,,,,,,#", "#,,,,,,,,,,,,,,,,,#",
                     "#,,,,,,,,,,,,,,,,,#", "#,,,,,,,,,,,,,,,,,#", "###################"},
            .legend = {{'#', {"tileset0_0"}}, {',', {"tileset0_48"}}},
            .id = id,
            .map = map};
}

/// Each map's first screens are joined into one area.
std::vector<TestRoom> full_rooms(int joined) {
    std::vector<TestRoom> rooms;
    for (int map = 0; map < map_count; ++map) {
        for (int screen = 0; screen < screens_per_map; ++screen) {
            // Lays the screens out in rows of widest_area. Screen 9 lands two columns and one row
            // from first_room; 40 screens make five full rows and one of five.
            const RoomId id{first_room.column + screen % widest_area,
                            first_room.row + screen / widest_area};
            TestRoom& room = rooms.emplace_back(full_screen(map, id));
            // Openings come in pairs, right of one screen and left of the next. With 7 joined,
            // screens 0 to 5 open right and 1 to 6 open left; with 1, none opens. `joined` must
            // not exceed widest_area, as the screen after that starts a new row and is no
            // neighbour.
            if (screen + 1 < joined) room.record["rightopen"] = "1";
            if (screen > 0 && screen < joined) room.record["leftopen"] = "1";
        }
    }
    return rooms;
}

// A game already in play on the first screen of map 0. The driver is a member with its own
// initializer, so it exists before the constructor's body writes the maps, which has to come
// before start_play.
struct FullWorld {
    explicit FullWorld(int joined = widest_area) {
        driver.host().log.sink = [](std::string_view) {};
        const std::vector<TestRoom> rooms = full_rooms(joined);
        write_maps(driver.host().files, rooms);
        drive::StartPoint start = start_of(rooms.front());
        start.position.y += cell_size / 2.0;
        drive::start_play(driver, start, [](Progress& progress) {
            progress.hassuit = true;
            progress.vehicle = vehicle_kind::suit;
        });
        driver.wait(2 * full_speed);
    }

    Game& game() { return drive::game_of(driver); }

    drive::Driver driver{make_game, {.data = platform::find_data_folder()}};
};

/// Times `work` alone; `prepare` runs before each turn of it.
void time_after(benchmark::State& state, const auto& prepare, const auto& work) {
    while (state.KeepRunning()) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        work();
    }
}

void require(bool condition, const char* otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

}  // namespace

void crowded_frame(benchmark::State& state, int screens) {
    constexpr std::array kinds{"obj_frog", "obj_dilla", "obj_drone"};
    constexpr int abreast = 10;
    FullWorld world(screens);
    for (int each = 0; each < crowd; ++each) {
        // Thirty enemies stand in three rows of ten, columns 5 to 14 and rows 6 to 8, the kinds
        // taking turns. Number 16 is an obj_dilla at column 11, row 7.
        const int column = 5 + each % abreast;
        const int row = 6 + each / abreast;
        world.driver.spawn(kinds[each % kinds.size()], Vec2(column * cell_size, row * cell_size));
    }
    while (state.KeepRunning()) world.driver.wait(1);
    // Checked after the timed frames: had enemies gone meanwhile, the time would be that of a
    // smaller crowd.
    require(world.game().count<obj_enemy>() >= crowd, "the crowd has thinned");
}

void build_area(benchmark::State& state) {
    FullWorld world;
    // Runs untimed before each turn, so that later turns also build from a new load and not from
    // what the last build left behind.
    const auto read_afresh = [&] {
        world.driver.wait(1);
        process_mapmanager_load(world.game());
    };
    time_after(state, read_afresh, [&] { scr_room_goto(world.game()); });
}

void change_map(benchmark::State& state) {
    FullWorld world;
    Game& game = world.game();
    const auto change = [&] {
        // Wraps from map 6 to map 0, so each turn goes to a different map. first_room exists in
        // all of them, as full_rooms gives every map the same ids.
        process_mapmanager_changemap(game, (current_map(game) + 1) % map_count, first_room);
        scr_room_goto(game);
    };
    time_after(state, [&] { world.driver.wait(1); }, change);
}

void new_game(benchmark::State& state) {
    FullWorld world;
    // A turn must not start while the save of the one before is still under way. Only the call to
    // init_savefile is timed, not this wait.
    const auto finish_saving = [&] {
        require(world.driver.wait_until([&] { return !world.game().saving.busy(); }, full_speed),
                "a save never ended");
    };
    time_after(state, finish_saving, [&] { init_savefile(world.game()); });
}

void open_pause(benchmark::State& state) {
    FullWorld world;
    auto& manager = *world.game().first<GAME_MANAGER>();
    // Also runs before the first turn, when no menu has been opened yet.
    const auto resume = [&] {
        close_pause_menu(world.game());
        manager.state = gamestate_play;
        world.driver.wait(1);
    };
    const auto pause = [&] {
        game_changestate_pause(manager);
        // The frame after the change of state is part of what is timed.
        world.driver.wait(1);
    };
    time_after(state, resume, pause);
    // The last turn ended with a pause, so the menu has to be open still.
    require(pause_menu_is_open(world.game()), "the pause menu never opened");
}

void level_editor_frame(benchmark::State& state) {
    drive::Driver driver([](platform::Host& host) { return make_tools(host, {}); },
                         {.data = platform::find_data_folder()});
    driver.host().log.sink = [](std::string_view) {};
    write_maps(driver.host().files, full_rooms(widest_area));
    Game& game = drive::game_of(driver);
    require(driver.wait_until([&] { return game.in_scene(r_loadout); }, full_speed * 10),
            "the tools never started");
    // Set before the key press that opens the editor, so that it finds the map and room to show.
    game.editor_prefs.editor_map = 0;
    game.editor_prefs.editor_room = first_room;
    driver.press(keys::function(12));
    require(driver.wait_until([&] { return the_editor(game) != nullptr; }, full_speed),
            "the level editor never opened");
    driver.wait(2 * full_speed);  // Past the grace of its first second.
    while (state.KeepRunning()) driver.wait(1);
}
