#pragma once

// What the world offers to the folders before it.

#include <optional>

#include "core/actor.h"
#include "world/area/switch_strip.h"
#include "world/doors/blast_door.h"
#include "world/doors/lock_door.h"
#include "world/liquid.h"
#include "world/movement.h"
#include "world/stations/save_station.h"
#include "world/wall.h"

// ---- Maps ----

/// The number of the map that is loaded.
int current_map(const Game& game);
/// Loads a map, or the current one afresh.
void process_mapmanager_load(Game& game, std::optional<int> map_num = {});
bool map_is_loaded(const Game& game);
/// In the map that is loaded.
bool room_exists(const Game& game, RoomId room);
/// A map's room states for a new game: an event is pending in every room that names a quest.
RoomStates new_game_room_states(Game& game, int map_num);

// ---- The scrolling area ----

/// Discards the area and builds the one round a room, by default the current room.
void scr_room_goto(Game& game, std::optional<RoomId> room = {});
/// Whether one screen is sliding into another.
bool screen_is_changing(const Game& game);
/// Empties the area and reloads the slot.
void scr_respawn(Game& game);

/// Of the entered screen.
RoomState get_room_state(const Game& game);
RoomState return_room_state(const Game& game);
/// For every screen of the area.
void set_room_state(Game& game, RoomState state);
/// Quietly removes every enemy that a lock room would count.
void scr_clear_enemies(Game& game);

// ---- What stands in the area ----

/// Whether there is an item altar. A game saved by its item may have been saved as the cat.
bool is_item_room(const Game& game);
/// The cat cannot get out on an elevator, nor anywhere in an area that has the big one.
bool elevator_keeps_in_suit(const GameObject& player);
