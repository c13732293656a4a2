#include "fuzz/targets.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "animation/animation_file.h"
#include "animation/animation_player.h"
#include "app/game_factory.h"
#include "core/preferences.h"
#include "core/quest.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "core/text.h"
#include "editor/converters.h"
#include "editor/room_record.h"
#include "fuzz/random_keys.h"
#include "hud/services.h"
#include "hud/wrapping.h"
#include "platform/data_error.h"
#include "platform/utf8.h"
#include "support/test_room.h"
#include "world/map/map_manager.h"
#include "world/map/tiles.h"
#include "world/services.h"

namespace {

constexpr int shipped_maps = maps::lab + 1;
constexpr Vec2 screen_middle{screen_width / 2.0, screen_height / 2.0};
constexpr Key confirm_key = 'Z';

void require(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}

void equip_fully(Progress& progress) {
    progress.hassuit = true;
    progress.vehicle = vehicle_kind::suit;
    progress.abilities = ability::all;
}

/// A game of its own for one input, so that no input depends on those before it.
struct Trial : drive::Driver {
    Trial() : Driver(make_game, {.data = platform::find_data_folder()}) {
        host().log.sink = [](std::string_view) {};
    }

    Game& game() { return drive::game_of(*this); }

    void plant(std::string_view name, std::string_view bytes) {
        require(static_cast<bool>(host().files.write(name, bytes)), "the input cannot be written");
    }

    void open_title() {
        wait(3);
        game().go_to(r_title);
        wait(3);
    }

    void start_in_bare_room() {
        write_maps(host().files, {walled_room()});
        drive::start_play(*this, start_of(walled_room()), equip_fully);
    }

    void play(int frames) {
        RandomKeys hands(*this, 1);
        hands.play(frames);
        hands.let_go();
    }

    void leaf_through_pause_menu() {
        for (const Key key : {keys::escape, keys::right, keys::right, keys::escape}) press(key);
    }

