/*
 * Counts the cat's steps on a treadmill and drives the linked platform with them. tread records a
 * step, and the next tick clamps the count, turns the tread, locks at either end if allowed, and
 * passes the change on to the platform.
 */
#include "world/platforms/treadmill.h"

#include <algorithm>

#include "core/screen_effects.h"
#include "core/sustained_sounds.h"
#include "sounds/world/platforms.h"
#include "sprites/world/platforms.h"

namespace {

constexpr double frames_per_step = 0.5;
constexpr int lock_shake = 10;

void lock(obj_treadmill_locker& treadmill) {
    Game& game = treadmill.game();
    treadmill.locked = true;
    shake_screen(game, lock_shake);
    game.play_sound(snd_treadmill_stop, 5);
    game.audio.stop(snd_treadmill);
}

/// The tread runs against the cat's steps.
void turn(obj_treadmill_locker& treadmill) {
    const int steps = treadmill.energy - treadmill.energy_last;
    treadmill.energy_last = treadmill.energy;
    // Half a frame per step, so one step to the right gives a frame speed of -0.5. If follow took
    // a step back, the next tick sees the difference and turns the tread the other way.
    treadmill.frame_speed = -steps * frames_per_step;
    treadmill.animate_actor();
    if (steps != 0) play_unless_playing(treadmill.game(), snd_treadmill, 5);
}

void run(obj_treadmill_locker& treadmill) {
    treadmill.energy = std::clamp(treadmill.energy, -treadmill.max_energy, treadmill.max_energy);
    if (!treadmill.nonLockable) {
        if (std::abs(treadmill.energy) == treadmill.max_energy) lock(treadmill);
        if (treadmill.energy == 0) treadmill.game().audio.stop(snd_treadmill);
    }
    turn(treadmill);
}

}  // namespace

void obj_treadmill_locker::create() {
    obj_wall::create();
    shake_max = 4;
    frame_speed = 0;
}

void obj_treadmill_locker::tick() {
    if (locked) {
        iindex = 0;
    } else {
        run(*this);
    }
    // The tick that locks still gets here, so the last step reaches the platform. Steps clamped
    // away at the end of the range leave no difference and move nothing.
    if (energy == energy_previous || !plat) return;
    plat->follow(*this);
    energy_previous = energy;
}

bool obj_treadmill_locker::tread(int side) {
    if (locked) return false;
    // Keeping the count from before the step lets tick notice the change and lets follow undo it.
    energy_previous = energy;
    energy += side;
    return true;
}

void add_treadmill(Catalogue& catalogue) {
    catalogue.object<obj_treadmill_locker, obj_wall>("obj_treadmill_locker");
    catalogue.method<obj_treadmill_locker>(
        "make_treadmill_nonlockable",
        [](obj_treadmill_locker& treadmill) { treadmill.nonLockable = true; });
}
