// Effects from earlier looks of the game. Nothing creates them now.

#include "core/effects/older_effects.h"

#include <algorithm>
#include <cmath>

#include "core/effects.h"
#include "player/services.h"
#include "sprites/effects.h"

namespace {

/// Smoke that may split in two, with a black shadow trailing it.
struct obj_bubble_old : GameObject {
    static constexpr double lift = 0.0125;
    static constexpr double shrink = 0.01;
    static constexpr double frame_step = 0.1;
    static constexpr int end_frame = 6;

    double vspd = 0;

    void create() override {
        // Hidden until thin_out_or_split() shows it when the timer fires. The delay gives the
        // creator time to set the scale, which a split then halves.
        visible = false;
        frame_speed = 0;
        set_timer(0, 1);
    }

    void timer(int /*slot*/) override { thin_out_or_split(*this); }

    void step() override {
        y -= vspd;
        vspd += lift;
        // Both scales follow y_scale, so a different x_scale is lost at the first step.
        x_scale = y_scale = approach(y_scale, 0, shrink);
        frame += frame_step;
        // Steps of 0.1 do not add up exactly, so a frame a hair below 6 has to count as 6.
        // Starting from frame 2 this takes 40 steps, from frame 3 it takes 30.
        if (frame >= end_frame - platform::tolerance) remove();
    }

    void draw() override {
        const auto snapped = [](Vec2 at) { return Vec2{mround(at.x, 2), mround(at.y, 2)}; };
        Look shadow = look();
        shadow.tint = colors::black;
        // The shadow goes first, so that the smoke covers it where they overlap.
        graphics().sprite(sprite, frame, snapped(previous_position()), shadow);
        graphics().sprite(sprite, frame, snapped(position()), look());
    }
};

struct obj_scanline : GameObject {
    void create() override {
        depth = -100;
        frame_speed = 0.9;
    }

    void draw() override {
        graphics().sprite_tiled(sprite, frame, {game().view().x, game().view().y}, look());
    }
};

/// Pulls red and blue apart by an offset, given as a share of the picture's size.
Image shader_rgb_shift(const Image& source, Vec2 u_uOffset) {
    const int dx = platform::to_pixel(u_uOffset.x * source.width());
    const int dy = platform::to_pixel(u_uOffset.y * source.height());
    const auto sample = [&](int x, int y) {
        // Past the border the nearest edge pixel is repeated, so the shift never reads outside the
        // picture.
        return source.at(std::clamp(x, 0, source.width() - 1),
                         std::clamp(y, 0, source.height() - 1));
    };

    // The copy keeps the parts that are not shifted. Samples still come from source, because
    // pixels already written to the copy would pass on colours that have been moved once.
    Image shifted = source;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            shifted.row(y)[x].red = sample(x + dx, y + dy).red;
            shifted.row(y)[x].blue = sample(x - dx, y - dy).blue;
        }
    }
    return shifted;
}

/// Shows the canvas with its colours circling round each other.
struct obj_test_shader : GameObject {
    static constexpr Vec2 reach{0.99 * 0.002, 0.002};
    static constexpr double milliseconds_per_radian = 400;

    void create() override { game().display.draws_canvas = false; }

    void interface() override {
        const platform::Display& display = game().display;
        // One full circle takes 400 times 2 pi milliseconds, about 2.5 seconds.
        const double phase = game().milliseconds() / milliseconds_per_radian;
        const Vec2 offset{reach.x * std::sin(phase), reach.y * std::cos(phase)};
        // The factor of 1.0 forces a division with fractions: 800 over 320 gives 2.5, where whole
        // numbers would give 2.
        const Look stretched{1.0 * display.interface_layer.width() / display.canvas.width(),
                             1.0 * display.interface_layer.height() / display.canvas.height()};
        graphics().image(shader_rgb_shift(display.canvas, offset), {}, stretched);
    }
};

SpriteId flash_toward(std::string_view muzdir) {
    // Only the beginning counts, so diagonals that start with up or down share the upright
    // flashes. Whatever matches no test gets spr_muzzle.
    if (muzdir.starts_with("up")) return spr_muzzleU;
    if (muzdir.starts_with("down")) return spr_muzzleD;
    return muzdir == "left" ? spr_muzzleL : spr_muzzle;
}

}  // namespace

void thin_out_or_split(GameObject& smoke) {
    platform::Random& random = smoke.random();
    smoke.visible = true;
    smoke.frame = random.whole(2, 3);
    // Only smoke on frame 2 can vanish, so one in eight goes in all. The return also keeps it from
    // splitting.
    if (smoke.frame < 3 && random.one_in(4)) return smoke.remove();
    if (!random.one_in(2)) return;
    // The new piece stands half the smoke's width away in a random direction, at half its scale.
    auto& split = smoke.spawn<obj_bubble>(along(random.real(0, 360), smoke.width() / 2));
    split.x_scale = split.y_scale = smoke.x_scale / 2;
}

void obj_muzzle_lock::create() {
    frame_speed = 0.25;
}

void obj_muzzle_lock::tick() {
    // animate_actor() reports the end of the animation, so the flash plays once.
    if (animate_actor()) remove();
}

void obj_muzzle_lock::draw() {
    // The place is taken from the player at each drawing, so the flash moves along. Without a
    // player nothing is drawn, but tick() still runs the flash to its end.
    if (const auto* player = game().first<obj_player>()) {
        graphics().sprite(flash_toward(muzdir), iindex,
                          player->position() + Vec2{offset_x, offset_y});
    }
}

void add_older_effects(Catalogue& catalogue) {
    catalogue.object<obj_bubble_old, GameObject>("obj_bubble_old");
    catalogue.object<obj_muzzle_lock, ACTOR>("obj_muzzle_lock");
    catalogue.object<obj_scanline, GameObject>("obj_scanline");
    catalogue.object<obj_test_shader, GameObject>("obj_test_shader");
}
