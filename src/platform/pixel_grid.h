#pragma once

#include <cmath>

#include "platform/geometry.h"

// Drawing and collision lay shapes on pixels by the same rules, so what is seen is what is hit.

namespace platform {

/// A shade past the middle, so that an edge through a pixel's very centre falls the same way
/// whatever the mirroring and the rounding errors.
inline constexpr double pixel_center = 0.5 + 1e-6;

/// Like `to_pixel`, but safe for any value.
inline Vec2 rounded(Vec2 point) {
    return {std::floor(point.x + 0.5), std::floor(point.y + 0.5)};
}

}  // namespace platform
