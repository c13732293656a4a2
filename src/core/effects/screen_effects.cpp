/*
 * Shakes the screen and flashes it white through short-lived objects that a caller creates and can
 * then leave alone. A running shake copies its remaining frames into the run state each step, so
 * its strength falls with time, and it writes 0 when its timer ends. A flash keeps its own charge
 * and covers the view while that is high.
 */
#include "core/screen_effects.h"

#include <algorithm>

namespace {

constexpr int small_shake = 5;
constexpr int medium_shake = 6;

struct obj_shaketiny : GameObject {
    void create() override { shake_screen(game(), small_shake); }

    void timer(int /*slot*/) override {
        game().run.shake = 0;
        remove();
    }
};

struct obj_flash : GameObject {
    double charge = 1;  ///< Runs down to 0 once for each repeat. Above a half, the view is lit.
    double timer_speed = 1;
    int timer_rep = 0;

    void create() override { depth = -20; }

    void end_step() override {
        // A speed of 0.25 takes the charge through 0.75, 0.5, 0.25 and 0. Of these only 0.75
        // lights the view, as exactly a half does not count.
        charge -= timer_speed;
        if (sign(charge) > 0) return;
        if (count_down(timer_rep)) {
            remove();
        } else {
            charge = 1;
        }
    }

    void draw() override {
        if (sign(charge - 0.5) > 0) graphics().clear(colors::white);
    }
};

}  // namespace

void obj_shake::create() {
    game().run.shake = 1;
    set_timer(0, 1);
}

void obj_shake::timer(int /*slot*/) {
    game().run.shake = 0;
    remove();
}

// Of several shakes the newest writes last, and so wins while it runs.
void obj_shake::step() {
    game().run.shake = frames_left();
}

int obj_shake::frames_left() const {
    return timer_left(0);
}

void obj_shakesmall::create() {
    shake_screen(game(), small_shake);
}

void obj_shakesmall2::create() {
    shake_screen(game(), medium_shake);
}

void shake_screen(Game& game, int frames) {
    // Replaces the one-frame timer that create() has set; the lower bound turns 0 or a negative
    // length into one frame.
    game.create<obj_shake>().set_timer(0, std::max(frames, 1));
}

void scr_flash(Game& game, double speed, int repeats) {
    auto& flash = game.create<obj_flash>();
    flash.timer_speed = speed;
    flash.timer_rep = repeats;
}

void add_screen_effects(Catalogue& catalogue) {
    catalogue.object<obj_flash, GameObject>("obj_flash");
    catalogue.object<obj_fullscreen_shader, GameObject>("obj_fullscreen_shader");
    catalogue.object<obj_shake, GameObject>("obj_shake");
    catalogue.object<obj_shakesmall, GameObject>("obj_shakesmall");
    catalogue.object<obj_shakesmall2, GameObject>("obj_shakesmall2");
    catalogue.object<obj_shaketiny, GameObject>("obj_shaketiny");
}
