#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// Angles are degrees, counterclockwise, with y growing downward: 90 points up.

namespace platform {

inline constexpr double tolerance = 1e-5;

/// Equality of reals. Counters that step by fractions never land exactly.
constexpr bool same(double a, double b) {
    return a - b <= tolerance && b - a <= tolerance;
}

constexpr double radians(double angle) {
    return angle * std::numbers::pi / 180;
}

/// The nearest pixel. Halves go up on both sides of 0, so a shape is the same on every screen.
inline int to_pixel(double position) {
    return static_cast<int>(std::floor(position + 0.5));
}

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;
};

/// The vector of a length along a direction, exact at the right angles.
inline Vec2 along(double direction, double length = 1) {
    const auto snap = [](double part) { return std::abs(part) < 1e-12 ? 0 : part; };
    const double angle = radians(direction);
    return {snap(std::cos(angle)) * length, snap(-std::sin(angle)) * length};
}

inline double distance(Vec2 from, Vec2 to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

/// From 0 up to 360; 0 for equal points.
inline double direction(Vec2 from, Vec2 to) {
    const double angle = std::atan2(from.y - to.y, to.x - from.x) * 180 / std::numbers::pi;
    return angle < 0 ? angle + 360 : angle;
}

struct Size {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const Size&) const = default;
};

/// Pixels along one axis, from `begin` up to but not including `end`.
struct Span {
    int begin = 0;
    int end = 0;

    constexpr int length() const { return end - begin; }
    constexpr bool empty() const { return end <= begin; }
    constexpr bool operator==(const Span&) const = default;
};

/// The least span that holds both.
constexpr Span joined(Span one, Span other) {
    if (one.empty()) return other;
    if (other.empty()) return one;
    return {std::min(one.begin, other.begin), std::max(one.end, other.end)};
}

/// A block of pixels by its corner and size.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const Rect&) const = default;
};

/// A block of pixels by its edges, all four included. The default one is empty.
struct Box {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    constexpr bool empty() const { return right < left || bottom < top; }
    constexpr bool overlaps(const Box& other) const {
        return !empty() && !other.empty() && left <= other.right && other.left <= right &&
               top <= other.bottom && other.top <= bottom;
    }
    constexpr bool operator==(const Box&) const = default;
};

/// Between the nearest pixels of two boxes; 0 when they overlap.
inline double gap_between(const Box& from, const Box& to) {
    return std::hypot(std::max({0, to.left - from.right, from.left - to.right}),
                      std::max({0, to.top - from.bottom, from.top - to.bottom}));
}

}  // namespace platform
