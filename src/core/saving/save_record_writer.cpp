/*
 * Turns a save record into the JSON text of a save slot. Both encoders begin with the same common
 * keys, which take in the start place, world stages, flags, palettes and one group of keys per
 * map. The fresh one then adds a marker and stops, while the full one goes on to equipment,
 * tallies and the state of play. Nothing here changes the record or touches a file; the caller
 * gets the text back.
 */
#include <algorithm>
#include <span>

#include <fmt/compile.h>
#include <nlohmann/json.hpp>

#include "core/save_record.h"
#include "core/saving/save_fields.h"
#include "platform/files/json.h"

namespace {

using platform::Json;

/// A record holds thousands of these entries, too many to make a JSON value of each within a frame.
template <class Table>
std::string table_text(const Table& table) {
    fmt::memory_buffer text;
    // The separator doubles as the opening brace: the first entry is written after '{' and the
    // later ones after ','.
    char before = '{';
    for_each_room([&](RoomId room) {
        // Column and row take two digits apiece, so column 5, row 12 in state 1 becomes "0512":1.
        fmt::format_to(fmt::appender(text), FMT_COMPILE("{}\"{}{}{}{}\":{}"), before,
                       room.column / 10, room.column % 10, room.row / 10, room.row % 10,
                       static_cast<int>(table[room]));
        before = ',';
    });
    text.push_back('}');
    return fmt::to_string(text);
}

Json number_or_null(std::optional<double> number) {
    return number ? Json(*number) : Json();
}

int flag(bool on) {
    return on ? 1 : 0;
}

// A count that had run past its range would make the whole record unreadable.
void put_counts(Json& json, const Progress& progress, std::span<const CountField> fields) {
    // Only the stored copy is clamped: a count of -3 is written as 0, and progress keeps its own
    // value.
    for (const auto& [key, member, most] : fields)
        json[key] = std::clamp(progress.*member, 0, most);
}

void put_flags(Json& json, const Progress& progress, StoredIn group) {
    for (const auto& [key, member, stored_in] : world_flags) {
        if (stored_in == group) json[key] = flag(progress.*member);
    }
}

void put_map(Json& json, const Progress& progress, int map_num) {
    const std::string n = std::to_string(map_num);
    const std::optional<RoomId> suit_room = progress.vacant_suit_room[map_num];
    // A suit room that is absent or off the grid is stored as the number -1, not as text.
    json["suit_room" + n] = suit_room && suit_room->on_grid() ? Json(suit_room->text()) : Json(-1);
    // A missing or out-of-range number becomes a JSON null, as an xscale of 1.5 would below.
    json["suit_x" + n] = number_or_null(as_position(progress.vacant_suit_x[map_num]));
    json["suit_y" + n] = number_or_null(as_position(progress.vacant_suit_y[map_num]));
    json["suit_xscale" + n] =
        number_or_null(real_within(progress.vacant_suit_xscale[map_num], -1, 1));
    // The table goes in as a string that itself holds JSON, so a reader has to parse it a second
    // time.
    json[map_name(map_num)] = table_text(progress.room_states[map_num]);
    json[discovery_key(map_num)] = table_text(progress.room_discovery[map_num]);
}

/// What a fresh record and a saved game both hold.
Json common_keys(const SaveRecord& record, int map_count) {
    const Progress& progress = record.progress;
    Json json;
    json["map_start"] = map_name(record.map_start);
    json["room_start"] = progress.start_room.text();
    json["spawn_x"] = position_text(progress.spawn_x);
    json["spawn_y"] = position_text(progress.spawn_y);
    json["hassuit"] = progress.hassuit ? "yes" : "no";
    json["maxhp"] = std::to_string(std::clamp(progress.max_hp, 1, highest_max_hp));
    json["rocket_cost"] = progress.rocket_cost;
    put_counts(json, progress, world_stages);
    put_flags(json, progress, StoredIn::every_record);
    for (int palette = free_palettes; palette < palette_count; ++palette) {
        json[fmt::format("palette{}", palette)] = flag(progress.palette_unlocked[palette]);
    }
    for (int map_num = 0; map_num < map_count; ++map_num) put_map(json, progress, map_num);
    return json;
}

}  // namespace

std::string slot_file_name(int slot) {
    return fmt::format("save{}.ini", slot);
}

std::string encode_record(const SaveRecord& record, int map_count) {
    const Progress& progress = record.progress;
    Json json = common_keys(record, map_count);
    json["init"] = "1";
    put_counts(json, progress, equipment_fields);
    put_counts(json, progress, tally_fields);
    put_flags(json, progress, StoredIn::saved_games);
    // Read back from the JSON so that the percentage agrees with the count as stored; the counts
    // must therefore be written first.
    json["completion"] = percentage_text(json["collected"], item_count);
    json["palette_id"] = progress.palette_default;
    json["playtime"] = std::min(progress.playtime, highest_count);
    json["success"] = flag(progress.endgame);
    json["vehicle"] = static_cast<int>(progress.vehicle);
    json["getlist"] = progress.getlist;
    json["cutlist"] = progress.cutlist;
    return json.dump();
}

std::string encode_fresh_record(const SaveRecord& record, int map_count) {
    Json json = common_keys(record, map_count);
    json["init"] = "0";
    return json.dump();
}
