/*
 * Converts room ids and map numbers to their text form and back, refusing text that does not fit
 * the grid or the map count.
 */
#include "core/room_id.h"

#include <algorithm>

#include <fmt/core.h>

namespace {

constexpr std::string_view map_prefix = "map";

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Reads just the first two characters, which the caller must have checked to be digits.
int two_digits(std::string_view text) {
    return (text[0] - '0') * 10 + (text[1] - '0');
}

}  // namespace

std::optional<RoomId> RoomId::parse(std::string_view text) {
    if (text.size() != 4 || !std::ranges::all_of(text, is_digit)) return std::nullopt;
    const RoomId room{two_digits(text), two_digits(text.substr(2))};
    // Four digits can still miss the grid: "0832" has row 32.
    return room.on_grid() ? std::optional(room) : std::nullopt;
}

std::string RoomId::text() const {
    return fmt::format("{:02}{:02}", column, row);
}

std::string map_name(int map_num) {
    return fmt::format("{}{}", map_prefix, map_num);
}

std::optional<int> parse_map_name(std::string_view text, int map_count) {
    // The exact length refuses "map12" and ensures a last character to read.
    if (text.size() != map_prefix.size() + 1 || !text.starts_with(map_prefix)) return std::nullopt;
    if (!is_digit(text.back())) return std::nullopt;
    const int number = text.back() - '0';
    return number < map_count ? std::optional(number) : std::nullopt;
}
