/*
 * Does the arithmetic of the room grid: steps from room to room, places within the area around the
 * entered room, and the digits in scene names. Positions are relative to the progress's current
 * room, which is the area's origin.
 */
#include "world/map/room_ids.h"

#include <algorithm>

#include "core/camera.h"

namespace {

RoomId stepped(RoomId from, Side side, int steps) {
    const Vec2 step = toward(side);
    return {from.column + steps * sign(step.x), from.row + steps * sign(step.y)};
}

// A length of zero or less gives no screens to add, since the loop in scr_get_room_ids starts at
// 1.
int screens_in(double length, int screen_length) {
    return platform::to_pixel(length / screen_length);
}

// The start is held to the name's length because substr throws beyond it. "rs0512" gives "05" from
// 2 and "12" from 4; a name too short gives fewer digits or none.
std::string scene_digits(const Game& game, std::size_t first) {
    const std::string& name = game.scene().name;
    return name.substr(std::min(first, name.size()), 2);
}

}  // namespace

RoomId neighbour(RoomId room, Side side) {
    return stepped(room, side, 1);
}

// Three steps left from column 1 reach -2 and are held at 0, where neighbour would leave the grid.
RoomId get_room_id(Side side, int steps, RoomId from) {
    const RoomId room = stepped(from, side, steps);
    return {std::max(room.column, 0), std::max(room.row, 0)};
}

// Two columns to the right of the entered room gives twice screen_width; rooms to the left or
// above come out negative.
Vec2 corner_of(const Game& game, RoomId room) {
    const RoomId entered = game.progress.current_room;
    return Vec2((room.column - entered.column) * screen_width,
                (room.row - entered.row) * screen_height);
}

// Goes out in straight lines only, so no diagonal rooms are listed. Near column or row 0 the
// clamping in get_room_id can list a room more than once. Without a camera there is just the
// entered room.
std::vector<RoomId> scr_get_room_ids(const Game& game) {
    const RoomId entered = game.progress.current_room;
    std::vector<RoomId> rooms{entered};
    const auto* camera = game.first<obj_camera>();
    if (!camera) return rooms;

    const auto add = [&](Side side, int screens) {
        for (int steps = 1; steps <= screens; ++steps) {
            rooms.push_back(get_room_id(side, steps, entered));
        }
    };
    add(Side::left, screens_in(obj_camera::home - camera->xmin, screen_width));
    add(Side::right, screens_in(camera->xmax - obj_camera::home, screen_width));
    add(Side::up, screens_in(obj_camera::home - camera->ymin, screen_height));
    add(Side::down, screens_in(camera->ymax - obj_camera::home, screen_height));
    return rooms;
}

std::string get_room_name_from_num(int column, int row) {
    return RoomId{column, row}.text();
}

std::string get_room_x(const Game& game) {
    return scene_digits(game, 2);
}

std::string get_room_y(const Game& game) {
    return scene_digits(game, 4);
}
