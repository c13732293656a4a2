/*
 * Writes progress values as slot text and checks stored numbers before they become typed values.
 */
#include "core/saving/save_fields.h"

#include "core/numeric.h"

namespace {

// Both ends are included. A number in between is cast unchecked, so the enum must have no gaps.
template <class Enum>
std::optional<Enum> enum_within(std::optional<double> number, Enum first, Enum last) {
    const auto value = whole_within(number, static_cast<int>(first), static_cast<int>(last));
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace

std::string discovery_key(int map_num) {
    return fmt::format("map_discovery{}", map_num);
}

std::string position_text(double position) {
    // Clamping first also bounds what std::lround gets. 32 gives "32" and 32.5 gives "32.50".
    position = clamp(position, -farthest_position, farthest_position);
    if (same(position, std::round(position))) return std::to_string(std::lround(position));
    return fmt::format("{:.2f}", position);
}

std::string percentage_text(int part, int whole) {
    return fmt::format("{:.1f}", 100.0 * part / whole);
}

std::optional<RoomState> as_room_state(std::optional<double> number) {
    return enum_within(number, RoomState::untouched, RoomState::doors_opened);
}

std::optional<Discovery> as_discovery(std::optional<double> number) {
    return enum_within(number, Discovery::unseen, Discovery::visited);
}

std::optional<Uid> as_uid(std::optional<double> number) {
    // Up to 2^53 a double holds whole numbers exactly; beyond it two uids could read as one.
    constexpr Uid largest_exact_real = Uid{1} << 53;
    return whole_within(number, -largest_exact_real, largest_exact_real);
}
