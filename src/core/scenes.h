#pragma once

#include <string_view>

struct Game;

// The scenes that code asks for by name. What stands in them is in app/scenes.cpp.

inline constexpr std::string_view r_logo_orbelin = "r_logo_orbelin";
inline constexpr std::string_view r_title = "r_title";
inline constexpr std::string_view r_cutscene = "r_cutscene";
inline constexpr std::string_view r_loadout = "r_loadout";
inline constexpr std::string_view r_play = "r_play";
inline constexpr std::string_view r_cutscene_end = "r_cutscene_end";
inline constexpr std::string_view r_ending = "r_ending";
inline constexpr std::string_view r_credits = "r_credits";
inline constexpr std::string_view r_editor = "r_editor";
inline constexpr std::string_view r_editor_testroom = "r_editor_testroom";
inline constexpr std::string_view r_tileset_manager = "r_tileset_manager";
inline constexpr std::string_view r_anim_editor = "r_anim_editor";
inline constexpr std::string_view r_room_dump = "r_room_dump";

/// The real one, or the level editor's test room.
bool in_play_scene(const Game& game);
/// From anywhere, ending any play that is running.
void return_to_title(Game& game);
/// Like `go_to`, but a scene that this build lacks is logged and leads to the title instead.
void go_to_scene_or_title(Game& game, std::string_view scene);
