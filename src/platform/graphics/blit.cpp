#include "platform/graphics/blit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics/rows.h"

namespace platform {
namespace {

/// One axis of a stamp that is not turned: where it lands, and what each pixel there shows.
class Axis {
public:
    Axis(double at, double origin, double scale, int length, int limit)
        : start_(at - origin * scale), scale_(scale), length_(length) {
        const double end = at + (length - origin) * scale;
        covered = scale > 0 ? span_between(start_, end, limit) : span_between(end, start_, limit);
    }

    int source_of(int pixel) const {
        const double place = (pixel + pixel_center - start_) / scale_;
        // At extreme scales, rounding errors can carry it past either end.
        return place > 0 ? static_cast<int>(std::min(place, length_ - 1.0)) : 0;
    }

    bool pixel_for_pixel() const { return std::abs(scale_) == 1 && start_ == std::floor(start_); }

    Span covered;

private:
    double start_;
    double scale_;
    int length_;
};

const Color* row_of(const Stamp& stamp, int y) {
    return stamp.image.row(stamp.area.y + y) + stamp.area.x;
}

/// The common case: pixel for pixel, mirrored at most.
void blit_plain(Image& target, const Stamp& stamp, const Axis& across, const Axis& down,
                const Look& look) {
    const int first_column = across.source_of(across.covered.begin);
    const int row_step = look.y_scale < 0 ? -1 : 1;
    int source_row = down.source_of(down.covered.begin);
    if (look.x_scale > 0) {
        return blend_rows(row_in(target, down.covered.begin, across.covered), target.width(),
                          row_of(stamp, source_row) + first_column,
                          std::ptrdiff_t{row_step} * stamp.image.width(), down.covered.length());
    }
    for (int y = down.covered.begin; y < down.covered.end; ++y, source_row += row_step) {
        blend_row_mirrored(row_in(target, y, across.covered),
                           row_of(stamp, source_row) + first_column);
    }
}

/// Each row of the stamp is stretched and tinted once, however many rows it covers.
void blit_stretched(Image& target, const Stamp& stamp, const Axis& across, const Axis& down,
                    Color tint) {
    const auto width = static_cast<std::size_t>(across.covered.length());
    std::vector<int> columns(width);
    for (int x = across.covered.begin; int& column : columns) column = across.source_of(x++);

    // The pixels of a source row that the columns reach, in either order.
    const auto [first_used, last_used] = std::ranges::minmax(columns);
    const auto shows = [](Color pixel) { return pixel.alpha > 0; };

    std::vector<Color> stretched(width);
    const Color* stretched_from = nullptr;
    bool stretched_shows = false;
    for (int y = down.covered.begin; y < down.covered.end; ++y) {
        const Color* from = row_of(stamp, down.source_of(y));
        if (from != stretched_from) {
            stretched_from = from;
            // The middle of a border is large and all clear: it is seen so in a few pixels.
            stretched_shows = std::any_of(from + first_used, from + last_used + 1, shows);
            if (!stretched_shows) continue;
            for (std::size_t i = 0; i < width; ++i) stretched[i] = from[columns[i]];
            tint_row(stretched, tint);
            stretched_shows = std::ranges::any_of(stretched, shows);
        }
        if (stretched_shows) blend_row(row_in(target, y, across.covered), stretched.data());
    }
}

/// The smallest part of a stamp's area that holds every pixel of it that shows, in the area's own
/// pixels; of no size when none does.
Rect shown_part(const Stamp& stamp) {
    const int width = stamp.area.width;
    int left = width, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < stamp.area.height; ++y) {
        const Color* row = row_of(stamp, y);
        int first = 0;
        while (first < width && row[first].alpha == 0) ++first;
        if (first == width) continue;
        int last = width - 1;
        while (row[last].alpha == 0) --last;
        if (top < 0) top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    return top < 0 ? Rect{} : Rect{left, top, right - left + 1, bottom - top + 1};
}

/// The pixels of a row whose centres may fall on the picture from `low` up to `high` along one of
/// its axes, where the place at pixel x is `start + slope * x`. A pixel is added at each end for
/// rounding: each pixel is then sampled on its own.
Span reaching(double start, double slope, double low, double high, Span row) {
    if (slope == 0) return start >= low && start < high ? row : Span{};
    double first = (low - start) / slope;
    double last = (high - start) / slope;
    if (first > last) std::swap(first, last);
    if (!(first <= last)) return row;  // Not a number.
    const auto within = [&](double x) {
        return static_cast<int>(std::clamp<double>(x, row.begin, row.end));
    };
    return {within(std::floor(first) - 1), within(std::ceil(last) + 2)};
}

Span intersection(Span one, Span other) {
    return {std::max(one.begin, other.begin), std::min(one.end, other.end)};
}

void blit_turned(Image& target, const Stamp& stamp, Vec2 at, const Look& look, Color tint) {
    const Vec2 right = along(std::fmod(look.rotation, 360));
    const Vec2 below{-right.y, right.x};
    const Vec2 across = right * look.x_scale;
    const Vec2 down = below * look.y_scale;
    const double width = stamp.area.width;
    const double height = stamp.area.height;

    const Vec2 middle =
        at + across * (width / 2 - stamp.origin.x) + down * (height / 2 - stamp.origin.y);
    const Vec2 reach{(std::abs(across.x) * width + std::abs(down.x) * height) / 2 + tolerance,
                     (std::abs(across.y) * width + std::abs(down.y) * height) / 2 + tolerance};
    const Span columns = span_between(middle.x - reach.x, middle.x + reach.x, target.width());
    const Span rows = span_between(middle.y - reach.y, middle.y + reach.y, target.height());
    if (columns.empty()) return;

    const Vec2 u_per_pixel = right * (1 / look.x_scale);
    const Vec2 v_per_pixel = below * (1 / look.y_scale);
    const auto sample = [&](int x, int y) {
        const Vec2 offset = Vec2{x + pixel_center, y + pixel_center} - at;
        const double u = stamp.origin.x + offset.y * u_per_pixel.y + offset.x * u_per_pixel.x;
        const double v = stamp.origin.y + offset.y * v_per_pixel.y + offset.x * v_per_pixel.x;
        const bool inside = u >= 0 && u < width && v >= 0 && v < height;
        return inside ? row_of(stamp, static_cast<int>(v))[static_cast<int>(u)]
                      : colors::transparent;
    };
    // A turned picture covers half of its bounds or less, and many are mostly clear: what lies
    // beside the part that shows would only be sampled as clear and blended as nothing.
    const Rect shown = shown_part(stamp);
    if (shown.width == 0) return;
    std::vector<Color> sampled(static_cast<std::size_t>(columns.length()));
    for (int y = rows.begin; y < rows.end; ++y) {
        const double row_offset = y + pixel_center - at.y;
        const double u_start =
            stamp.origin.x + row_offset * u_per_pixel.y + (pixel_center - at.x) * u_per_pixel.x;
        const double v_start =
            stamp.origin.y + row_offset * v_per_pixel.y + (pixel_center - at.x) * v_per_pixel.x;
        const Span covered = intersection(
            reaching(u_start, u_per_pixel.x, shown.x, shown.x + shown.width, columns),
            reaching(v_start, v_per_pixel.x, shown.y, shown.y + shown.height, columns));
        if (covered.empty()) continue;
        const Row part(sampled.data(), static_cast<std::size_t>(covered.length()));
        for (int x = covered.begin; Color & pixel : part) pixel = sample(x++, y);
        tint_row(part, tint);
        blend_row(row_in(target, y, covered), part.data());
    }
}

}  // namespace

void blit(Image& target, const Stamp& stamp, Vec2 at, const Look& look) {
    const Color tint = faded(look.tint, look.alpha);
    if (tint.alpha == 0 || look.x_scale == 0 || look.y_scale == 0) return;
    if (stamp.area.width <= 0 || stamp.area.height <= 0 || stamp.image.blank()) return;
    if (&stamp.image == &target)
        return blit(target, {Image(target), stamp.area, stamp.origin}, at, look);
    if (look.rotation != 0) return blit_turned(target, stamp, at, look, tint);

    const Axis across(at.x, stamp.origin.x, look.x_scale, stamp.area.width, target.width());
    const Axis down(at.y, stamp.origin.y, look.y_scale, stamp.area.height, target.height());
    if (across.covered.empty() || down.covered.empty()) return;

    const bool pixel_for_pixel = across.pixel_for_pixel() && down.pixel_for_pixel();
    if (pixel_for_pixel && tint == colors::white) {
        blit_plain(target, stamp, across, down, look);
    } else {
        blit_stretched(target, stamp, across, down, tint);
    }
}

}  // namespace platform
