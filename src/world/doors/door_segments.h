#pragma once

// The steps that the lock-room doors share with the older pair.

#include "world/doors/lock_door.h"

struct obj_player;

namespace door_segments {

enum Timer : int { link_timer, roll_timer, relay_timer };

inline constexpr double link_reach = 10;  ///< From a segment's centre into its neighbour.
inline constexpr int frames_per_step = 6;
inline constexpr int closing_shake = 7;
inline constexpr int sound_priority = 10;
inline constexpr Pitch closing_pitch{0.9, 0.95};
inline constexpr Pitch opening_pitch{0.88, 0.99};

template <class Segment>
Segment* segment_beside(const Segment& door, Vec2 offset) {
    return door.game().template at_point<Segment>(door.position() + offset, &door);
}

/// The player, if it has just stepped into this armed segment.
obj_player* player_entering(const obj_door_auto_U& door, bool cat_counts);
void walk_player_in(obj_player& player);
/// For a segment that has shut: starts the one below. True when it was the last one open.
bool hand_on_closing(obj_door_auto_U& door);

/// Finds the lower neighbour at `reach` and the upper one opposite. With none below it is a master.
void link_along(obj_door1_U& door, Vec2 reach);
/// For a segment set aside from a player who came to it from beyond: shuts the gap once the
/// player has stepped out of it, and links the door's segments again with it among them.
void take_place_once_clear(obj_door1_U& door);
/// Asks the trigger, and answers `flag`.
bool reports(obj_door1_U& door);
/// Since the last call.
bool frame_changed(obj_door1_U& door);
/// False when it is open all the way.
bool lift_one_frame(obj_door1_U& door);
/// Removes a segment that is open and starts the one above. True when play may now go on.
bool hand_on_opening(obj_door1_U& door);

}  // namespace door_segments
