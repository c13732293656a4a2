#include "platform/graphics/overlay.h"

#include <algorithm>
#include <utility>

#include "platform/graphics/rows.h"

namespace platform {
namespace {

constexpr std::uint8_t full = 255;

}  // namespace

Overlay::Overlay(Image picture) : picture_(std::move(picture)) {
    for (int y = 0; y < picture_.height(); ++y) {
        const Color* row = std::as_const(picture_).row(y);
        for (int x = 0; x < picture_.width();) {
            if (row[x].alpha == 0) {
                ++x;
                continue;
            }
            // A stretch keeps to pixels that are all opaque or all partly so.
            const bool opaque = row[x].alpha == full;
            const int start = x;
            while (x < picture_.width() && row[x].alpha != 0 && (row[x].alpha == full) == opaque) {
                ++x;
            }
            stretches_.push_back({y, start, x - start, opaque});
        }
    }
}

void Overlay::draw(Image& target, Vec2 at) const {
    const Span rows = span_between(at.y, at.y + picture_.height(), target.height());
    for (const Stretch& stretch : stretches_) {
        const double y = at.y + stretch.y;
        if (y < rows.begin || y >= rows.end) continue;
        const double x = at.x + stretch.x;
        const Span columns = span_between(x, x + stretch.length, target.width());
        if (columns.empty()) continue;
        const Row to = row_in(target, static_cast<int>(y), columns);
        const Color* from = picture_.row(stretch.y) + stretch.x + static_cast<int>(columns.begin - x);
        if (stretch.opaque) {
            std::copy_n(from, to.size(), to.begin());
        } else {
            blend_row(to, from);
        }
    }
}

}  // namespace platform
