#include "platform/graphics/blit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

    bool pixel_for_pixel() const {
        if (std::abs(scale_) != 1) return false;
        // A start that fits an int is whole when it comes back the same from one, which costs less
        // than a call.
        constexpr double far = 1 << 30;
        if (std::abs(start_) < far) return start_ == static_cast<double>(static_cast<int>(start_));
        return start_ == std::floor(start_);
    }

    Span covered;

private:
    double start_;
    double scale_;
    int length_;
};

const Color* row_of(const Stamp& stamp, int y) {
    return stamp.image.row(stamp.area.y + y) + stamp.area.x;
}

void blit_shaped(Image& target, const Stamp& stamp, Span across, int first_column, Span down,
                 int first_row, const Look& look) {
    blit_shaped(target, stamp.image, stamp.shapes, stamp.area, across, first_column, down,
                first_row, look.x_scale < 0, look.y_scale < 0);
}

/// Most sprites are drawn upright, untinted, at most mirrored, from a whole pixel with a whole
/// origin, and with their rows' shapes known. Where they land is then found in whole numbers,
/// and they are drawn as `blit` would draw them otherwise.
bool blit_whole(Image& target, const Stamp& stamp, Vec2 at, const Look& look) {
    if (look.rotation != 0 || !(look.alpha >= 1) || look.tint != colors::white) return false;
    if (std::abs(look.x_scale) != 1 || std::abs(look.y_scale) != 1 || stamp.shapes.empty()) {
        return false;
    }
    // Far off or between pixels, it takes the general way.
    constexpr double far = 1 << 30;
    constexpr double far_origin = 1 << 20;
    const auto whole = [](double value, double limit) {
        return std::abs(value) < limit && value == static_cast<double>(static_cast<int>(value));
    };
    if (!whole(at.x, far) || !whole(at.y, far) || !whole(stamp.origin.x, far_origin) ||
        !whole(stamp.origin.y, far_origin)) {
        return false;
    }
    if (stamp.area.width <= 0 || stamp.area.height <= 0 || stamp.image.blank()) return true;
    if (&stamp.image == &target) return false;
    blit_whole(target, stamp.image, stamp.shapes, stamp.area, static_cast<int>(at.x),
               static_cast<int>(at.y), static_cast<int>(stamp.origin.x),
               static_cast<int>(stamp.origin.y), look.x_scale < 0, look.y_scale < 0);
    return true;
}

