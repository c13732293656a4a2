/*
 * Distorts sprites in three ways: coloured ghosts, nine parts that swell and shrink, and bands
 * that scroll. Each way keeps its state in a struct that the caller holds, filled by a setup
 * function and handed to the later calls. The stretch moves on whenever it is drawn, while the
 * band functions only move offsets and draw nothing.
 */
#include "core/effects/distortions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/screen_effects.h"

namespace {

constexpr double tint_paleness = 0.45;
constexpr Color half_green{0, 128, 0};
constexpr double stray_per_frame = 1.0 / 16;
constexpr double faint_ghost = 0.3;

constexpr double resting_third = 0.33;
constexpr double breath_depth = 0.02;
constexpr double latest_phase = 500;

Color paled(Color color) {
    const auto pale = [](std::uint8_t part) {
        // Goes 45 hundredths of the way to 255: 0 becomes 115, 128 becomes 185 and 255 stays.
        return static_cast<std::uint8_t>(std::lround(part + (255 - part) * tint_paleness));
    };
    return {pale(color.red), pale(color.green), pale(color.blue)};
}

void draw_ghost(const GameObject& subject, const Aberration& tints, Vec2 at, double alpha) {
    platform::Random& random = subject.random();
    // One call in four draws nothing, which makes the ghosts flicker.
    if (random.one_in(4)) return;

    Look look = subject.look();
    look.tint = random.pick({tints.red, tints.green, tints.blue});
    look.alpha = alpha;
    look.rotation += random.real(-1, 1);
    // With 32 ticks left the ghost strays up to 2 pixels each way. The bound of 0 keeps a negative
    // count from turning the range round.
    const double stray = std::max(subject.timer_left(0), 0) * stray_per_frame;
    const Vec2 offset{random.real(-stray, stray), random.real(-stray, stray)};
    subject.graphics().sprite(subject.sprite, subject.frame, at + offset, look);
}

double breath_at(double angle) {
    return resting_third + breath_depth * std::cos(angle);
}

/// Where the three parts along one side begin, and where the last ends.
std::array<double, 4> part_edges(int third, double outer_share) {
    const double whole = 3.0 * third;
    // With thirds of 20 and a share of 0.35 the edges are 0, 21, 39 and 60; at 0.31 they are 0,
    // 19, 41 and 60.
    const double outer = std::round(whole * outer_share);
    return {0, outer, whole - outer, whole};
}

}  // namespace

Aberration scr_draw_aberrate_init() {
    return {paled(colors::red), paled(colors::blue), paled(half_green)};
}

void scr_draw_aberrate(const GameObject& subject, const Aberration& tints) {
    // Only a subject tinted black gets this second, stronger ghost, drawn first and so beneath the
    // faint one.
    if (subject.tint == colors::black) {
        draw_ghost(subject, tints, subject.previous_position(), subject.random().real(0.85, 0.9));
    }
    draw_ghost(subject, tints, subject.position(), faint_ghost);
}

void aberrate_all(Game& game, double low, double high) {
    auto* shader = game.first<obj_fullscreen_shader>();
    if (!shader) return;
    for (double* offset : {&shader->offset_x, &shader->offset_y}) {
        *offset = game.random.real(low, high);
        *offset *= game.random.sign();
    }
}

Stretch scr_stretchfxinit(GameObject& subject) {
    subject.depth = -2;
    const platform::Sprite& sprite = subject.sprite_info();
    // A random start keeps several subjects from breathing in step.
    const double angle = subject.random().real(0, latest_phase);
    return {.stretchangle = angle,
            .stretchcur = breath_at(angle),
            .thirdwid = sprite.width / 3,
            .thirdhei = sprite.height / 3,
            .start = subject.position() - sprite.origin};
}

void scr_stretchfxdraw(const GameObject& subject, Stretch& stretch) {
    const int width = stretch.thirdwid;
    const int height = stretch.thirdhei;
    // A sprite less than 3 pixels wide or high has thirds of 0, by which the scale below would
    // divide.
    if (width == 0 || height == 0) return;

    const auto across = part_edges(width, stretch.stretchcur);
    const auto down = part_edges(height, stretch.stretchcur);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Look fitted{(across[column + 1] - across[column]) / width,
                              (down[row + 1] - down[row]) / height};
            subject.graphics().sprite_part(subject.sprite, 0,
                                           {column * width, row * height, width, height},
                                           stretch.start + Vec2{across[column], down[row]}, fitted);
        }
    }
    // The phase moves on here, so the pace depends on how often this is called. At 0.022 radians a
    // drawing, one breath takes about 286 drawings.
    stretch.stretchangle += stretch.stretchv;
    stretch.stretchcur = breath_at(stretch.stretchangle);
}

LineScroll scr_linescroll_setup(const GameObject& subject) {
    return {.wrap_limit = subject.sprite_info().width - 1.0};
}

void scr_linescroll_addslice(LineScroll& scroll, int top, int height, double speed) {
    scroll.slices.push_back({0, top, height, speed});
}

void scr_linescroll_step(LineScroll& scroll) {
    // A sprite 1 pixel wide has a limit of 0, which leaves no range to wrap in.
    if (scroll.wrap_limit <= 0) return;
    for (auto& slice : scroll.slices) {
        slice.offset = wrap(slice.offset + slice.speed, 0, scroll.wrap_limit);
    }
}
