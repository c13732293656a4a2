/*
 * Keeps the player's settings in a JSON file and reads the level editor's from an ini file. Three
 * tables pair a key with a member of Preferences, and take_settings and process_save_userprefs
 * loop over the same tables, so a new row is both read and written. Loading first fills in
 * defaults and the host's language, then lets usable stored values replace them; without a file it
 * writes the defaults out.
 */
#include "core/preferences.h"

#include <algorithm>
#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/data_files.h"
#include "core/stored_numbers.h"
#include "platform/files/ini.h"

namespace {

using platform::Json;

constexpr std::string_view userprefs_file = "userprefs.json";
/// The game writes a few hundred bytes. A file far larger is refused unread.
constexpr std::size_t largest_preferences = std::size_t{64} << 10;

template <class T>
using Setting = std::pair<const char*, T Preferences::*>;

constexpr auto volumes = std::to_array<Setting<double>>({
    {"MusicVol", &Preferences::MUSIC_MASTER_GAIN},
    {"SoundVol", &Preferences::SOUND_MASTER_GAIN},
    {"MasterVol", &Preferences::AUDIO_MASTER_GAIN},
});

constexpr auto switches = std::to_array<Setting<bool>>({
    {"Fullscreen", &Preferences::fullscreen},
    {"rumble", &Preferences::rumble},
});

constexpr auto key_bindings = std::to_array<Setting<Key>>({
    {"up_key", &Preferences::keybinding_up_key},
    {"down_key", &Preferences::keybinding_down_key},
    {"left_key", &Preferences::keybinding_left_key},
    {"right_key", &Preferences::keybinding_right_key},
    {"jump_key", &Preferences::keybinding_jump_key},
    {"shoot_key", &Preferences::keybinding_shoot_key},
    {"rocket_key", &Preferences::keybinding_rocket_key},
    {"dash_key", &Preferences::keybinding_dash_key},
    {"eject_key", &Preferences::keybinding_eject_key},
});

/// In the order of `Language`. The last language is only ever chosen by hand.
constexpr auto language_codes =
    std::to_array<std::string_view>({"en", "fr", "de", "es", "pt", "ru", "ja", "ko", "zh"});

/// A setting that is missing, of the wrong type or out of range keeps the value it has.
void take_settings(const Json& file, Preferences& prefs) {
    const auto stored = [&](const char* key) { return platform::number_in(file, key); };

    for (const auto& [key, volume] : volumes) {
        prefs.*volume = real_within(stored(key), 0, 1).value_or(prefs.*volume);
    }
    for (const auto& [key, on] : switches) {
        // A switch is stored as 0 or 1. Another number is ignored and does not count as on.
        if (const auto value = whole_within(stored(key), 0, 1)) prefs.*on = *value == 1;
    }
    // Languages count from 1, so 0 is refused.
    if (const auto language = whole_within(stored("Language"), 1, language_count)) {
        prefs.language = static_cast<Language>(*language);
    }
    // `up_key` stands for the whole set: without it the bindings keep their defaults, even if
    // other keys are there.
    if (!file.contains("up_key")) return;
    for (const auto& [key, bound] : key_bindings) {
        // Key 0 is outside the range and cannot be bound from the file.
        prefs.*bound = whole_within(stored(key), 1, keys::count - 1).value_or(prefs.*bound);
    }
}

}  // namespace

void process_load_userprefs(Game& game) {
    // This resets the whole struct, so the language has to be looked up after it. Fullscreen
    // starts from the display as it is now.
    game.prefs = {.fullscreen = game.display.fullscreen};
    process_get_os_language(game);
    if (game.files.exists(userprefs_file)) {
        take_settings(data_manager_load_json(game, userprefs_file, largest_preferences),
                      game.prefs);
    } else {
        process_save_userprefs(game);
    }
}

void process_save_userprefs(Game& game) {
    const Preferences& prefs = game.prefs;
    Json file;
    for (const auto& [key, volume] : volumes) file[key] = prefs.*volume;
    for (const auto& [key, on] : switches) file[key] = prefs.*on ? 1 : 0;
    for (const auto& [key, bound] : key_bindings) file[key] = prefs.*bound;
    file["Language"] = static_cast<int>(prefs.language);
    save_file(game, userprefs_file, file.dump());
}

void process_get_os_language(Game& game) {
    const auto* const code = std::ranges::find(language_codes, game.host.options.language);
    // The position in the table plus one is the Language: "fr" at index 1 gives 2. A code not in
    // the table gives English.
    game.prefs.language = code == language_codes.end()
                              ? Language::english
                              : static_cast<Language>(code - language_codes.begin() + 1);
}

void process_load_editorprefs(Game& game) {
    const platform::Ini file(game.files.read("editorprefs.ini", largest_preferences).bytes);
    const auto text = [&](const char* key) { return file.text("editor", key).value_or(""); };
    const auto number = [&](const char* key) { return file.number("editor", key); };

    const EditorPreferences defaults;
    // Each value falls back on its own, so one bad entry does not cost the others. The map and
    // abilities fall back to 0, and a missing `editor_start_cat` reads as false.
    game.editor_prefs = {
        .editor_map = parse_map_name(text("editor_map"), game.run.map_count).value_or(0),
        .editor_room = RoomId::parse(text("editor_room")).value_or(defaults.editor_room),
        .editor_spawn_x = as_position(number("editor_spawn_x")).value_or(defaults.editor_spawn_x),
        .editor_spawn_y = as_position(number("editor_spawn_y")).value_or(defaults.editor_spawn_y),
        .editor_abilities =
            whole_within<int>(number("editor_abilities"), 0, ability::all).value_or(0),
        .editor_start_cat = number("editor_start_cat") == 1,
    };
}