/// The common case: pixel for pixel, mirrored at most.
void blit_plain(Image& target, const Stamp& stamp, const Axis& across, const Axis& down,
                const Look& look) {
    if (!stamp.shapes.empty()) {
        return blit_shaped(target, stamp, across.covered, across.source_of(across.covered.begin),
                           down.covered, down.source_of(down.covered.begin), look);
    }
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

/// Room for a row, kept from one drawing to the next so that none has to ask for memory.
template <class Pixel>
std::span<Pixel> scratch_row(std::size_t width) {
    thread_local std::vector<Pixel> kept;
    if (kept.size() < width) kept.resize(width);
    return {kept.data(), width};
}

/// A row of a stamp's area, where it shows.
inline RowShape shape_of_row(const Stamp& stamp, int y) {
    const auto image_row = static_cast<std::size_t>(stamp.area.y) + static_cast<std::size_t>(y);
    const RowShape& shape = stamp.shapes[image_row];
    // Most areas are whole frames, whose shapes need no cutting.
    if (stamp.area.x == 0 && stamp.area.width == stamp.image.width()) return shape;
    return shape.part(stamp.area.x, stamp.area.width);
}

/// Which of the columns, which climb or fall all the way, take a pixel of a stretch of the row.
Span columns_within(std::span<const int> columns, Span stretch) {
    const bool climbing = columns.front() <= columns.back();
    const auto before = [climbing](int stop) {
        return [stop, climbing](int column) { return climbing ? column < stop : column >= stop; };
    };
    const auto first =
        std::ranges::partition_point(columns, before(climbing ? stretch.begin : stretch.end));
    const auto last =
        std::ranges::partition_point(columns, before(climbing ? stretch.end : stretch.begin));
    return {static_cast<int>(first - columns.begin()), static_cast<int>(last - columns.begin())};
}

/// Each row of the stamp is stretched and tinted once, however many rows it covers, and only as far
/// as it shows.
void blit_stretched(Image& target, const Stamp& stamp, const Axis& across, const Axis& down,
                    Color tint) {
    const auto width = static_cast<std::size_t>(across.covered.length());
    const std::span<int> columns = scratch_row<int>(width);
    for (int x = across.covered.begin; int& column : columns) column = across.source_of(x++);

    // The pixels of a source row that the columns reach, in either order.
    const auto [first_used, last_used] = std::ranges::minmax(columns);
    const auto shows = [](Color pixel) { return pixel.alpha > 0; };
    // The columns that may show a pixel of a source row.
    const auto reach_of_row = [&](int source_row, const Color* from) -> Span {
        if (!stamp.shapes.empty()) {
            const RowShape shape = shape_of_row(stamp, source_row);
            return columns_within(columns, {shape.begin, shape.end});
        }
        // The middle of a border is large and all clear: it is seen so in a few pixels.
        const bool any = std::any_of(from + first_used, from + last_used + 1, shows);
        return any ? Span{0, static_cast<int>(width)} : Span{};
    };

    const std::span<Color> stretched = scratch_row<Color>(width);
    const Color* stretched_from = nullptr;
    Span shown;
    for (int y = down.covered.begin; y < down.covered.end; ++y) {
        const int source_row = down.source_of(y);
        const Color* from = row_of(stamp, source_row);
        if (from != stretched_from) {
            stretched_from = from;
            shown = reach_of_row(source_row, from);
            if (shown.empty()) continue;
            const std::span<Color> part = stretched.subspan(
                static_cast<std::size_t>(shown.begin), static_cast<std::size_t>(shown.length()));
            for (int i = shown.begin; Color & pixel : part) pixel = from[columns[i++]];
            tint_row(part, tint);
            if (!std::ranges::any_of(part, shows)) shown = {};
        }
        if (shown.empty()) continue;
        blend_row(row_in(target, y,
                         {across.covered.begin + shown.begin, across.covered.begin + shown.end}),
                  stretched.data() + shown.begin);
    }
}

/// The smallest part of a stamp's area that holds every pixel of it that shows, in the area's own
/// pixels; of no size when none does.
Rect shown_part(const Stamp& stamp) {
    const int width = stamp.area.width;
    // Where a row of the area shows, from its shape when that is known.
    const auto reach_of_row = [&](int y) -> Span {
        if (!stamp.shapes.empty()) {
            const RowShape shape = shape_of_row(stamp, y);
            return {shape.begin, shape.end};
        }
        const Color* row = row_of(stamp, y);
        int first = 0;
        while (first < width && row[first].alpha == 0) ++first;
        if (first == width) return {};
        int last = width - 1;
        while (row[last].alpha == 0) --last;
        return {first, last + 1};
    };
    int left = width, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < stamp.area.height; ++y) {
        const Span reach = reach_of_row(y);
        if (reach.empty()) continue;
        if (top < 0) top = y;
        bottom = y;
        left = std::min(left, reach.begin);
        right = std::max(right, reach.end - 1);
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
    // Kept near the row, which the result is kept within, so that it fits an int when rounded.
    const auto near = [&](double x) { return std::clamp<double>(x, row.begin - 2, row.end + 2); };
    return {std::clamp(floor_of(near(first)) - 1, row.begin, row.end),
            std::clamp(ceiling_of(near(last)) + 2, row.begin, row.end)};
}

Span intersection(Span one, Span other) {
    return {std::max(one.begin, other.begin), std::min(one.end, other.end)};
}

/// Where the pixels of one row of the target fall in a turned picture.
struct TurnedRow {
    const Color* pixels;  ///< The picture's first row.
    std::ptrdiff_t stride;
    Vec2 size;
    /// The place in the picture of a pixel is `row_start + step * offset`, where the offset is
    /// that of its centre from `left`.
    Vec2 row_start;
    Vec2 step;
    double left;
};

/// The pixel of a turned picture under a pixel of the target, clear where it falls outside.
Color sample_turned(int x, const TurnedRow& row) {
    // What each pixel's place in the picture owes to its row is summed in the same order as the
    // place itself, so that it comes out the same to the last bit.
    const double offset = x + pixel_center - row.left;
    const double u = row.row_start.x + offset * row.step.x;
    const double v = row.row_start.y + offset * row.step.y;
    const bool inside = u >= 0 && u < row.size.x && v >= 0 && v < row.size.y;
    return inside ? row.pixels[static_cast<int>(v) * row.stride + static_cast<int>(u)]
                  : colors::transparent;
}

/// The same along a row, from the pixel at `x` on. Two pixels at a time take the same steps in the
/// same order, each in its own lane, so that they land on the same pixels of the picture.
void sample_turned(std::span<Color> part, int x, const TurnedRow& row) {
    std::size_t i = 0;
#ifdef __SSE2__
    const __m128d center = _mm_set1_pd(pixel_center);
    const __m128d left = _mm_set1_pd(row.left);
    const __m128d u_start = _mm_set1_pd(row.row_start.x);
    const __m128d v_start = _mm_set1_pd(row.row_start.y);
    const __m128d u_step = _mm_set1_pd(row.step.x);
    const __m128d v_step = _mm_set1_pd(row.step.y);
    const __m128d zero = _mm_setzero_pd();
    const __m128d width = _mm_set1_pd(row.size.x);
    const __m128d height = _mm_set1_pd(row.size.y);
    const auto at = [&](int u, int v) { return row.pixels[v * row.stride + u]; };
    for (; i + 2 <= part.size(); i += 2, x += 2) {
        const __m128d offset =
            _mm_sub_pd(_mm_add_pd(_mm_cvtepi32_pd(_mm_set_epi32(0, 0, x + 1, x)), center), left);
        const __m128d u = _mm_add_pd(u_start, _mm_mul_pd(offset, u_step));
        const __m128d v = _mm_add_pd(v_start, _mm_mul_pd(offset, v_step));
        const __m128d inside =
            _mm_and_pd(_mm_and_pd(_mm_cmpge_pd(u, zero), _mm_cmplt_pd(u, width)),
                       _mm_and_pd(_mm_cmpge_pd(v, zero), _mm_cmplt_pd(v, height)));
        const int lanes = _mm_movemask_pd(inside);
        const __m128i columns = _mm_cvttpd_epi32(u);
        const __m128i rows = _mm_cvttpd_epi32(v);
        const int u0 = _mm_cvtsi128_si32(columns);
        const int v0 = _mm_cvtsi128_si32(rows);
        const int u1 = _mm_cvtsi128_si32(_mm_shuffle_epi32(columns, 1));
        const int v1 = _mm_cvtsi128_si32(_mm_shuffle_epi32(rows, 1));
        part[i] = (lanes & 1) != 0 ? at(u0, v0) : colors::transparent;
        part[i + 1] = (lanes & 2) != 0 ? at(u1, v1) : colors::transparent;
    }
#endif
    for (; i < part.size(); ++i) part[i] = sample_turned(x++, row);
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
    // A turned picture covers half of its bounds or less, and many are mostly clear: what lies
    // beside the part that shows would only be sampled as clear and blended as nothing.
    const Rect shown = shown_part(stamp);
    if (shown.width == 0) return;
    const Color* const first_row = row_of(stamp, 0);
    const std::ptrdiff_t stride = stamp.image.width();
    const std::span<Color> sampled = scratch_row<Color>(static_cast<std::size_t>(columns.length()));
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
        const double u_row = stamp.origin.x + row_offset * u_per_pixel.y;
        const double v_row = stamp.origin.y + row_offset * v_per_pixel.y;
        const std::span<Color> part = sampled.first(static_cast<std::size_t>(covered.length()));
        sample_turned(part, covered.begin,
                      {.pixels = first_row,
                       .stride = stride,
                       .size = {width, height},
                       .row_start = {u_row, v_row},
                       .step = {u_per_pixel.x, v_per_pixel.x},
                       .left = at.x});
        tint_row(part, tint);
        blend_row(row_in(target, y, covered), part.data());
    }
}

}  // namespace

void blit(Image& target, const Stamp& stamp, Vec2 at, const Look& look) {
    if (blit_whole(target, stamp, at, look)) return;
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
