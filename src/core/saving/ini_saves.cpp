/*
 * Turns the progress into ini text and ini text back into the progress. Writing starts from a
 * SaveRecord and sets its keys over the slot's old text, or over nothing when the text goes out as
 * a request. Reading fills `game.progress` in place, one group of keys after another, and puts a
 * default where a value cannot be used. The functions ending in 1 touch the file at once, while
 * those ending in `_ini` work inside a save group and leave the finish to the completion.
 */
#include "core/saving/ini_saves.h"

#include <span>

#include "core/data_files.h"
#include "core/saves.h"
#include "core/saving/save_fields.h"
#include "core/sound_levels.h"
#include "world/services.h"

namespace {

using platform::Ini;

// The sum that counts as complete: 27 events and items together are written as "50.0".
constexpr int events_and_items = 54;
constexpr int default_max_hp = 7;
constexpr Vec2 default_spawn{32, 64};

std::string list_key(std::size_t index) {
    return fmt::format("get{}", index);
}

// ---- Writing ----

void put_counts(Ini& ini, const char* section, const Progress& progress,
                std::span<const CountField> fields) {
    for (const CountField& field : fields) ini.set(section, field.key, progress.*field.member);
}

void put_flags(Ini& ini, const Progress& progress, StoredIn group) {
    for (const auto& [key, member, stored_in] : world_flags) {
        // A new game's text holds the `every_record` group alone, and saved_game_text adds the
        // other.
        if (stored_in == group) ini.set("world", key, progress.*member ? 1 : 0);
    }
}

template <class Table>
void put_table(Ini& ini, const std::string& section, const Table& table) {
    for_each_room(
        [&](RoomId room) { ini.set(section, room.text(), static_cast<int>(table[room])); });
}

template <class List>
void put_list(Ini& ini, const char* section, const List& uids) {
    // The old text may hold a longer list. With five keys there and three uids now, get3 and get4
    // would stay, and read_list would take them as part of the new list.
    ini.remove_section(section);
    for (std::size_t i = 0; i < uids.size(); ++i) {
        ini.set(section, list_key(i), fmt::format("{}", uids[i]));
    }
}

/// What a new game and a saved game both write.
void put_common_keys(Ini& ini, const SaveRecord& record, int map_count) {
    const Progress& progress = record.progress;
    ini.set("player", "map_start", map_name(record.map_start));
    ini.set("player", "room_start", progress.start_room.text());
    ini.set("player", "spawn_x", position_text(progress.spawn_x));
    ini.set("player", "spawn_y", position_text(progress.spawn_y));
    ini.set("player", "hassuit", progress.hassuit ? "yes" : "no");
    ini.set("player", "maxhp", progress.max_hp);

    put_counts(ini, "world", progress, world_stages);
    put_flags(ini, progress, StoredIn::every_record);
    ini.set("world", "rocket_cost", progress.rocket_cost);
    // Palettes below `free_palettes` are not stored, and read_collection skips the same ones.
    for (int palette = free_palettes; palette < palette_count; ++palette) {
        ini.set("palette", std::to_string(palette), progress.palette_unlocked[palette] ? 1 : 0);
    }
    for (int map_num = 0; map_num < map_count; ++map_num) {
        put_table(ini, map_name(map_num), progress.room_states[map_num]);
        put_table(ini, discovery_key(map_num), progress.room_discovery[map_num]);
    }
    put_list(ini, "getlist", progress.getlist);
    put_list(ini, "cutlist", progress.cutlist);
}

/// Starts a new game, and answers the text of `old_text` with that game written over it.
std::string begin_game(Game& game, std::string_view old_text) {
    const SaveRecord record = new_game_record(game);
    // `record` is const, so this copies its progress and leaves it whole for put_common_keys. The
    // fields taken back from `old` below live on in `game.progress` alone, as the text is made
    // from `record`.
    const Progress old = std::exchange(game.progress, record.progress);
    Progress& progress = game.progress;
    progress.vacant_suit_room = old.vacant_suit_room;
    progress.vacant_suit_x = old.vacant_suit_x;
    progress.vacant_suit_y = old.vacant_suit_y;
    progress.vacant_suit_xscale = old.vacant_suit_xscale;
    progress.palette_unlocked = old.palette_unlocked;
    progress.palette_default = old.palette_default;
    progress.playtime = old.playtime;
    progress.vehicle = old.vehicle;
    progress.gunEquip = old.gunEquip;
    progress.endgame = old.endgame;
    set_default_music_vols(game);

    Ini ini(old_text);
    // Marks a game begun but not yet saved, which apply_older_slot refuses.
    ini.set("save", "init", "0");
    put_common_keys(ini, record, game.run.map_count);
    return ini.to_text();
}

std::string saved_game_text(const SaveRecord& record, int map_count, std::string_view old_text) {
    const Progress& progress = record.progress;
    const int done = progress.events_completed + progress.items_collected;

    Ini ini(old_text);
    ini.set("save", "init", "1");
    ini.set("save", "completion", percentage_text(done, events_and_items));
    put_counts(ini, "save", progress, tally_fields);
    put_counts(ini, "player", progress, equipment_fields);
    put_flags(ini, progress, StoredIn::saved_games);
    put_common_keys(ini, record, map_count);
    return ini.to_text();
}

// ---- Reading ----

void read_counts(const Ini& ini, const char* section, std::span<const CountField> fields,
                 Progress& progress) {
    for (const auto& [key, member, most] : fields) {
        // An out-of-range count becomes 0 and is not pulled to the limit: a `water_level` of 4,
        // with 3 the most, reads as 0.
        progress.*member = whole_within(ini.number(section, key), 0, most).value_or(0);
    }
}

void read_flags(const Ini& ini, StoredIn group, Progress& progress) {
    for (const auto& [key, member, stored_in] : world_flags) {
        // A missing key gives an empty optional, which never equals 1, so the flag is cleared.
        if (stored_in == group) progress.*member = ini.number("world", key) == 1;
    }
}

template <class Table, class AsValue>
Table read_table(const Ini& ini, const std::string& section, AsValue as_value) {
    Table table;
    for_each_room([&](RoomId room) {
        // An unusable entry is skipped, so its room keeps what a fresh table holds.
        if (const auto value = as_value(ini.number(section, room.text()))) table.set(room, *value);
    });
    return table;
}

/// Up to the first key that is missing. A uid may well be 0.
std::vector<Uid> read_list(const Ini& ini, const char* section) {
    std::vector<Uid> uids;
    // The size of the list so far is the next index. An unusable number ends the list as a missing
    // key does, so what follows a gap is not read: get0, get1 and get3 give two uids.
    while (const auto uid = as_uid(ini.number(section, list_key(uids.size()))))
        uids.push_back(*uid);
    return uids;
}

/// What both loaders take.
void read_world(Game& game, const Ini& ini) {
    Progress& progress = game.progress;
    for (int map_num = 0; map_num < game.run.map_count; ++map_num) {
        progress.room_states[map_num] =
            read_table<RoomStates>(ini, map_name(map_num), as_room_state);
        progress.room_discovery[map_num] =
            read_table<RoomDiscovery>(ini, discovery_key(map_num), as_discovery);
    }
    read_counts(ini, "world", world_stages, progress);
    read_flags(ini, StoredIn::every_record, progress);
    progress.rocket_cost =
        real_within(ini.number("world", "rocket_cost"), 0, 1).value_or(rocket_cost_plain);

    const auto map =
        parse_map_name(ini.text("player", "map_start").value_or(""), game.run.map_count);
    // An unreadable or unknown map name keeps the current map, and the map already loaded is not
    // loaded again.
    if (map && *map != current_map(game)) process_mapmanager_load(game, map);
    set_default_music_vols(game);
}

void read_player(const Ini& ini, Progress& progress) {
    const auto number = [&](const char* key) { return ini.number("player", key); };
    progress.start_room = progress.current_room =
        RoomId::parse(ini.text("player", "room_start").value_or("")).value_or(default_start_room);
    progress.spawn_x = as_position(number("spawn_x")).value_or(default_spawn.x);
    progress.spawn_y = as_position(number("spawn_y")).value_or(default_spawn.y);
    // The range starts at 1, so a stored 0 gives 7 and not a player without health.
    progress.max_hp = whole_within(number("maxhp"), 1, highest_max_hp).value_or(default_max_hp);
    progress.hassuit = ini.text("player", "hassuit") == "yes";
    read_counts(ini, "player", equipment_fields, progress);
}

void read_collection(const Ini& ini, Progress& progress) {
    read_counts(ini, "save", tally_fields, progress);
    for (int palette = free_palettes; palette < palette_count; ++palette) {
        progress.palette_unlocked[palette] = ini.number("palette", std::to_string(palette)) == 1;
    }
    progress.cutlist = read_list(ini, "cutlist");
    // The loader works on the live progress, so the previous game's entries have to go before
    // these are appended.
    progress.getlist.clear();
    for (const Uid uid : read_list(ini, "getlist")) progress.getlist.push_back(std::to_string(uid));
}

// ---- The file itself ----

std::string read_slot_file(const Game& game) {
    return game.files.read(game.saving.save_cur, largest_slot).bytes;
}

void write_slot_file(Game& game, std::string_view text) {
    check_write(game, game.saving.save_cur, game.files.write(game.saving.save_cur, text));
}

void begin_save_group(Game& game, std::string_view subtitle = {}) {
    game.host.store->begin_save_group(
        {.name = "Save", .slottitle = game.saving.save_cur, .subtitle = subtitle});
}

void request_group_save(Game& game, std::string text) {
    begin_save_group(game, "Save file");
    request_slot_save(game, std::move(text));
}

}  // namespace

