#pragma once

// A map file is a JSON object of room records. Each is itself JSON text, and holds its instance
// records as JSON text again. Whatever is malformed is logged and left out.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "world/map/room_ids.h"

/// The bits of a room's `doors`, which the pause map marks.
namespace door_bit {
enum : int { right = 1, up = 2, left = 4, down = 8, save_room = 16, exit_room = 32 };

/// Of the passage on a side.
constexpr int of(Side side) {
    return 1 << index_of(side);
}
}  // namespace door_bit

/// One placed instance. The names in it are not checked here.
struct InstanceRecord {
    std::string obj;
    std::string spr;  ///< For a tile, its id.
    Uid id = 0;
    Vec2 position;  ///< From the room's top-left corner.
    double x_scale = 1;
    double y_scale = 1;
    double direction = 0;
    double angle = 0;
    std::vector<std::string> methods;
};

struct ElevatorTarget {
    int map_num = 0;
    RoomId room;
};

/// What is known of a room without decoding its instances.
struct RoomRecord {
    RoomId id;
    std::optional<std::string> quest;
    std::array<bool, all_sides.size()> open{};
    int doors = 0;
    std::optional<ElevatorTarget> elevator_target;

    /// Whether the area scrolls on through a side.
    bool joins(Side side) const { return open[index_of(side)]; }
};

/// One map, decoded as far as it has been needed.
class MapFile {
public:
    /// Nothing when there is no such file, or it is no JSON object. A saved map that cannot be used
    /// gives way to the shipped one, and the player is told.
    static std::optional<MapFile> read(Game& game, int map_num);

    int number() const { return number_; }
    /// The room that the level editor opens first.
    std::optional<RoomId> default_room() const { return default_room_; }

    const std::vector<RoomRecord>& rooms() const { return rooms_; }
    /// Null when the map has no such room.
    const RoomRecord* room(RoomId id) const;
    /// In the order of their numbers. They are decoded the first time and then kept.
    const std::vector<InstanceRecord>& instances(const Game& game, const RoomRecord& room);

    /// Logs something wrong in one of the rooms.
    void complain(const Game& game, RoomId room, std::string_view problem) const;

private:
    /// Takes the bytes when they make a map, and leaves them as they were when they do not.
    static std::optional<MapFile> decode(const Game& game, int map_num, std::string& bytes);

    struct Contents {
        /// Where the room's record stands in the file, quoted: its instances are decoded from it
        /// the first time they are asked for.
        std::size_t start = 0;
        std::size_t size = 0;
        bool decoded = false;
        std::vector<InstanceRecord> instances;
    };

    static constexpr int absent = -1;

    int number_ = 0;
    /// The file as it was read. The rooms' records are read from it where they lie, so that a
    /// map is held once and never copied whole.
    std::string bytes_;
    std::optional<RoomId> default_room_;
    std::vector<RoomRecord> rooms_;
    std::vector<Contents> contents_;  ///< Parallel to `rooms_`.
    RoomTable<int, absent> places_;   ///< In those two.
};
