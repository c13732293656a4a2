#pragma once

#include <algorithm>
#include <cstddef>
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

/// Pixel for pixel, mirrored at most, each row only where it shows. `first_column` and
/// `first_row` are the pixels of the area that land on the first of those covered. Kept in line
/// with its callers, through which every plain sprite passes.
[[gnu::always_inline]] inline void blit_shaped(Image& target, const Image& image,
                                               std::span<const RowShape> shapes, Rect area,
                                               Span across, int first_column, Span down,
                                               int first_row, bool mirrored, bool flipped) {
    const int width = across.length();
    const int row_step = flipped ? -1 : 1;
    const int source_row = area.y + first_row;
    // The leftmost pixel of the source that lands on the target.
    const int leftmost = area.x + (mirrored ? first_column - width + 1 : first_column);
    const ShapedRows rows{.from = image.row(source_row) + leftmost,
                          .from_stride = std::ptrdiff_t{row_step} * image.width(),
                          .shapes = &shapes[static_cast<std::size_t>(source_row)],
                          .shape_stride = row_step,
                          .offset = leftmost,
                          .whole = leftmost == 0 && width == image.width()};
    const Row to = row_in(target, down.begin, across);
    if (mirrored) {
        blend_shaped_rows_mirrored(to, target.width(), rows, down.length());
    } else {
        blend_shaped_rows(to, target.width(), rows, down.length());
    }
}

/// One axis of a stamp drawn pixel for pixel from a whole pixel and a whole origin: the pixels
/// that `Axis` finds for it, and the stamp's pixel under the first, found in whole numbers.
struct WholeAxis {
    [[gnu::always_inline]] WholeAxis(int at, int origin, bool mirrored, int length, int limit) {
        // The pixel on which the stamp's first pixel lands, or its last when it is mirrored.
        const int low = mirrored ? at + origin - length : at - origin;
        covered = {std::clamp(low, 0, limit), std::clamp(low + length, 0, limit)};
        first = mirrored ? at + origin - covered.begin - 1 : covered.begin - low;
    }

    Span covered;
    int first;  ///< Of the stamp's area.
};

/// Pixel for pixel, mirrored at most, from a whole pixel with a whole origin.
[[gnu::always_inline]] inline void blit_whole(Image& target, const Image& image,
                                              std::span<const RowShape> shapes, Rect area, int x,
                                              int y, int origin_x, int origin_y, bool mirrored,
                                              bool flipped) {
    const WholeAxis across(x, origin_x, mirrored, area.width, target.width());
    const WholeAxis down(y, origin_y, flipped, area.height, target.height());
    if (across.covered.empty() || down.covered.empty()) return;
    blit_shaped(target, image, shapes, area, across.covered, across.first, down.covered, down.first,
                mirrored, flipped);
}

/// Draws it as `blit` draws such a frame with such a look, its origin on the top-left corner of
/// the pixel (`x`, `y`), found in whole numbers alone. In line, as nearly every sprite drawn
/// passes through it, and its setting up would otherwise cost a call and its arguments' copies.
[[gnu::always_inline]] inline void blit_whole(Image& target, const WholeFrame& frame, int x, int y,
                                              bool mirrored, bool flipped) {
    blit_whole(target, frame.image, frame.shapes, {0, frame.top, frame.image.width(), frame.height},
               x, y, frame.origin_x, frame.origin_y, mirrored, flipped);
}

/// Draws a stamp with its origin on the top-left corner of the pixel `at`. Each pixel of the target
/// takes the pixel of the stamp that lies under its centre, so edges fall where a mask's do.
void blit(Image& target, const Stamp& stamp, Vec2 at, const Look& look);

}  // namespace platform
