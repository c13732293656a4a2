// A toad that drifts in a bubble until that is popped, and then hops after the player.

#include "sounds/enemies/froggo.h"

#include <algorithm>

#include "enemies/behaviour.h"
#include "player/player.h"
#include "sounds/common.h"
#include "sounds/enemies/frog.h"
#include "sprites/enemies/froggo.h"
#include "world/liquid.h"
#include "world/movement.h"

namespace {

constexpr double drift_speed = 0.5;
// The wobble's direction turns one degree a tick, so on its own it would trace a circle 90 pixels
// round (0.25 * 360), about 29 across.
constexpr double wobble_speed = 0.25;

constexpr int rest_ticks = 60;
constexpr double gravity = 0.12;
constexpr double top_fall = 4;
constexpr double top_rise = 6;
constexpr double stumble = 1;  // Upward speeds, these three.
constexpr double low_jump = 3;
constexpr double high_jump = 4;
constexpr double notices_within = 144;
constexpr int middle_probe = 48;

// Floats until popped, and from then on alternates between resting and jumping. No state leads
// back to the bubble. While it floats, `exact` carries the position from tick to tick; the jump
// works in whole pixels and does not use it.
struct obj_froggo : MovingEnemy {
    double hdir = 0;  ///< Which way the bubble drifts, and how keenly.
    double vdir = 0;
    int sin_ticker = 0;
    Vec2 exact;  ///< Of the bubble. Its position is this, rounded.
    int jump_timer = rest_ticks;

