#pragma once

#include <span>

#include "platform/graphics/image.h"
#include "platform/graphics/look.h"
#include "platform/graphics/rows.h"

namespace platform {

/// A piece of an image, ready to be drawn.
struct Stamp {
    const Image& image;
    Rect area;    ///< Inside the image.
    Vec2 origin;  ///< From the area's top-left corner.
    /// Of each row of the image, when known.
    std::span<const RowShape> shapes = {};
};

/// Draws a stamp with its origin on the top-left corner of the pixel `at`. Each pixel of the target
/// takes the pixel of the stamp that lies under its centre, so edges fall where a mask's do.
void blit(Image& target, const Stamp& stamp, Vec2 at, const Look& look);

}  // namespace platform
