#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base.h"
#include "core/progress.h"
#include "platform/files/csv.h"

struct par_hitpoints;
struct AnimationReadings;
struct LiquidCells;
struct WallExtents;

enum class Language {
    english = 1,
    french,
    german,
    spanish,
    portuguese,
    russian,
    japanese,
    korean,
    chinese,
    traditional_chinese,
};
inline constexpr int language_count = 10;

/// What "userprefs.json" holds, with its defaults.
struct Preferences {
    double MUSIC_MASTER_GAIN = 1;
    double SOUND_MASTER_GAIN = 1;
    double AUDIO_MASTER_GAIN = 1;
    bool fullscreen = false;
    Language language = Language::english;
    bool rumble = true;

    Key keybinding_up_key = keys::up;
    Key keybinding_down_key = keys::down;
    Key keybinding_left_key = keys::left;
    Key keybinding_right_key = keys::right;
    Key keybinding_jump_key = 'Z';
    Key keybinding_shoot_key = 'X';
    Key keybinding_rocket_key = 'C';
    Key keybinding_dash_key = keys::space;
    Key keybinding_eject_key = keys::shift;

    bool operator==(const Preferences&) const = default;
};

/// Where and how the level editor's test play starts ("editorprefs.ini").
struct EditorPreferences {
    int editor_map = 0;
    RoomId editor_room = default_start_room;
    double editor_spawn_x = 144;
    double editor_spawn_y = 72;
    int editor_abilities = 0;
    bool editor_start_cat = false;
};

/// The text table, and the nudges that make each language's font sit right.
struct Localization {
    platform::TextGrid csv;
    platform::CsvTable english_strings;
    int text_x_offset = 0;
    int text_offset = 0;
    int ui_text_offset = 0;
    int hud_text_offset = 0;
    int text_v_spacing = 0;
};

/// The tiles, as they were cut from the tilesets at start-up. A tile's id reads "tileset2_37".
struct TileTables {
    struct Tile {
        SpriteId sprite;
        SpriteId mask;
    };

    std::vector<std::vector<std::string>> tileset_sprites;  ///< Each tileset's ids, in cell order.
    std::map<std::string, Tile, std::less<>> tile_conversion_table;
};

/// Which labels the button prompts show.
enum class ControllerType { gamepad = 0, swapped_letters = 1, symbols = 2, keyboard = 4 };

/// A jump, B rocket, X shoot, Y eject, R dash.
enum class controller_button { A, B, X, Y, R };

/// How the HUD and the menus show one button.
struct ButtonPrompt {
    int frame = 0;  ///< A pair of frames of the button sprite: up, then held.
    std::string name;
};

/// The handshake between a save or load request and its completion.
struct SaveCycle {
    std::string save_cur = "save0.ini";
    std::optional<platform::RequestId> saveid;
    std::optional<platform::RequestId> loadid;
    bool isSaving = false;
    bool isLoading = false;
    bool loading_older_format = false;
    bool respawn_mode = false;  ///< From the first death until play ends: a load rebuilds the room.
    bool center_player_position = false;  ///< The next save stores the middle of the screen.
    RoomId room_start = default_start_room;
    /// Files whose last write failed. The player has been told of each.
    std::vector<std::string> failing_files;

    /// A new game must wait until this is over.
    bool busy() const { return isSaving || isLoading; }
};

/// What the in-game screens from before the pause menu and the margin HUD keep. Only they read it.
struct OlderScreens {
    /// Room states by column, then row. Every game begun or loaded makes it one cell holding 0.
    std::vector<std::vector<RoomState>> room_state;
    /// What the screen freezer has taken out of play.
    std::vector<Ref<Instance>> pause_list;
    /// The one parked suit of those days, which the older driver forgets as it starts.
    Ref<Instance> vacant_suit;
    std::string vacant_suit_room;
    /// The abilities of those days, 1 to 4; nothing grants them any more.
    std::array<bool, 5> ability{};
};

/// What lasts for this run of the program and is never stored.
struct RunState {
    static constexpr int submarine_hp = 5;

    int map_count = 0;
    bool editor = false;
    bool dump_tool = false;
    /// Where the end of a play leads: the title, or the tools' start screen.
    std::string_view home_scene = "r_title";

    int cur_hp = starting_hp;
    int sub_hp = submarine_hp;
    int sub_hp_max = submarine_hp;
    double rocket_heat = 0;  ///< Overheated at 1.
    bool rocket_is_ready = true;
    int rocket_cooldown_wait = 0;
    int catmood = 0;  ///< The frame of the cat's portrait in the HUD.

    int shake = 0;  ///< Frames of screen shake left.
    bool hot_room = false;
    Voice crumblesound;  ///< Of the rock that broke last.
    bool allow_cat_doors = false;
    int elevator_maptarget = 0;
    RoomId elevator_roomtarget = default_start_room;
    RoomId elevator_fight_room;  ///< Where the pause map shows the ride down the endless shaft.
    std::optional<int> palette_to_unlock;
    bool finalboss_dialogskip = false;
    bool boss_hud_active = false;
    Ref<par_hitpoints> boss_hud_target;

    /// The layer over the play view that the dialogue box, banners and the pause menu draw into.
    Image hudsurf{{screen_width, screen_height}};

    ControllerType controller_type = ControllerType::keyboard;
    std::array<ButtonPrompt, 5> button_prompts;

    /// Each sound's own gain, as recorded at start-up.
    std::vector<std::pair<SoundId, double>> audio_default_volumes;
    // Levels by situation, reset whenever a game starts or loads.
    double ambvol = 0;
    Voice ambience;  ///< Only the older lock-room doors play it.
    double savesongvol = 0;
    double enemylockvol = 0;
    double itemroomvol = 0;
    double bossmusicvol = 0;

    /// The animation player's: what it last read of each animation file.
    std::shared_ptr<AnimationReadings> animation_readings;
    /// The liquid's pieces by cell, as `in_liquid` last filed them.
    std::shared_ptr<LiquidCells> liquid_cells;
    /// The walls as `wall_extents` last measured them.
    std::shared_ptr<WallExtents> wall_extents;

    OlderScreens older;

    ButtonPrompt& prompt(controller_button button) {
        return button_prompts[static_cast<std::size_t>(button)];
    }
};