    void create() override;
    void tick() override;
};

void scr_froggo_idle(obj_froggo& froggo);

// ---- Hopping ----

void land(obj_froggo& froggo) {
    froggo.state = scr_froggo_idle;
    froggo.sprite = spr_froggo;
    froggo.frame_speed = 0.1;
    // hspd is left alone. Resting does not apply it, but a later stumble moves with it.
    froggo.vspd = 0;
    froggo.jump_timer = rest_ticks;
}

void scr_froggo_jump(obj_froggo& froggo) {
    froggo.iindex = froggo.vspd > 0 ? 1 : 0;
    froggo.vspd = std::min(froggo.vspd + gravity, top_fall);
    // Steps are whole pixels, while vspd keeps its fraction. Traced through this rounding, a
    // take-off at 3 rises 36 pixels and one at 4 rises 65.
    const Vec2 move{std::round(froggo.hspd), std::round(froggo.vspd)};

    if (close_in_x(froggo, move.x)) {
        froggo.hspd = -froggo.hspd;
    } else {
        froggo.x += move.x;
    }
    if (!close_in_y(froggo, move.y)) {
        froggo.y += move.y;
    } else if (froggo.vspd > 0) {
        land(froggo);
    } else {
        // It hit a ceiling, and comes down as fast as it went up: -2.4 turns into 2.4.
        froggo.vspd = -froggo.vspd;
    }
}

void take_to_the_air(obj_froggo& froggo, double vspd) {
    froggo.state = scr_froggo_jump;
    froggo.show(spr_froggo_jump, 0);
    froggo.vspd = vspd;
}

void froggo_jump(obj_froggo& froggo, double hspd, double vspd) {
    // Up is negative, so max limits the rise. Neither the low nor the high jump reaches the limit.
    take_to_the_air(froggo, std::max(vspd, -top_rise));
    froggo.hspd = hspd;
    froggo.face(hspd);
    froggo.game().play_sound(FrogJump, 100);
}

int side_to_jump_to(const obj_froggo& froggo) {
    const auto* player = froggo.game().first<obj_player>();
    // Only the horizontal distance counts, so a player far above or below still draws it. With no
    // player, or one too far off, the side is random.
    const bool near = player && std::abs(player->x - froggo.x) <= notices_within;
    return near ? side_of_player(froggo) : froggo.random().sign();
}

/// Looks at a spot ahead, and makes no jump into a wall that it could not get on top of.
void froggo_calculate_jump(obj_froggo& froggo) {
    const int side = side_to_jump_to(froggo);
    int probe = froggo.random().pick({32, middle_probe, 64});
    double lift = low_jump;

    // Another enemy stands at the spot, with no wall there. Only a probe of 48 can lead to the
    // high jump: it is halved to 24, and a wall at that nearer spot raises the lift. A probe of 32
    // or 64 is tested again unchanged and keeps the low one.
    if (!froggo.blocked(side * probe, 0) && froggo.touching<obj_enemy>(side * probe, 0)) {
        if (probe == middle_probe) probe /= 2;
        if (froggo.blocked(side * probe, 0)) lift = high_jump;
    }
    // Here the lift counts as pixels: the spot must be blocked both level with the toad and 3 or 4
    // pixels higher up.
    const bool walled = froggo.blocked(side * probe, 0) && froggo.blocked(side * probe, -lift);
    if (!walled) froggo_jump(froggo, side, -lift);
}

void keep_to_ground(obj_froggo& froggo) {
    if (froggo.blocked()) return rise_out_of_wall(froggo);
    if (froggo.on_ground()) return;
    // The floor is just out of reach, so it steps down one pixel instead of going into a fall.
    if (froggo.blocked(0, 2)) {
        froggo.y += 1;
    } else {
        take_to_the_air(froggo, -stumble);
    }
}

void scr_froggo_idle(obj_froggo& froggo) {
    froggo.animate_actor();
    if (count_down(froggo.jump_timer)) {
        // The fallback. If froggo_calculate_jump finds the way walled, this small hop stands, with
        // the hspd of the last jump; otherwise the jump overwrites it.
        take_to_the_air(froggo, -stumble);
        froggo_calculate_jump(froggo);
    }
    keep_to_ground(froggo);
}

// ---- In the bubble ----

void pop(obj_froggo& froggo) {
    // A bubble that was rising lets it drop from rest; any other gives it a small hop first.
    take_to_the_air(froggo, froggo.vspd < 0 ? 0 : -stumble);
    froggo.hspd = -froggo.hspd;
    froggo.stun_sprite = spr_froggo_stun;
    froggo.game().play_sound(FrogBubblePop, 100);
}

void scr_froggo_float(obj_froggo& froggo) {
    froggo.sin_ticker = (froggo.sin_ticker + 1) % 360;
    const Vec2 wobble = along(-froggo.sin_ticker, wobble_speed);
    froggo.hspd = drift_speed * froggo.hdir + wobble.x;
    froggo.vspd = drift_speed * froggo.vdir + wobble.y;

    // Goes back to the unrounded place before moving. Steps are often under half a pixel, and
    // adding them to the rounded position would lose them.
    froggo.move_to(froggo.exact);
    const auto* liquid = froggo.touching<obj_lavatop>();
    // hp_max equals hp from create on, so the first lost hit point pops the bubble. So does
    // touching a liquid that is not water. The rest of the tick still runs after a pop and leaves
    // the toad on a whole pixel for its jump.
    if (froggo.hp < froggo.hp_max || (liquid && !liquid->water)) pop(froggo);

    if (move_or_stop_x(froggo, froggo.hspd)) froggo.hdir = -froggo.hdir;
    if (move_or_stop_y(froggo, froggo.vspd)) froggo.vdir = -froggo.vdir;
    froggo.face(froggo.hdir);
    froggo.exact = froggo.position();
    froggo.move_to(Vec2(platform::to_pixel(froggo.x), platform::to_pixel(froggo.y)));
}

void obj_froggo::create() {
    obj_enemy::create();
    start_in(scr_froggo_float);
    hp = hp_max = 3;
    // With the double counting in tick, about 5 ticks of real stun.
    stuntimer = 10;
    stun_sprite = spr_froggo_bubble_stun;
    gibs_sprite = spr_froggo_gibs;
    hitsound = snd_froggo_hit;
    hdir = random_drift(game());
    vdir = random_drift(game());
    exact = position();
}

/// Counting the stun here as well halves it.
void obj_froggo::tick() {
    enemy_tick_stun_timer(*this);
    state(*this);
}

// ---- Room methods: which way the bubble sets off. The other axis is left to chance ----

void froggo_up(obj_froggo& froggo) {
    // Only the sign is set; the strength that create drew at random is kept. This must therefore
    // run after create.
    if (!froggo.record_for_dump("froggo_up")) froggo.vdir = -std::abs(froggo.vdir);
}

void froggo_left(obj_froggo& froggo) {
    if (!froggo.record_for_dump("froggo_left")) froggo.hdir = -std::abs(froggo.hdir);
}

void froggo_down(obj_froggo& froggo) {
    if (!froggo.record_for_dump("froggo_down")) froggo.vdir = std::abs(froggo.vdir);
}

}  // namespace

void add_froggo(Catalogue& catalogue) {
    catalogue.object<obj_froggo, obj_enemy>("obj_froggo");
    catalogue.method("froggo_down", froggo_down);
    catalogue.method("froggo_left", froggo_left);
    catalogue.method("froggo_up", froggo_up);
}
