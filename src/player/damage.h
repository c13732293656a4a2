#pragma once

#include "player/player.h"

/// Handles the first enemy that the player overlaps: a spin strikes it, anything else is hurt.
void touch_enemies(obj_player& player);
/// The rocket jump.
void ride_blast(obj_player& player);

/// A hit of 1 and a knock-back, which comes even when the hit is refused.
void player_take_hazard_damage(obj_player& player, double push_direction);
/// Bursts and removes an instance, and ends the running quest.
void scr_death(GameObject& victim);
/// Reads the cry and the sparks of a death ahead, so that the frame of the first one opens no file.
void read_ahead_death(Game& game);

/// The spin ends this many ticks after it has bounced off something.
inline constexpr int spin_bounce_ticks = 10;
/// Throws a spinning suit away from a point, unless it is still bouncing.
void bounce_spin_off(obj_player& player, Vec2 obstacle);
