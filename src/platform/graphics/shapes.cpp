#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/graphics/graphics.h"
#include "platform/graphics/rows.h"

// Shapes are painted a row at a time, and each pixel once, so that translucent ones come out even.

namespace platform {
namespace {

constexpr double endless = std::numeric_limits<double>::infinity();
constexpr Vec2 to_center{0.5, 0.5};

/// A piece of one row, by its edges.
struct Interval {
    double low = 0;
    double high = 0;
};

class Brush {
public:
    Brush(Image& target, const Paint& paint)
        : target_(target), color_(faded(paint.color, paint.alpha)) {}

    Span rows(double top_edge, double bottom_edge) const {
        return color_.alpha > 0 ? span_between(top_edge, bottom_edge, target_.height()) : Span{};
    }

    void paint(int y, Interval edges) const {
        const Span columns = span_between(edges.low, edges.high, target_.width());
        paint_row(row_in(target_, y, columns), color_);
    }

    void paint_around(int y, Interval edges, Interval hole) const {
        if (!(hole.low < hole.high)) return paint(y, edges);
        paint(y, {edges.low, hole.low});
        paint(y, {hole.high, edges.high});
    }

private:
    Image& target_;
    Color color_;
};

/// One row of a circle round a pixel. It reaches to the far side of the pixel that the radius ends
/// on; stopping at that pixel's centre would leave a pimple on each of the four sides.
Interval chord(Vec2 center, double radius, int y) {
    const double reach = radius + 0.5 - tolerance;
    const double rise = std::abs(y - center.y);
    if (!(rise <= reach)) return {};
    const double half = std::floor(std::sqrt((reach - rise) * (reach + rise)));
    return {center.x - half, center.x + half + 1};
}

/// The x for which `slope * x + offset` lies within the bounds.
Interval solve(double slope, double offset, Interval bounds) {
    if (slope == 0) {
        const bool within = offset >= bounds.low && offset < bounds.high;
        return within ? Interval{-endless, endless} : Interval{};
    }
    const double one = (bounds.low - offset) / slope;
    const double other = (bounds.high - offset) / slope;
    return {std::min(one, other), std::max(one, other)};
}

}  // namespace

void Graphics::line(Vec2 from, Vec2 to, double width, const Paint& paint) {
    if (recording_) {
        recording_->push_back(
            {.kind = DrawCall::Kind::line, .at = from, .to = to, .paint = paint, .width = width});
        return;
    }
    if (!target_ || !(width > 0)) return;
    Vec2 start = on_target(from) + to_center;
    Vec2 end = on_target(to) + to_center;
    // Either way round, a line covers the same pixels.
    if (end.x < start.x || (end.x == start.x && end.y < start.y)) std::swap(start, end);
    const double length = distance(start, end);
    if (!std::isfinite(length)) return;

    const Vec2 run = end - start;
    const Vec2 ahead = length > 0 ? Vec2{run.x / length, run.y / length} : Vec2{1, 0};
    // A thin line is as wide as gives one pixel to each step along its longer axis.
    const double half = (width > 1 ? width : std::max(ahead.x, std::abs(ahead.y))) / 2;

    const Brush brush(*target_, paint);
    const Span rows =
        brush.rows(std::min(start.y, end.y) - half - 1, std::max(start.y, end.y) + half + 1);
    for (int y = rows.begin; y < rows.end; ++y) {
        const double rise = y + 0.5 - start.y;
        const Interval lengthwise = solve(ahead.x, rise * ahead.y, {-0.5, length + 0.5});
        const Interval sideways = solve(-ahead.y, rise * ahead.x, {-half, half});
        brush.paint(y, {start.x + std::max(lengthwise.low, sideways.low),
                        start.x + std::min(lengthwise.high, sideways.high)});
    }
}

void Graphics::rectangle(Vec2 corner, Vec2 opposite, const Paint& paint) {
    if (recording_) {
        recording_->push_back(
            {.kind = DrawCall::Kind::rectangle, .at = corner, .to = opposite, .paint = paint});
        return;
    }
    if (!target_) return;
    Vec2 first = on_target(corner);
    Vec2 last = on_target(opposite);
    if (last.x < first.x) std::swap(first.x, last.x);
    if (last.y < first.y) std::swap(first.y, last.y);

    const Brush brush(*target_, paint);
    const Span rows = brush.rows(first.y, last.y + 1);
    for (int y = rows.begin; y < rows.end; ++y) {
        const bool hollow = paint.outline && y > first.y && y < last.y;
        brush.paint_around(y, {first.x, last.x + 1},
                           hollow ? Interval{first.x + 1, last.x} : Interval{});
    }
}

void Graphics::circle(Vec2 center, double radius, const Paint& paint) {
    stop_recording();
    if (!target_ || !(radius > 0)) return;
    const Vec2 middle = on_target(center);
    const Brush brush(*target_, paint);
    const Span rows = brush.rows(middle.y - radius - 1, middle.y + radius + 2);
    for (int y = rows.begin; y < rows.end; ++y) {
        brush.paint_around(y, chord(middle, radius, y),
                           paint.outline ? chord(middle, radius - 1, y) : Interval{});
    }
}

void Graphics::iris(Vec2 center, double radius, const Paint& paint) {
    stop_recording();
    if (!target_) return;
    const Vec2 middle = on_target(center);
    const Brush brush(*target_, paint);
    const Span rows = brush.rows(-endless, endless);
    for (int y = rows.begin; y < rows.end; ++y) {
        brush.paint_around(y, {-endless, endless},
                           radius > 0 ? chord(middle, radius, y) : Interval{});
    }
}

}  // namespace platform