    /// Whatever state a file has brought the game to, a save of it must load.
    void save_and_respawn() {
        if (!game().in_scene(r_play)) return;
        save_savefile(game());
        wait(1);
        const auto file = host().files.read("default/" + game().saving.save_cur);
        require(read_slot(file, game().run.map_count).status == Slot::Status::used,
                "the game refuses its own save");
        game().saving.respawn_mode = true;
        scr_respawn(game());
        wait(3);
    }
};

/// One game for every decoding, booted once. Each decoding replaces all that it reads.
Trial& decoder() {
    static Trial trial;
    static const bool at_title = [] {
        trial.open_title();
        return true;
    }();
    require(at_title, "the game does not boot");
    trial.host().messages.clear();
    return trial;
}

bool decode_slot(std::string_view bytes) {
    const Slot slot = read_slot({.bytes = std::string(bytes)}, shipped_maps);
    if (slot.status != Slot::Status::used) return false;
    const std::string saved = encode_record(slot.record, shipped_maps);
    require(read_slot({.bytes = saved}, shipped_maps).status == Slot::Status::used,
            "the game refuses its own save");
    return true;
}

bool try_slot(std::string_view bytes) {
    const Slot slot = read_slot({.bytes = std::string(bytes)}, shipped_maps);
    if (slot.status != Slot::Status::used) return false;

    Trial trial;
    trial.plant("default/" + slot_file_name(0), bytes);
    trial.open_title();
    trial.press(confirm_key);  // Shows the slot's card.
    load_savefile(trial.game());
    trial.play(50);
    require(trial.game().in_scene(r_play), "a sound slot did not load");
    trial.leaf_through_pause_menu();
    trial.save_and_respawn();
    return true;
}

/// Whether either kind of preferences took anything from the file.
bool takes_preferences(const Game& game) {
    return game.prefs != Preferences{} || game.editor_prefs.editor_abilities != 0;
}

void require_preferences_survive_saving(Game& game) {
    const Preferences loaded = game.prefs;
    process_save_userprefs(game);
    process_load_userprefs(game);
    require(game.prefs == loaded, "the preferences change by being saved");
}

bool decode_preferences(std::string_view bytes) {
    Trial& trial = decoder();
    trial.plant("userprefs.json", bytes);
    trial.plant("editorprefs.ini", bytes);
    Game& game = trial.game();
    process_load_userprefs(game);
    process_load_editorprefs(game);
    const bool taken = takes_preferences(game);
    require_preferences_survive_saving(game);
    return taken;
}

bool try_preferences(std::string_view bytes) {
    Trial trial;
    trial.plant("userprefs.json", bytes);
    trial.plant("editorprefs.ini", bytes);
    trial.open_title();
    Game& game = trial.game();
    const Preferences loaded = game.prefs;
    const bool taken = takes_preferences(game);
    require_preferences_survive_saving(game);

    for (const Key key : {keys::down, loaded.keybinding_jump_key}) trial.press(key);
    if (!trial.running()) return true;  // One key for both went on down to Exit.
    trial.start_in_bare_room();
    trial.play(10);
    trial.leaf_through_pause_menu();
    return taken;
}

/// Under a number that no shipped map has, so that it is judged alone.
constexpr int unshipped_map = max_maps - 1;

bool decode_map(std::string_view bytes) {
    Trial& trial = decoder();
    Game& game = trial.game();
    trial.plant(map_name(unshipped_map), bytes);
    process_mapmanager_load(game, unshipped_map);
    const std::shared_ptr<MapFile> map = game.first<MAP_MANAGER>()->map_loaded;
    if (!map) return false;
    for (const RoomRecord& room : map->rooms()) map->instances(game, room);
    new_game_room_states(game, unshipped_map);
    return map->room(default_start_room) != nullptr;
}

bool try_map(std::string_view bytes) {
    Trial trial;
    trial.plant(map_name(0), bytes);
    trial.open_title();
    if (!room_exists(trial.game(), default_start_room)) return false;

    drive::start_play(trial, {.position = screen_middle}, equip_fully);
    trial.play(80);
    trial.leaf_through_pause_menu();
    trial.save_and_respawn();
    return true;
}

bool decode_tile_masks(std::string_view bytes) {
    Trial& trial = decoder();
    trial.plant("tileset_info0", bytes);
    cut_tilesets(trial.game());
    return !trial.game().tiles.tileset_sprites.front().empty();
}

bool try_tile_masks(std::string_view bytes) {
    Trial trial;
    trial.plant("tileset_info0", bytes);
    trial.open_title();
    if (trial.game().tiles.tileset_sprites.front().empty()) return false;

    drive::start_play(trial, {.position = screen_middle}, equip_fully);
    trial.play(30);
    return true;
}

/// The input over and over, so that a few rows stand in for every line of the game.
std::string fill_text_table(std::string_view bytes, std::size_t rows) {
    constexpr std::size_t lines_in_use = 600;
    std::string table;
    for (std::size_t filled = 0; filled < lines_in_use; filled += rows) {
        table.append(bytes).append(bytes.ends_with('\n') ? "" : "\n");
    }
    return table;
}

void speak_lines(Trial& trial, int lines) {
    Game& game = trial.game();
    for (int line = 1; line <= lines; ++line) {
        if (line % 2 == 0) choose_dialog_button(game, controller_button::A);
        hud_text_set_ext(game, line, {}, static_cast<DialogStyle>(line % 3));
        trial.wait(3);
        auto& box = *game.first<obj_hud>();
        box.dialogtemp = box.dialog;
        trial.wait(1);
    }
    hud_text_reset(game);
}

/// Wraps the first lines as the dialogue box, the captions and the slot cards do, in two scripts.
bool decode_text_table(std::string_view bytes) {
    constexpr int most_lines = 6;
    constexpr int card_text_width = 100;
    platform::TextGrid table = platform::parse_text_grid(bytes);
    const std::size_t rows = table.rows();
    if (rows == 0) return false;

    Game& game = decoder().game();
    game.text.csv = std::move(table);
    for (const Language language : {Language::english, Language::japanese}) {
        game.prefs.language = language;
        for (int line = 1; line <= std::min(static_cast<int>(rows), most_lines); ++line) {
            const std::string text = loc_read_line(game, line);
            wrap_text(game, platform::decode_utf8(text), dialog_text_width);
            cutscene_parse_text(game, line);
            game.host.fonts.lines(language_font(game), text, {.wrap_width = card_text_width});
        }
    }
    return !loc_read_line(game, 1).empty();
}

bool try_text_table(std::string_view bytes) {
    constexpr int most_lines = 6;
    const std::size_t rows = platform::parse_csv(bytes).size();
    if (rows == 0) return false;

    Trial trial;
    trial.plant("localization_full.csv", fill_text_table(bytes, rows));
    trial.open_title();
    Game& game = trial.game();
    // Of the languages, Japanese is laid out most differently from English.
    if (bytes.size() % 2 == 0) game.prefs.language = Language::japanese;
    process_define_font_settings(game);
    trial.press(confirm_key);
    game.go_to(r_cutscene);
    trial.wait(10);

    trial.start_in_bare_room();
    trial.leaf_through_pause_menu();
    notify_item_get(game, {}, 1);
    speak_lines(trial, std::min(static_cast<int>(rows), most_lines));
    return !loc_read_line(game, 1).empty();
}

/// The file in one layout, or nothing when the player refuses it.
std::optional<AnimationFile> read_animation_as(std::string_view bytes, TrackLayout tracks) {
    try {
        return read_animation(bytes, tracks, "fuzz");
    } catch (const platform::DataError&) {
        return std::nullopt;
    }
}

/// An animation the player takes must come back the same from the editor's save, in either layout.
bool decode_animation(std::string_view bytes) {
    bool taken = false;
    for (const TrackLayout tracks : {TrackLayout::flat, TrackLayout::events}) {
        const auto file = read_animation_as(bytes, tracks);
        if (!file) continue;
        taken = true;
        const std::string saved = write_animation(*file, true, true);
        require(read_animation_as(saved, tracks) == file, "an animation changes by being saved");
    }
    return taken;
}

/// Under the names of a fight's files, so that the player meets it as its first animation, which
/// makes the parts, and as a later one, and in a stun.
bool try_animation(std::string_view bytes) {
    constexpr std::string_view first = "anim_hotboy_idle";
    constexpr std::string_view later = "anim_hotboy_talk";
    constexpr int frames = 40;
    if (!read_animation_as(bytes, TrackLayout::flat)) return false;

    Trial trial;
    for (const std::string_view name : {first, later}) {
        trial.plant(fmt::format("anim/{}", name), bytes);
    }
    trial.open_title();
    trial.start_in_bare_room();
    auto& owner = static_cast<AnimationOwner&>(trial.spawn("AnimationOwner", screen_middle));
    c_anim_initialize(owner, first);
    require(owner.plays(first), "a file the player takes does not play");
    (void)c_anim_load_anim(owner, later, std::string(first));
    for (int frame = 0; frame < frames; ++frame) {
        owner.frame_speed = 0.25 * (frame % 5);
        animate_custom(owner);
        if (frame == frames / 2) {
            owner.c_anim_stun = later;
            c_anim_stun_owner(owner);
        }
        trial.wait(1);
    }
    return true;
}

/// Room files of the older formats, in the names the converters look for.
constexpr std::string_view ini_room = "rs0000.ini";
constexpr std::string_view rm_room = "0101.rm";

/// As the level editor reads a room record: what it writes back, it must read to the same.
bool decode_room(std::string_view bytes) {
    const Game& game = decoder().game();
    EditorRoom room;
    if (!decode_room_record(game, bytes, room)) return false;
    const std::string saved = encode_room_record(game, room);
    EditorRoom again;
    require(decode_room_record(game, saved, again), "the editor refuses its own room");
    require(encode_room_record(game, again) == saved, "a room changes by being saved again");
    return true;
}

/// The converters carry the rooms into a map file, which the game must then read or never have
/// been given.
bool try_room(std::string_view bytes) {
    Trial trial;
    trial.plant(ini_room, bytes);
    trial.plant(rm_room, bytes);
    trial.open_title();
    Game& game = trial.game();
    convert_ini_to_rm(game);
    convert_rm_formatting(game);
    int gathered = 0;
    while (gathered < max_maps && game.files.exists(map_name(gathered))) ++gathered;
    if (!editor_convert_rm_to_map(game)) return false;

    process_mapmanager_load(game, gathered);
    const std::shared_ptr<MapFile> map = game.first<MAP_MANAGER>()->map_loaded;
    require(map != nullptr, "the converters wrote a map that the game cannot read");
    for (const RoomRecord& room : map->rooms()) map->instances(game, room);
    tool_convert_tileset_format(game);  // Ends the program, as the tool does.
    return true;
}

constexpr auto targets = std::to_array<FuzzTarget>({
    // Few slots survive the checks, and each of those is worth its play.
    {"slot", decode_slot, try_slot, 1},
    {"prefs", decode_preferences, try_preferences, 32},
    {"map", decode_map, try_map, 32},
    {"masks", decode_tile_masks, try_tile_masks, 16},
    {"csv", decode_text_table, try_text_table, 32},
    {"anim", decode_animation, try_animation, 16},
    {"rooms", decode_room, try_room, 16},
});

}  // namespace

std::span<const FuzzTarget> fuzz_targets() {
    return targets;
}
