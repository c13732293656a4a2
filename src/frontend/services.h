#pragma once

// What the front end offers to the folders before it.

#include <string>

#include "core/game.h"

// ---- The pause menu ----

void open_pause_menu(Game& game);
void close_pause_menu(Game& game);
bool pause_menu_is_open(const Game& game);
/// The older pause, which takes the world out of play while its menu runs.
bool screen_is_frozen(const Game& game);
/// The HUD from before the margin HUD, which takes the margins while it is in play.
bool older_hud_is_shown(const Game& game);

// ---- The title ----

/// Its pictures are let go through play: this starts reading them again, off the frame, shortly
/// before it returns.
void read_title_ahead(Game& game);

// ---- Keys ----

void keybinding_set_to_defaults(Game& game);
/// A key's name, as the player sees it.
std::string string_keycheck(Key key);

// A key's cap and label in a line of dialogue, and in the HUD.
int keybinding_find_key_icon(Key key);
std::string keybinding_find_key_name(Key key);
int keybinding_find_key_icon_hud(Key key);
std::string keybinding_find_key_name_hud(Key key);
