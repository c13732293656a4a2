#pragma once

// What the player offers to the folders before it.

#include "player/player.h"

// ---- Taking and returning control. With no player these do nothing ----

/// The player obeys its flags, all cleared, instead of the devices.
void player_auto(Game& game);
void player_auto_end(Game& game);
/// Gives control back and lifts any freeze.
void player_play(Game& game);
void player_stop(Game& game);

/// The flags that the keyboard and the gamepad give in this frame.
control_flags read_controls(const Game& game);

/// Copies the abilities and the gun from the progress into the player.
void ability_update(Game& game);
/// The HUD's cat portrait shows a mood for a while.
void catmood_update(Game& game, int mood, int ticks);
void player_updategundir(obj_player& player);
void player_take_damage(obj_player& player, int amount);

// ---- Routines for the player's slots ----

void scr_plr_manual(obj_player& player);
void scr_plr_auto(obj_player& player);
void scr_plr_avoid_doors(obj_player& player);

void scr_plr_ground(obj_player& player);
void scr_plr_jump(obj_player& player);
void scr_plr_djump(obj_player& player);
void scr_cat_ground(obj_player& player);
void scr_cat_jump(obj_player& player);

void scr_plr_canshoot(obj_player& player);
