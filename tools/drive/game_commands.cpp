/*
 * Teaches the driver to begin play at a chosen spot and to report the game's progress. `start`
 * reads a map, a room, a position and settings, and start_play takes them through the title
 * screen, a new save, the map and the settings into the play scene. That order matters: the room
 * is looked up in the loaded map, and settings go into the new game's progress before play begins.
 * Waits for a condition go through await, which turns a timeout into a CommandError.
 */
#include "drive/game_commands.h"

#include <algorithm>
#include <array>
#include <variant>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "core/object_table.h"
#include "core/quest.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "core/stored_numbers.h"
#include "player/player.h"
#include "world/movement.h"
#include "world/services.h"

namespace drive {

namespace {

using platform::Json;

// The limit for each single await, not for the whole of `start`, which waits several times.
constexpr int patience = 120;  // Frames.

/// A progress global that is one plain value.
struct Global {
    std::string_view name;
    // A pointer to the member, not to a value, so one constant table serves any Progress, for
    // setting and for reporting.
    std::variant<bool Progress::*, int Progress::*, double Progress::*> field;
};

// A name listed here can be set by `start` and appears in "globals" with no further code. Values
// with a form or range of their own are handled by name in set_global and describe_globals.
constexpr auto plain_globals = std::to_array<Global>({
    {"abilities", &Progress::abilities},
    {"gunEquip", &Progress::gunEquip},
    {"max_hp", &Progress::max_hp},
    {"rocket_cost", &Progress::rocket_cost},
    {"water_level", &Progress::water_level},
    {"lava_cooled", &Progress::lava_cooled},
    {"flows_cleared", &Progress::flows_cleared},
    {"vents_cleared", &Progress::vents_cleared},
    {"spikewall_complete_0", &Progress::spikewall_complete_0},
    {"spikewall_complete_1", &Progress::spikewall_complete_1},
    {"bigpc_discovered", &Progress::bigpc_discovered},
    {"decoder_discovered", &Progress::decoder_discovered},
    {"decoder_complete", &Progress::decoder_complete},
    {"lab_unlocked", &Progress::lab_unlocked},
    {"gary_defeated", &Progress::gary_defeated},
    {"endgame", &Progress::endgame},
    {"rebba_quest_discovered_1", &Progress::rebba_quest_discovered_1},
    {"rebba_quest_discovered_2", &Progress::rebba_quest_discovered_2},
    {"rebba_quest_complete_1", &Progress::rebba_quest_complete_1},
    {"rebba_quest_complete_2", &Progress::rebba_quest_complete_2},
    {"palette_default", &Progress::palette_default},
    {"items_collected", &Progress::items_collected},
    {"events_completed", &Progress::events_completed},
    {"playtime", &Progress::playtime},
});

double number_between(std::string_view name, std::string_view text, double low, double high) {
    // Tests that there is a value, not what it is, so 0 passes. Text that is no number gets the
    // same error as a number out of range.
    if (const auto value = real_within(platform::parse_number(text), low, high)) return *value;
    throw CommandError(fmt::format("{} takes a number from {} to {}", name, low, high));
}

void set_global(Progress& progress, std::string_view name, std::string_view value) {
    // Fits a 32-bit int, so the cast to an int field below cannot overflow.
    constexpr double largest = 1e9;
    if (name == "hassuit") {
        if (value != "yes" && value != "no") throw CommandError("hassuit is yes or no");
        progress.hassuit = value == "yes";
    } else if (name == "vehicle") {
        constexpr auto last = static_cast<int>(vehicle_kind::turret);
        // The range is checked before the cast, so no value beyond the last kind gets in. A
        // fraction is cut off: 1.7 gives kind 1.
        progress.vehicle = vehicle_kind{static_cast<int>(number_between(name, value, 0, last))};
    } else if (name.starts_with("palette") && platform::parse_number(name.substr(7))) {
        // "palette3=1" has "3" after its first seven letters, which becomes the index; any value
        // above 0 unlocks. "palette_default" has no number there, so it goes on to the table.
        const double palette = number_between("palette", name.substr(7), 0, palette_count - 1);
        progress.palette_unlocked[static_cast<int>(palette)] =
            number_between(name, value, 0, 1) > 0;
    } else {
        const auto* const global = std::ranges::find(plain_globals, name, &Global::name);
        if (global == plain_globals.end()) {
            throw CommandError(fmt::format("\"{}\" is not a progress global", name));
        }
        const double number = number_between(name, value, 0, largest);
        // The visit picks the field's own type: a flag becomes true for anything but 0, and an int
        // loses its fraction.
        std::visit([&]<class T>(T Progress::* field) { progress.*field = static_cast<T>(number); },
                   global->field);
    }
}

void await(Driver& driver, const std::function<bool()>& condition, std::string_view what) {
    // A game that quits during the wait gives this error at once, without using up the frames.
    if (!driver.wait_until(condition, patience)) {
        throw CommandError(fmt::format("{} never came", what));
    }
}

/// Boots if need be, and leaves any play that is running.
void reach_title(Driver& driver) {
    // Asks for the game afresh at each test, because a restart during start-up replaces the
    // engine. `frames_run` counts on through restarts.
    const auto booted = [&] {
        return game_of(driver).audio.group_loaded(1) && driver.frames_run() > 2;
    };
    await(driver, booted, "the end of start-up");

    // Taken only after the wait, so a restart during start-up cannot leave it referring to the old
    // engine.
    Game& game = game_of(driver);
    // A running play is left by the game's own way to the title, which is taken only when a
    // manager exists.
    if (game.exists<GAME_MANAGER>()) process_gamemanager_goto_title(game);
    game.go_to(r_title);
    // One frame runs before the flags are looked at, so file work begun in that frame is waited
    // for too.
    driver.wait(1);
    await(driver, [&] { return !game.saving.isSaving && !game.saving.isLoading; }, "a file");
}

void obey_start(Driver& driver, Arguments& arguments) {
    const auto map = parse_map_name(arguments.word("a map"), max_maps);
    const auto room = RoomId::parse(arguments.word("a room"));
    if (!map || !room) throw CommandError("start takes a map and a room, such as map0 0808");
    const Vec2 position{arguments.number("x"), arguments.number("y")};

    // The settings are read inside start_play, once the new game exists, so a wrong one fails
    // after the title was reached but before play begins. The loop uses up the line, which leaves
    // run_line no surplus word to refuse.
    start_play(driver, {*map, *room, position}, [&](Progress& progress) {
        while (!arguments.empty()) {
            const std::string setting = arguments.word("a setting");
            const auto equals = setting.find('=');
            // Only the first "=" splits: "water_level=3" gives "water_level" and "3".
            if (equals == std::string::npos) throw CommandError("a setting is GLOBAL=VALUE");
            set_global(progress, setting.substr(0, equals), setting.substr(equals + 1));
        }
    });
}

Json describe(const obj_player& player) {
    return {{"x", player.x.get()},
            {"y", player.y.get()},
            {"hspd", player.hspd},
            {"vspd", player.vspd},
            {"vehicle", static_cast<int>(player.vehicle)}};
}

Json describe_globals(const Game& game) {
    const Progress& progress = game.progress;
    // `hassuit` and `vehicle` come out in the form set_global takes, so they can be passed back to
    // `start`.
    Json globals{
        {"hassuit", progress.hassuit ? "yes" : "no"},
        {"vehicle", static_cast<int>(progress.vehicle)},
        {"palette_unlocked",
         std::vector<int>(progress.palette_unlocked.begin(), progress.palette_unlocked.end())},
        {"getlist", progress.getlist},
        {"cutlist", progress.cutlist},
        {"start_room", progress.start_room.text()},
        {"current_room", progress.current_room.text()},
        {"spawn_x", progress.spawn_x},
        {"spawn_y", progress.spawn_y},
        {"cur_hp", game.run.cur_hp},
        {"sub_hp", game.run.sub_hp},
        {"language", static_cast<int>(game.prefs.language)},
    };
    // The unary plus turns a flag into 0 or 1, as a slot stores it.
    for (const auto& global : plain_globals) {
        std::visit([&](auto field) { globals[global.name] = +(progress.*field); }, global.field);
    }
    return globals;
}

void write_state(platform::Engine& engine, Json& state) {
    // The cast is unchecked: these commands belong on a driver whose factory makes a Game.
    const auto& game = static_cast<const Game&>(engine);
    const auto quest = running_quest(game);
    const auto* player = game.first<obj_player>();
    state["map"] = map_name(current_map(game));
    state["room"] = game.progress.current_room.text();
    // "quest" and "player" are present in every state, as null when there is none, so a reader
    // need not test for the keys.
    state["quest"] = quest ? Json(*quest) : Json();
    state["player"] = player ? describe(*player) : Json();
    state["globals"] = describe_globals(game);
}

/// Every registered type as its row of the table gives it, one to a line; creates nothing.
void obey_types(Driver& driver, Arguments&) {
    for (const platform::ObjectType* type : driver.engine().types().all()) {
        const ObjectRow* row = object_row(type->name);
        // The dash keeps four columns on a line when a type has no parent or sprite.
        const auto or_none = [](std::string_view text) { return text.empty() ? "-" : text; };
        driver.print(fmt::format("{} {} {} {}", type->name, row->number, or_none(row->parent),
                                 or_none(row->sprite)));
    }
}

/// A spot written by hand is often where the cat stands, which puts the taller suit into the floor
/// for good; the player rises out of it, as far as a suit is tall, and starts there.
void lift_out_of_the_floor(Game& game) {
    constexpr int tallest_vehicle = 32;  // Pixels.
    auto* player = game.first<obj_player>();
    // With no player, or one that stands free, the spot stays exactly as it was given.
    if (!player || !player->blocked()) return;
    rise_out_of_wall(*player, tallest_vehicle);
    // The progress has to follow the player, since start_play saves right after this and the file
    // should hold the raised spot.
    game.progress.spawn_x = player->x.get();
    game.progress.spawn_y = player->y.get();
}

}  // namespace

void start_play(Driver& driver, const StartPoint& start,
                const std::function<void(Progress&)>& adjust) {
    reach_title(driver);
    Game& game = game_of(driver);
    // Maps count from 0, so with a count of 3 the last is number 2. Checked before the new save is
    // begun.
    if (start.map >= game.run.map_count) throw CommandError("there is no " + map_name(start.map));

    // The slot is chosen first, as the calls that make and write the save are given only the game.
    game.saving.save_cur = "save0.ini";
    init_savefile(game);
    process_mapmanager_load(game, start.map);
    // Has to follow the load, since the room is looked up in the map now in the game.
    if (!room_exists(game, start.room)) {
        throw CommandError(
            fmt::format("{} has no room {}", map_name(start.map), start.room.text()));
    }
    // The spot is set before `adjust` runs, so `adjust` has the last word on it.
    game.progress.start_room = game.progress.current_room = start.room;
    game.progress.spawn_x = start.position.x;
    game.progress.spawn_y = start.position.y;
    if (adjust) adjust(game.progress);

    game.go_to(r_play);
    // The change of scene is not complete when go_to returns, and the lift below needs the player
    // of the new scene.
    await(driver, [&] { return game.in_scene(r_play); }, "the play scene");
    lift_out_of_the_floor(game);
    save_savefile(game);
    const auto play_runs = [&] {
        // Looked up at each test, since the manager may not be there in the first frames. The wait
        // also covers the save begun above.
        const auto* manager = game.first<GAME_MANAGER>();
        return manager && manager->t_visible && !game.saving.isSaving;
    };
    await(driver, play_runs, "play");
}

void add_game_commands(Driver& driver) {
    // Only registers; the game is not touched until a command runs, so this may come before the
    // first frame.
    driver.add_command("start", obey_start);
    driver.add_command("types", obey_types);
    driver.add_to_state(write_state);
}

}  // namespace drive
