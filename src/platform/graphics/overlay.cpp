/*
 * Finds once, row by row, the runs of pixels in a picture whose alpha is not zero, and afterwards
 * draws only those. `draw` clips each run to the target, or hands over to `draw_within` when the
 * whole picture fits. Opaque runs are copied and the others blended. The runs hold places in the
 * picture, so the two must stay in step.
 */
#include "platform/graphics/overlay.h"

#include <algorithm>
#include <utility>

#include "platform/graphics/rows.h"

namespace platform {
Overlay::Overlay(Image picture) : picture_(std::move(picture)) {
    const auto shows = [](Color pixel) { return pixel.alpha != 0; };
    for (int y = 0; y < picture_.height(); ++y) {
        // The const `row` is picked on purpose: the other one would clear the picture's blank
        // flag.
        const Color* const row = std::as_const(picture_).row(y);
        const Color* const end = row + picture_.width();
        // Alphas 0, 255, 128, 0, 255 give two stretches: x 1, length 2, not opaque, and x 4,
        // length 1, opaque.
        for (const Color* start = std::find_if(row, end, shows); start != end;) {
            const Color* const stop = std::find_if_not(start, end, shows);
            const int length = static_cast<int>(stop - start);
            stretches_.push_back({y, static_cast<int>(start - row), length,
                                  all_opaque(start, static_cast<std::size_t>(length))});
            start = std::find_if(stop, end, shows);
        }
    }
}

void Overlay::draw(Image& target, Vec2 at) const {
    const Span rows = span_between(at.y, at.y + picture_.height(), target.height());
    const Span columns = span_between(at.x, at.x + picture_.width(), target.width());
    // Leaving before `target.row` is called keeps the target's blank flag and seal.
    if (rows.empty() || columns.empty()) return;
    // It overlaps the target, so its corner is near enough to be an int.
    const int left = static_cast<int>(at.x);
    const int top = static_cast<int>(at.y);
    if (rows.length() == picture_.height() && columns.length() == picture_.width()) {
        return draw_within(target, left, top);
    }
    for (const Stretch& stretch : stretches_) {
        const int y = top + stretch.y;
        // With left at -3, a stretch at x 1 of length 5 would cover -2 to 2; cut at column 0 it
        // draws two pixels, read from picture column 3 on.
        const int begin = std::max(left + stretch.x, columns.begin);
        const int end = std::min(left + stretch.x + stretch.length, columns.end);
        if (y < rows.begin || y >= rows.end || begin >= end) continue;
        Color* const to = target.row(y) + begin;
        const Color* const from = picture_.row(stretch.y) + (begin - left);
        const int length = end - begin;
        if (stretch.opaque) {
            // Most are a few pixels long, too short to be worth a call.
            for (int i = 0; i < length; ++i) to[i] = from[i];
        } else {
            blend_row({to, static_cast<std::size_t>(length)}, from);
        }
    }
}

void Overlay::draw_within(Image& target, int left, int top) const {
    // With nothing to draw, the target must not be asked for a writable row, which would break its
    // seal.
    if (stretches_.empty()) return;
    // A border is many short stretches, and nothing of any is cut off: each is found from two
    // corners in a step.
    Color* const corner = target.row(top) + left;
    const std::ptrdiff_t stride = target.width();
    const Color* const pixels = picture_.row(0);
    const std::ptrdiff_t picture_stride = picture_.width();
    for (const Stretch& stretch : stretches_) {
        // On a target 100 wide, a stretch at y 2, x 3 starts 203 pixels past the corner.
        Color* const to = corner + stretch.y * stride + stretch.x;
        const Color* const from = pixels + stretch.y * picture_stride + stretch.x;
        if (stretch.opaque) {
            for (int i = 0; i < stretch.length; ++i) to[i] = from[i];
        } else {
            blend_row({to, static_cast<std::size_t>(stretch.length)}, from);
        }
    }
}

}  // namespace platform
