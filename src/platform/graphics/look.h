#pragma once

#include "platform/graphics/image.h"

namespace platform {

/// How a picture is drawn. Scale and rotation are about its origin; the tint multiplies.
struct Look {
    double x_scale = 1;
    double y_scale = 1;
    double rotation = 0;
    Color tint = colors::white;
    double alpha = 1;

    bool operator==(const Look&) const = default;
};

}  // namespace platform
