// Platforms that lift whoever stands on them, and sink back when left. They run on every frame, so
// unlike other actors they go on while the world is frozen.

#include "player/services.h"
#include "sounds/world/elevator.h"
#include "sprites/world/platforms.h"
#include "world/wall.h"

namespace {

constexpr double calm_speed = 0.05;
constexpr double eager_speed = 0.4;
/// Just past the top of the entered screen.
constexpr double default_top = -cell_size;
constexpr double headroom = 2;
constexpr int frames_before_sinking = 30;
constexpr int frames_to_resume = 6;
constexpr int state_timer = 0;

struct RisingPlatform : obj_wall {
    enum class State { resting, starting, rising, waiting, sinking };

    State state = State::resting;
    double min_y = default_top;
    // Frames between being stepped on and rising.
    int delay_at_rest = 1;
    int delay_when_sinking = 1;

    void create() override;
    void timer(int slot) override;
    void end_step() override;
    void draw() override { Instance::draw(); }

private:
    void take_on(obj_player& rider, int delay);
    void lift(obj_player& rider);
    void sink(const obj_player* player);
};

void RisingPlatform::create() {
    obj_wall::create();
    extends_past_edge = false;
    frame_speed = calm_speed;
}

void RisingPlatform::timer(int /*slot*/) {
    if (state == State::starting) state = State::rising;
    if (state == State::waiting) state = State::sinking;
}

void RisingPlatform::take_on(obj_player& rider, int delay) {
    rider.plat_id = *this;
    rider.p_type = type().kind;
    rider.p_x = x;
    if (state != State::sinking) frame_speed = eager_speed;
    state = State::starting;
    set_timer(state_timer, delay);
}

void RisingPlatform::lift(obj_player& rider) {
    if (rider.blocked(0, -headroom) || y <= min_y) return;
    frame_speed = calm_speed;
    y -= 1;
    rider.y -= 1;
}

void RisingPlatform::sink(const obj_player* player) {
    if (y >= start_position().y) {
        state = State::resting;
    } else if (!player || !overlaps(*player, 0, 1)) {
        y += 1;
    }
}

void RisingPlatform::end_step() {
    auto* player = game().first<obj_player>();
    const bool ridden = player && overlaps(*player, 0, -1);
    switch (state) {
        case State::resting:
            if (ridden) take_on(*player, delay_at_rest);
            break;
        case State::starting: break;
        case State::rising:
            if (ridden) return lift(*player);
            if (player) player->leave_platform();
            state = State::waiting;
            set_timer(state_timer, frames_before_sinking);
            break;
        case State::waiting:
            if (ridden) take_on(*player, frames_to_resume);
            break;
        case State::sinking:
            if (ridden) return take_on(*player, delay_when_sinking);
            sink(player);
            break;
    }
}

/// The scissor legs of a lift, from the place where it rests up to its deck.
struct obj_movingback : GameObject {
    Ref<RisingPlatform> deck;

    void draw() override {
        if (!deck) return;
        const Size leg{sprite_info().width, sprite_info().height};
        const double foot = y + cell_size / 2.0;
        // A deck wider than the legs stands on a pair of them for each width.
        for (double left = deck->bounds().left; left < deck->bounds().right; left += leg.width) {
            for (double top = deck->y; top < foot; top += leg.height) {
                const int shown = static_cast<int>(clamp(foot - top, 0, leg.height));
                graphics().sprite_part(sprite, 0, {0, 0, leg.width, shown}, {left, top});
            }
        }
    }
};

/// A scissor lift: quick to start, and noisy.
struct obj_moving : RisingPlatform {
    Ref<obj_movingback> backer;
    Voice evnoise;

    void create() override;
    void end_step() override;
    void on_remove() override;
};

void obj_moving::create() {
    RisingPlatform::create();
    backer = spawn<obj_movingback>();
    backer->deck = *this;
    backer->depth = depth + 1;
    backer->visible = false;
}

void obj_moving::end_step() {
    RisingPlatform::end_step();
    if (backer && state == State::rising) backer->visible = true;
    if (backer && state == State::resting) backer->visible = false;

    if (y == previous_position().y) {
        game().audio.stop(evnoise);
    } else if (!game().audio.playing(evnoise)) {
        evnoise = game().loop_sound(Elevator, 100);
    }
}

void obj_moving::on_remove() {
    game().audio.stop(evnoise);
    if (backer) backer->remove();
}

/// A scissor lift twice as wide, for the suit and what walks beside it.
struct obj_moving_wide : obj_moving {};

/// A hovering pad: silent, and slow to start.
struct obj_moving2 : RisingPlatform {
    void create() override {
        RisingPlatform::create();
        delay_at_rest = 30;
        delay_when_sinking = 16;
    }
};

template <int cells>
void rise_at_most(RisingPlatform& platform) {
    platform.min_y = platform.y - cells * cell_size;
}

void rise_off_screen(RisingPlatform& platform) {
    platform.min_y = default_top;
}

}  // namespace

void add_rising_platform(Catalogue& catalogue) {
    catalogue.object<RisingPlatform, obj_wall>("RisingPlatform");
    catalogue.object<obj_moving, RisingPlatform>("obj_moving");
    catalogue.object<obj_moving2, RisingPlatform>("obj_moving2");
    catalogue.object<obj_moving_wide, obj_moving>("obj_moving_wide");
    catalogue.object<obj_movingback, GameObject>("obj_movingback");

    catalogue.method("movingplat_setminy", rise_off_screen);
    catalogue.method("movingplat_setminy1", rise_at_most<1>);
    catalogue.method("movingplat_setminy2", rise_at_most<2>);
    catalogue.method("movingplat_setminy3", rise_at_most<3>);
    catalogue.method("movingplat_setminy4", rise_at_most<4>);
    catalogue.method("movingplat_setminy5", rise_at_most<5>);
    catalogue.method("movingplat_setminy6", rise_at_most<6>);
}
