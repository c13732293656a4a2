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

/// A whole frame of a picture whose rows' shapes are known, as nearly every sprite is drawn: pixel
/// for pixel, upright and untinted, mirrored at most, from a whole pixel with a whole origin.
struct WholeFrame {
    const Image& image;                ///< Not the target.
    std::span<const RowShape> shapes;  ///< Of each row of the image.
    int top = 0;  ///< The frame's first row in the image, all of whose width it spans.
    int height = 0;
    int origin_x = 0;  ///< From the frame's top-left corner.
    int origin_y = 0;
};

/// Draws it as `blit` draws such a frame with such a look, its origin on the top-left corner of
/// the pixel (`x`, `y`), found in whole numbers alone.
void blit_whole(Image& target, const WholeFrame& frame, int x, int y, bool mirrored, bool flipped);

/// Draws a stamp with its origin on the top-left corner of the pixel `at`. Each pixel of the target
/// takes the pixel of the stamp that lies under its centre, so edges fall where a mask's do.
void blit(Image& target, const Stamp& stamp, Vec2 at, const Look& look);

}  // namespace platform
