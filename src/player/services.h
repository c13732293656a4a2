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
/// Back from a death, it blinks and cannot be hurt for a moment: an enemy that stands where the
/// game was saved would otherwise kill it again before it could move, and again after every
/// respawn.
void player_spare_after_respawn(Game& game);
void player_reset_control_flags(control_flags& flags);

// ---- What a level object does with the player ----

/// A ride begins, or goes on past a screen change: the rider is under automatic control, standing
/// in its ground routine, and any dash is cut short, since only the dash's own routine counts it.
void player_seat_rider(obj_player& rider);
/// A dash over a belt lasts at most that many ticks more.
void player_cut_dash(obj_player& player, int most_ticks_left);
/// Whether the player is under automatic control, as a ride or a scene holds it.
bool player_is_held(const obj_player& player);
/// A station lets go: the suit walks and shoots, the cat only walks, and control comes back.
void player_hand_back_control(obj_player& player, bool as_suit);
/// Lock doors walk the player in toward the middle. A dash outward, out of the player's hands,
/// would pass the screen's edge, so it is cut short.
void player_walk_clear_of_doors(obj_player& player);
/// The whole player stands still while the screen slides.
void player_freeze_for_slide(obj_player& player);
bool player_is_spinning(const obj_player& player);
/// A fan's updraught ends a spin that has begun to fall.
void player_end_falling_spin(obj_player& player);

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
