#pragma once

// What the player offers to the folders before it.

#include "player/blast.h"
#include "player/gun.h"
#include "player/parked_suit.h"
#include "player/player.h"
#include "player/shot.h"
#include "player/submarine.h"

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
void player_take_final_hit(obj_player& player);
void player_reset_control_flags(control_flags& flags);

// ---- Changing body ----

/// The cat on foot, in mid-air and facing left, under manual control.
void player_cat_only(obj_player& player);
/// The suit, standing with its gun ready and turned one way (1 or -1). The position, the control
/// routine and the HUD are the caller's.
void player_put_in_suit(obj_player& player, int facing);
/// For the room builder: a new player that stands in water becomes the submarine, HUD and all.
void player_start_in_sub(obj_player& player);

/// For the room builder, once the area holds this map's `vacant_suit_room`: puts the parked suit
/// there and runs its room start. Does nothing unless there is a player outside the suit.
void place_parked_suit(Game& game);
/// The parked suit vanishes in a puff, and this map forgets it.
void dismiss_parked_suit(Game& game);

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

void collisions(obj_player& player);
