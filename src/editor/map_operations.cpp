/*
 * Runs the level editor's jobs over whole maps: counting and renumbering instance ids, writing the
 * map summary, starting a test play and emptying two maps. The id jobs walk the map files, then
 * their rooms, then the numbered instance records, each of which is a JSON text held inside the
 * room's own JSON. Jobs that change a map edit a MapDocument and then save it. The test play
 * instead fills in the game's state and changes scene.
 */
#include "editor/map_operations.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/data_files.h"
#include "core/room_id.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "editor/level_editor.h"
#include "editor/map_document.h"
#include "editor/services.h"
#include "platform/files/ini.h"
#include "world/map/map_manager.h"

namespace {

constexpr std::string_view map_summary = "map.ini";
constexpr std::string_view event_room = "2";

/// The map files there are, from "map0" up to the first that is missing.
std::vector<std::string> map_files(const Game& game) {
    std::vector<std::string> names;
    // The search also ends at max_maps. With map0, map1 and map3 on disk, the gap at map2 leaves
    // just the first two.
    for (int map_num = 0; map_num < max_maps && game.files.exists(map_name(map_num)); ++map_num) {
        names.push_back(map_name(map_num));
    }
    return names;
}

/// Every instance record's text of a room record, by number up to the first missing one.
template <class Visit>
void for_each_instance(platform::OrderedJson& room, Visit visit) {
    for (int number = 0;; ++number) {
        const auto member = room.find(fmt::format("inst{}", number));
        // A member that is not a string ends the walk as a missing one does. The visitor gets the
        // member itself, not a copy, so editor_define_uid can rewrite the text in place.
        if (member == room.end() || !member->is_string()) return;
        visit(*member);
    }
}

std::vector<RoomId> rooms_in_column_order(const MapDocument& map) {
    std::vector<RoomId> ids = map.rooms();
    std::ranges::sort(ids, {}, [](RoomId id) { return std::pair{id.column, id.row}; });
    return ids;
}

}  // namespace

Uid process_editor_tally_uids(const Game& game) {
    Uid next = 0;
    for (const std::string& name : map_files(game)) {
        MapDocument map = MapDocument::read(game, name);
        for (const RoomId id : map.rooms()) {
            platform::OrderedJson room = platform::parse_ordered_json(map.room(id).value_or(""));
            if (!room.is_object()) continue;
            for_each_instance(room, [&](const platform::OrderedJson& text) {
                const platform::Json record = platform::parse_json(text.get<std::string>());
                const auto uid =
                    record.is_object() ? platform::number_in(record, "id") : std::nullopt;
                // Below 2^53 a double holds whole numbers exactly, so the cast and the added one
                // stay exact; negative, missing or larger ids are passed over. Ids 3 and 7 give 8,
                // and no usable id at all gives 0.
                if (uid && *uid >= 0 && *uid < 0x1p53)
                    next = std::max(next, static_cast<Uid>(*uid) + 1);
            });
        }
    }
    return next;
}

bool editor_define_uid(Game& game) {
    Uid counter = 0;
    bool all_written = true;
    for (const std::string& name : map_files(game)) {
        MapDocument map = MapDocument::read(game, name);
        // A skipped map takes no numbers from the counter, and the maps after it are still
        // numbered.
        if (!map.writable()) {
            all_written = false;
            continue;
        }
        for (const RoomId id : rooms_in_column_order(map)) {
            platform::OrderedJson room = platform::parse_ordered_json(map.room(id).value_or(""));
            if (!room.is_object()) continue;
            for_each_instance(room, [&](platform::OrderedJson& text) {
                platform::OrderedJson record =
                    platform::parse_ordered_json(text.get<std::string>());
                if (!record.is_object()) return;
                // The counter runs on across maps: if one map ends at 41, the next starts at 42. A
                // record that is no object takes no number.
                record["id"] = counter++;
                // The record goes back as compact ASCII text, and bytes that are not valid UTF-8
                // are replaced instead of making dump throw.
                text = record.dump(-1, ' ', true, platform::Json::error_handler_t::replace);
            });
            map.put_room(id, room.dump(-1, ' ', true, platform::Json::error_handler_t::replace));
        }
        // The &= does not short-circuit, so a map is saved even after an earlier one failed.
        all_written &= map.save(game);
    }
    if (auto* manager = game.first<MAP_MANAGER>()) manager->map_loaded = nullptr;
    return all_written;
}

bool editor_save_map(obj_editor& editor) {
    platform::Ini summary;
    summary.set("main", "start_room", "0808");
    summary.set("main", "map_width", fmt::format("{}", grid_columns));
    summary.set("main", "map_height", fmt::format("{}", grid_rows));
    summary.set("main", "map_name", editor.map_name);
    // Nothing reads these two; they say where the test play starts.
    summary.set("main", "spawnx", editor.spawn.x);
    summary.set("main", "spawny", editor.spawn.y);
    Game& game = editor.game();
    for (int column = 0; column < world_width; ++column) {
        for (int row = 0; row < world_height; ++row) {
            const std::string id = RoomId{column, row}.text();
            const platform::Json older = data_manager_load_json(game, id + ".rm");
            // The mark comes from the room's .rm file, not from the editor. Data that is no
            // object, and a quest that is absent or "-1", count as no event.
            const bool has_event =
                older.is_object() && platform::text_in(older, "quest").value_or("-1") != "-1";
            summary.set("map", id, has_event ? std::string(event_room) : "0");
        }
    }
    return save_file(game, map_summary, summary.to_text());
}

void editor_test_room(obj_editor& editor) {
    Game& game = editor.game();
    // The slot, the room, the spawn point and the suit are all set before init_savefile runs, and
    // the change of scene comes last.
    game.saving.save_cur = scratch_slot;
    game.progress.current_room = editor.current_room;
    game.progress.spawn_x = editor.spawn.x;
    game.progress.spawn_y = editor.spawn.y;
    game.progress.hassuit = editor.hassuit;
    game.run.editor = true;
    init_savefile(game);
    game.go_to(r_play);
}

void clear_maps_4_and_5(Game& game) {
    for (const int map_num : {4, 5}) {
        MapDocument map = MapDocument::read(game, map_name(map_num));
        if (map.status() != MapDocument::Status::read) continue;
        for (const RoomId id : map.rooms()) map.remove_room(id);
        (void)map.save(game);
    }
}

// The engine passed in must be a Game, because the cast is unchecked.
void run_clear_maps_4_and_5(platform::Engine& engine) {
    Game& game = static_cast<Game&>(engine);
    clear_maps_4_and_5(game);
    game.quit();
}
