#pragma once

#include <cmath>
#include <optional>

#include "core/base.h"
#include "core/room_id.h"

// Checks for a number that came from a file. Each gives nothing unless the number passes.

inline std::optional<double> real_within(std::optional<double> number, double low, double high) {
    return number && *number >= low && *number <= high ? number : std::nullopt;
}

template <class Whole>
std::optional<Whole> whole_within(std::optional<double> number, Whole low, Whole high) {
    const auto real = real_within(number, static_cast<double>(low), static_cast<double>(high));
    if (!real || *real != std::floor(*real)) return std::nullopt;
    return static_cast<Whole>(*real);
}

/// Well beyond the edge of the largest area, either way.
inline constexpr double farthest_position = 2.0 * world_width * screen_width;

inline std::optional<double> as_position(std::optional<double> number) {
    return real_within(number, -farthest_position, farthest_position);
}
