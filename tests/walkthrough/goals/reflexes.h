#pragma once

// What the goals are made of.

#include "enemies/enemy.h"
#include "walkthrough/goals/goals.h"

namespace walkthrough {

/// The side to hold so as to come to rest `distance` pixels to the right.
int steer(const obj_player& player, double distance);
/// The keys that walk there, with a hop onto anything up to a cell high.
Keys stride(const Pilot& pilot, double distance);
/// From the player's feet to a place.
Vec2 way_to(const Pilot& pilot, Place place);
bool stands_at(const Pilot& pilot, Place place);

inline constexpr int long_fight = 180 * full_speed;

/// Whether a rocket can be fired without overheating the launcher.
bool rocket_is_cool(const Game& game);
/// Null when nothing is left that shots can kill.
const obj_enemy* nearest_foe(const Pilot& pilot);
/// The keys that shoot at an enemy, if it is in line and in range.
std::optional<Keys> aim_at(const Pilot& pilot, const obj_enemy& enemy);
/// Spends a frame on shooting if the suit stands with a foe in its sights. False if not.
bool defend(Pilot& pilot);

}  // namespace walkthrough
