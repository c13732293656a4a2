#pragma once

// The move routines that only this folder names, and what they share.

#include "player/player.h"

void scr_cat_wall(obj_player& player);
void scr_cat_swim(obj_player& player);

/// Starts a dash if one is asked for and ready. True when it did.
bool scr_plr_dash(obj_player& player);
void player_state_dash(obj_player& player);

/// One tick of gravity, within limits. A dash keeps its height.
void apply_gravity(obj_player& player, double fastest_rise, double fastest_fall,
                   double pull = obj_player::grav);
/// Leaves the ground at the jump speed.
void take_off(obj_player& player, Routine air_state);
/// The rest of a tick on the ground: a jump that was only tapped is a low one.
void apply_ground_gravity(obj_player& player);

/// The body of the cat on foot. Its move routine is the caller's.
void become_cat(obj_player& player);
/// What climbing into any vehicle does first.
void start_boarding(obj_player& player);
/// Whether a boarding or leaving animation has come to its last frame.
bool animation_done(const obj_player& player);

/// If the mover overlaps a wall and would be free a whole `reach` away, it moves that way until it
/// is free. True when it is free afterwards.
bool slip_out_of_wall(GameObject& mover, Vec2 reach);
