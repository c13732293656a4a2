#pragma once

#include "core/game.h"

/// Reads "userprefs.json", or creates it at the very first start.
void process_load_userprefs(Game& game);
/// Writes every preference anew.
void process_save_userprefs(Game& game);
/// Takes the system's language, or English when the game does not speak it.
void process_get_os_language(Game& game);

/// Reads "editorprefs.ini". The maps must have been counted.
void process_load_editorprefs(Game& game);
