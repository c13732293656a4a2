#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game.h"

/// A side of a room. The number is its direction in degrees.
enum class Side { right = 0, up = 90, left = 180, down = 270 };
inline constexpr std::array all_sides{Side::right, Side::up, Side::left, Side::down};

/// Its place in `all_sides`.
constexpr int index_of(Side side) {
    return static_cast<int>(side) / 90;
}

/// One pixel toward a side.
inline Vec2 toward(Side side) {
    return along(static_cast<int>(side));
}

/// The room next door. Past any edge of the map it is off the grid.
RoomId neighbour(RoomId room, Side side);
/// The room some steps away. It stops at column and row 0, but may leave the grid's far edges.
RoomId get_room_id(Side side, int steps, RoomId from);
/// Where a room's corner lies in the area, whose origin is the entered room's.
Vec2 corner_of(const Game& game, RoomId room);
/// The screens of the area: the entered one, then outward to the left, right, top and bottom.
std::vector<RoomId> scr_get_room_ids(const Game& game);

std::string get_room_name_from_num(int column, int row);
// The digits of a scene that is named after its room, as in "rs0808".
std::string get_room_x(const Game& game);
std::string get_room_y(const Game& game);
