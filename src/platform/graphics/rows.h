#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/graphics/image.h"
#include "platform/pixel_grid.h"

// The inner loops of all drawing. They take whole rows and keep clear of branches, so that the
// compiler turns them into vector code. Source and target never overlap, unless a function says so.

namespace platform {

using Row = std::span<Color>;

/// The whole numbers next below and next above a place that fits an int, found without the call
/// that the standard rounding costs on every edge of every drawing.
inline int floor_of(double place) {
    const int toward_zero = static_cast<int>(place);
    return toward_zero - static_cast<int>(toward_zero > place);
}
inline int ceiling_of(double place) {
    const int toward_zero = static_cast<int>(place);
    return toward_zero + static_cast<int>(toward_zero < place);
}

/// The pixels among the first `limit` whose centres lie from one edge up to the other. This is
/// where reals become ints, so it takes any value: an edge that is not a number gives no pixels.
inline Span span_between(double low_edge, double high_edge, int limit) {
    if (!(low_edge < high_edge)) return {};
    const auto first_from = [limit](double edge) {
        return edge <= 0 ? 0 : edge >= limit ? limit : ceiling_of(edge - pixel_center);
    };
    return {first_from(low_edge), first_from(high_edge)};
}

inline Row row_in(Image& image, int y, Span columns) {
    return {image.row(y) + columns.begin, static_cast<std::size_t>(columns.length())};
}

/// Where one row of a picture shows, found once for a picture that is drawn often, so that its
/// clear rows, and the clear pixels beside what shows, are never visited.
struct RowShape {
    int begin = 0;  ///< The first pixel that is not wholly clear.
    int end = 0;    ///< Past the last such pixel; `begin` on a clear row.
    /// From `soft_begin` up to `soft_end` lies every pixel that is neither wholly clear nor wholly
    /// opaque, and only those need blending. Empty when there is none.
    int soft_begin = 0;
    int soft_end = 0;
    bool solid = false;  ///< Every pixel from `begin` to `end` is wholly opaque.

    bool empty() const { return end <= begin; }
    /// What lies from `offset` up to `offset + length`, counted from `offset`.
    RowShape part(int offset, int length) const {
        const auto clipped = [&](int at) { return std::clamp(at - offset, 0, length); };
        return {clipped(begin), clipped(end), clipped(soft_begin),
                std::max(clipped(soft_end), clipped(soft_begin)), solid};
    }
};
/// Of each row of the picture.
std::vector<RowShape> row_shapes(const Image& picture);

/// Rows of such a picture, laid over rows of a target as `blend_rows` lays them, the pixels of
/// each only where its shape says that they show. `shapes` are those of the rows from `from` on,
/// counted from the left edge of the picture, whose pixel `offset` is the first at `from`.
struct ShapedRows {
    const Color* from;
    std::ptrdiff_t from_stride;
    const RowShape* shapes;
    std::ptrdiff_t shape_stride;
    int offset;
    /// Every pixel of the picture's rows lands, so that no shape needs cutting.
    bool whole = false;
};
void blend_shaped_rows(Row to, std::ptrdiff_t to_stride, const ShapedRows& rows, int count);
/// The same, each row mirrored: the pixel at `offset` lands on the last pixel of `to`.
void blend_shaped_rows_mirrored(Row to, std::ptrdiff_t to_stride, const ShapedRows& rows,
                                int count);

/// The colour with its alpha multiplied by a factor, which is kept from 0 to 1.
Color faded(Color color, double alpha);
/// A colour between two others: `weight` goes from 0, all `from`, to 255, all `to`.
Color mix(Color from, Color to, int weight);

void fill_row(Row to, Color color);
/// Whether every pixel of the row is wholly opaque.
bool all_opaque(const Color* row, std::size_t count);
/// Lays one colour over the row.
void paint_row(Row to, Color color);
/// Lays pixels over the row.
void blend_row(Row to, const Color* from);
/// The same for that row and those that follow it, each a stride of pixels after the one before.
void blend_rows(Row to, std::ptrdiff_t to_stride, const Color* from, std::ptrdiff_t from_stride,
                int rows);
/// The same from right to left: `last` lands on the first pixel.
void blend_row_mirrored(Row to, const Color* last);
/// Multiplies every channel, alpha too.
void tint_row(Row row, Color tint);

/// A colour for each level of grey.
using Palette = std::array<Color, 256>;
/// Lays greys over the row, each in its colour.
void blend_row(Row to, const Color* from, const Palette& palette);
/// The colour of each grey, whatever its alpha.
void recolor_row(Row to, const Color* from, const Palette& palette);
/// What `recolor_changes` found.
struct Changes {
    bool any = false;
    bool opaque = true;  ///< Every pixel of the stretches that changed.
    /// Of the row, from the first stretch that changed to past the last. Left empty where every
    /// pixel is drawn, as when the row has moved.
    Span drawn;

    /// One more stretch, further along the row.
    void take(std::size_t begin, std::size_t end) {
        drawn = {any ? drawn.begin : static_cast<int>(begin), static_cast<int>(end)};
        any = true;
    }
};
/// The same for only the stretches of `from` that differ from `seen`, which then takes them. Told
/// to stop at a change that is not all opaque, it leaves that and the rest of the row as they were.
Changes recolor_changes(Row to, Row seen, const Color* from, const Palette& palette,
                        bool stop_where_clear = false);
/// Where the pixels of a row were the frame before, when they have moved since: what was seen
/// there, and its colours.
struct MovedRow {
    const Color* seen;
    const Color* colors;
};
/// The same for a row that moved: each pixel of `from` is compared with what was seen where it
/// was, and keeps the colour it had there unless it changed. All of `to` and `seen` is written.
/// Where it was may be the same row as where it is, a little to one side, as the pixels of
/// `to` and `seen` both moved alike. Told to stop, it moves the colours of the rest of the row
/// as they were.
Changes recolor_moved_changes(Row to, Row seen, MovedRow was, const Color* from,
                              const Palette& palette, bool stop_where_clear);

}  // namespace platform
