#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int world_width = 32;  ///< Rooms across a map.
inline constexpr int world_height = 32;
inline constexpr int max_maps = 10;  ///< A map's number is one digit.

/// The numbers of the shipped maps.
namespace maps {
enum : int { hollow, cisterns, sorting_hall, kilns, flues, nursery, lab };
}

/// One screen of a map. In files it is two digits of column, then two of row: "0808".
struct RoomId {
    int column = 0;
    int row = 0;

    /// Nothing unless the text is 00 to 31, twice.
    static std::optional<RoomId> parse(std::string_view text);
    std::string text() const;

    /// Stepping off the right or bottom edge gives an id that is not on the grid.
    constexpr bool on_grid() const {
        return column >= 0 && column < world_width && row >= 0 && row < world_height;
    }
    constexpr bool operator==(const RoomId&) const = default;
};

/// "map3" from 3.
std::string map_name(int map_num);
/// 3 from "map3". Nothing unless the text is "map" and one digit below `map_count`.
std::optional<int> parse_map_name(std::string_view text, int map_count);

/// A value for every room of a map. Off the grid it reads as `Blank` and takes no writes.
template <class Value, Value Blank>
class RoomTable {
public:
    RoomTable() { cells_.fill(Blank); }

    Value operator[](RoomId room) const { return room.on_grid() ? cells_[index(room)] : Blank; }
    void set(RoomId room, Value value) {
        if (room.on_grid()) cells_[index(room)] = value;
    }
    bool operator==(const RoomTable&) const = default;

private:
    static std::size_t index(RoomId room) {
        return static_cast<std::size_t>(room.column) * world_height + room.row;
    }

    std::array<Value, std::size_t{world_width} * world_height> cells_;
};