void init_savefile1(Game& game) {
    // The old text is read before the file is written over, so keys that a new game does not set
    // stay in it.
    write_slot_file(game, begin_game(game, read_slot_file(game)));
}

void save_savefile1(Game& game) {
    if (const auto record = record_of_play(game)) {
        write_slot_file(game, saved_game_text(*record, game.run.map_count, read_slot_file(game)));
    }
}

void load_savefile1(Game& game) {
    load_save_async_ini(game, Ini(read_slot_file(game)));
}

// The story flags, room, spawn point and equipment keep the values they had, since read_player,
// read_collection and the `saved_games` flags are left out.
void load_savefile_false(Game& game, bool editor_hassuit) {
    game.run.editor = true;
    read_world(game, Ini(read_slot_file(game)));
    game.progress.max_hp = default_max_hp;
    game.progress.hassuit = editor_hassuit;
}

void init_savefile_ini(Game& game) {
    // begin_game replaces the progress, so the check has to come before it: a refused request must
    // leave the running game alone.
    if (!game.saving.busy()) request_group_save(game, begin_game(game, {}));
}

void save_savefile_ini(Game& game) {
    if (const auto record = record_of_play(game)) {
        request_group_save(game, saved_game_text(*record, game.run.map_count, {}));
    }
}

void load_savefile_ini(Game& game) {
    begin_save_group(game);
    load_savefile(game);
    // finish_load goes by this when the file arrives and picks apply_older_slot.
    game.saving.loading_older_format = true;
}

void load_save_async_ini(Game& game, const Ini& slot) {
    game.run.editor = false;
    read_world(game, slot);
    read_flags(slot, StoredIn::saved_games, game.progress);
    read_player(slot, game.progress);
    read_collection(slot, game.progress);
}
