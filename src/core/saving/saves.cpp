/*
 * Builds save records, sends them to the slot's file and puts a loaded slot into the running game.
 * A save copies progress into a record, encodes it and hands the text to the file service, keeping
 * the request's id in the saving state. A load is in two parts: one function only asks for the
 * file, and another takes a slot already decoded and replaces the game's progress with its record.
 */
#include "core/saves.h"

#include <utility>

#include "core/scenes.h"
#include "core/sound_levels.h"
#include "player/services.h"
#include "world/services.h"

namespace {

/// Beside the wreck.
constexpr Vec2 new_game_spawn{219, 64};

// A finished game goes on from here, on foot.
constexpr int endgame_map = maps::lab;
constexpr RoomId endgame_room{25, 22};
constexpr Vec2 endgame_spawn{56, 152};

/// What the older screens' room-state grid still gets from each game begun or loaded.
void reset_older_room_state(Game& game) {
    game.run.older.room_state = {{RoomState::visited}};
}

void set_start(Progress& progress, RoomId room, Vec2 spawn) {
    progress.start_room = progress.current_room = room;
    progress.spawn_x = spawn.x;
    progress.spawn_y = spawn.y;
}

}  // namespace

// Starts from default progress, so whatever is not set here is lost from the old game. Outside the
// editor the old start room is kept with a fixed spawn.
SaveRecord new_game_record(Game& game) {
    const Progress& old = game.progress;
    SaveRecord record;
    Progress& fresh = record.progress;

    for (int map_num = 0; map_num < game.run.map_count; ++map_num) {
        fresh.room_states[map_num] = new_game_room_states(game, map_num);
    }
    fresh.hassuit = game.in_scene(r_editor) && old.hassuit;
    if (game.run.editor) {
        record.map_start = current_map(game);
        fresh.abilities = game.editor_prefs.editor_abilities;
        set_start(fresh, old.current_room, {old.spawn_x, old.spawn_y});
    } else {
        set_start(fresh, old.start_room, new_game_spawn);
    }
    return record;
}

// Gives nothing when there is no player. Otherwise it also notes the current room as the saving
// state's start room.
std::optional<SaveRecord> record_of_play(Game& game) {
    const auto* player = game.first<obj_player>();
    if (!player) return std::nullopt;

    game.saving.room_start = game.progress.current_room;
    SaveRecord record{game.progress, current_map(game)};
    set_start(record.progress, game.progress.current_room, player->position());
    record.progress.vehicle = player->vehicle;
    record.progress.endgame = false;
    return record;
}

void request_slot_save(Game& game, std::string text) {
    // The zero byte is part of the string, so it travels with the contents.
    text.push_back('\0');
    game.saving.isSaving = true;
    game.saving.saveid = game.files.request_save(game.saving.save_cur, std::move(text));
}

void init_savefile(Game& game) {
    // Stands before any change, so a refused new game leaves the current progress alone.
    if (game.saving.busy()) return;
    const SaveRecord record = new_game_record(game);
    game.progress = record.progress;
    reset_older_room_state(game);
    set_default_music_vols(game);
    request_slot_save(game, encode_fresh_record(record, game.run.map_count));
}

void save_savefile(Game& game) {
    auto record = record_of_play(game);
    if (!record) return;
    // A station heals by itself, once it has asked for its save.
    if (!game.exists<obj_save_point>()) game.run.cur_hp = game.progress.max_hp;
    // Reading the flag also clears it, so the centred spawn applies to one save.
    if (std::exchange(game.saving.center_player_position, false)) {
        record->progress.spawn_x = screen_width / 2.0;
    }
    request_slot_save(game, encode_record(*record, game.run.map_count));
}

void save_savefile_endgame(Game& game) {
    auto record = record_of_play(game);
    if (!record) return;
    // These lines must follow record_of_play, which sets the player's own place and clears
    // endgame. The record is a copy, so the running progress stays as it was.
    record->map_start = endgame_map;
    set_start(record->progress, endgame_room, endgame_spawn);
    record->progress.hassuit = false;
    record->progress.endgame = true;
    request_slot_save(game, encode_record(*record, game.run.map_count));
}

void load_savefile(Game& game) {
    game.saving.isLoading = true;
    game.saving.loading_older_format = false;
    game.saving.loadid = game.files.request_load(game.saving.save_cur, largest_slot);
}

void load_save_async(Game& game, const Slot& slot) {
    // The time between the last save and a death was played all the same.
    const bool keep_time = game.saving.respawn_mode || !slot.has_playtime;
    // Worked out before progress is overwritten: on a respawn with 5000 in play and 4200 in the
    // slot, 5000 survives.
    const int playtime = keep_time ? game.progress.playtime : slot.record.progress.playtime;
    game.progress = slot.record.progress;
    game.progress.playtime = playtime;
    reset_older_room_state(game);

    const int map_start = slot.record.map_start;
    if (map_start != current_map(game)) process_mapmanager_load(game, map_start);
    set_default_music_vols(game);
}

void switch_save_end(Game& game) {
    game.host.store->commit_storage();
}

void switch_saveload_begin(Game& game) {
    game.host.store->mount_storage();
}
