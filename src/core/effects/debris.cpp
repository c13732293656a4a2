// Pieces of what has broken: rock, rubble, enemies and the player.

#include <algorithm>
#include <array>
#include <cmath>

#include "core/effects.h"
#include "core/screen_effects.h"
#include "enemies/services.h"
#include "sounds/common.h"
#include "sounds/effects.h"
#include "sprites/effects.h"
#include "world/services.h"

namespace {

/// One axis of a bounce, with the share of its speed that a piece keeps.
struct Axis {
    Vec2 unit;
    double off_wall;
    double off_rock;
};

constexpr Axis sideways{{1, 0}, 0.8, 0.69};
constexpr Axis upright{{0, 1}, 0.5, 0.49};
// The last figure is never applied, since move_along() uses it only for an obj_rockpart, which
// rubble is not.
constexpr Axis rubble_upright{{0, 1}, 0.68, 0};

constexpr int longest_approach = 20;
constexpr double gravity = 0.35;
constexpr double rock_drag = 0.001;
constexpr double audible_speed = 1;
constexpr int debris_life = 120;
constexpr double lowest_impact_pitch = 0.8;
constexpr double highest_impact_pitch = 1.3;
constexpr int blink_below = 40;
constexpr int blink_period = 4;

constexpr int fuse_ticks = 90;
constexpr int fuse_spread = 20;

constexpr double rubble_drag = 0.015;
constexpr double rubble_skid = 0.95;
constexpr double rubble_right_limit = 268;  ///< Keeps it clear of the wreck.

constexpr double gib_gravity = 0.15;
constexpr double gib_lost_beyond = 16;

constexpr double spark_speed = 2;
constexpr int spark_frames = 20;

enum class Hit { nothing, wall, rock };

// Moves a piece along one axis, reports what it met and turns its speed back. Callers run it for
// each axis in turn, so that a hit on one leaves the speed on the other alone.
Hit move_along(Debris& piece, const Axis& axis, double& speed) {
    const Vec2 target = piece.exact + axis.unit * speed;
    if (piece.touching_at<obj_wall>(target)) {
        const Vec2 step = axis.unit * sign(speed);
        // Creeps up to the wall one unit at a time and stops before touching it. The limit ends
        // the approach after 20 steps.
        for (int taken = 0; taken < longest_approach; ++taken) {
            if (piece.touching_at<obj_wall>(piece.exact + step)) break;
            piece.exact = piece.exact + step;
        }
        speed *= -axis.off_wall;
        return Hit::wall;
    }
    const bool on_rock = piece.is<obj_rockpart>() && piece.touching_at<obj_rockpart>(target);
    if (on_rock) speed *= -axis.off_rock;
    // A rock has already turned the speed by now, so the piece moves away in the same call: 4
    // sideways becomes -2.76, and it goes back 2.76.
    piece.exact = piece.exact + axis.unit * speed;
    return on_rock ? Hit::rock : Hit::nothing;
}

bool audible(double speed) {
    return std::abs(speed) > audible_speed;
}

constexpr std::array impact_sounds{snd_debris1, snd_debris2, snd_debris3, snd_debris4,
                                   snd_debris5, snd_debris6, snd_debris7, snd_debris8};

/// A wreck breaking apart throws a hundred pieces that land together: heard all at once they
/// would drown the scene in noise, so one short impact at a time stands for the rest.
bool clattering(const Game& game) {
    return std::ranges::any_of(impact_sounds,
                               [&](SoundId sound) { return game.audio.playing(sound); });
}

void clatter(Debris& piece) {
    // Drawn even when unheard, so that the pieces fly alike either way.
    const int last = static_cast<int>(impact_sounds.size()) - 1;
    const SoundId sound = impact_sounds.at(static_cast<std::size_t>(piece.random().whole(0, last)));
    const double pitch = piece.random().real(lowest_impact_pitch, highest_impact_pitch);
    Game& game = piece.game();
    if (!clattering(game)) game.audio.play(sound, {.priority = 1, .pitch = pitch});
}

void settle(Debris& piece, double drag) {
    // Only the shown position is rounded. The fraction stays in exact, so that slow speeds still
    // add up from step to step.
    piece.move_to({std::round(piece.exact.x), std::round(piece.exact.y)});
    piece.hspd = approach(piece.hspd, 0, drag);
    piece.vspd += gravity;
}

void blink(Debris& piece, int life_left) {
    // Flips at each multiple of 4 below 40, so first at 36, then at 32 and 28.
    if (life_left < blink_below && life_left % blink_period == 0) piece.visible = !piece.visible;
}

void explode(Debris& piece) {
    piece.spawn<obj_splosion>();
    piece.spawn<obj_bubble>();
    piece.spawn<obj_shakesmall2>();
    piece.spawn<obj_bulimp>();
    play_heavy_explosion(piece.game());
}

}  // namespace

void Debris::create() {
    // Later steps start from exact, so whoever moves the piece after this must change exact too,
    // or settle() puts it back.
    exact = position();
    hspd = random().real(-2, 2);
    vspd = -6;
    frame_speed = 0;
    life = debris_life;
}

void Debris::tick() {
    const bool knocked = move_along(*this, sideways, hspd) != Hit::nothing && audible(hspd);
    const double fall = vspd;
    const Hit below = move_along(*this, upright, vspd);
    // A wall is judged by the speed after the bounce, a rock by the speed before it: a fall at 1.5
    // is heard on rock, but on a wall it has become 0.75 and is silent.
    const bool landed = below != Hit::nothing && audible(below == Hit::rock ? fall : vspd);
    if (knocked || landed) clatter(*this);
    settle(*this, rock_drag);

    if (count_down(life)) return remove();
    blink(*this, life);
}

void obj_rockswimmer_particles::create() {
    Debris::create();
    vspd = random().real(-1.5, 1.5);
    life = fuse_ticks + random().whole(0, fuse_spread);
}

void obj_rockswimmer_particles::tick() {
    const bool was_visible = visible;
    Debris::tick();
    // The base tick has just removed the piece at the end of its life, yet the piece still serves
    // as the place of the blast.
    if (removed()) return explode(*this);
    // Every second flip beeps: the piece is hidden at 36 ticks left, shown with a beep at 32 and
    // hidden again at 28.
    if (visible && !was_visible) game().play_sound(snd_boss2_TimerBeep, 5);
}

void obj_rubblepart::create() {
    Debris::create();
    hspd = random().real(1, 2.3);
    vspd = -4;
    // The empty tick() leaves life unused here, so this timer ends the piece and step() takes the
    // blinking from it.
    set_timer(0, debris_life);
}

void obj_rubblepart::step() {
    // Taken before the bounce changes it. It also decides for sideways knocks, so a piece sliding
    // with little vertical speed stays silent.
    const bool fast = audible(vspd);
    const bool knocked = move_along(*this, sideways, hspd) == Hit::wall;
    const bool landed = move_along(*this, rubble_upright, vspd) == Hit::wall;
    if (landed) hspd *= rubble_skid;
    if (fast && (knocked || landed)) clatter(*this);

    if (exact.x > rubble_right_limit) {
        // Taking off whole pixels keeps the fraction: 270.3 is 2.3 too far, so 3 come off and
        // leave 267.3.
        exact.x -= std::ceil(exact.x - rubble_right_limit);
        hspd = -std::abs(hspd);
    }
    settle(*this, rubble_drag);
    blink(*this, timer_left(0));
}

void obj_enemy_gibs::tick() {
    vspd += gib_gravity;
    if (count_down(turn_timer)) {
        turn_timer = ticks_between_turns;
        // A quarter turn the way the piece flies: going left, 0 becomes 270. Without sideways
        // speed it does not turn.
        rotation = wrap(rotation + 90 * sign(hspd), 0, 360);
        spawn<obj_dust_cloud_walk>();
    }
    move_by({hspd, vspd});
    if (!in_view(gib_lost_beyond)) remove();
}

void obj_enemy_gibs::draw() {
    if (!index) return;
    const int half_width = sprite_info().width / 2;
    const int half_height = sprite_info().height / 2;
    // In a sprite of 32 by 24, index 3 takes the 16 by 12 part that begins at 16, 12.
    const Rect quarter{*index % 2 * half_width, *index / 2 * half_height, half_width, half_height};
    const Vec2 turned = along(rotation);
    const Vec2 corner{x - turned.x * half_width / 2, y - turned.y * half_height / 2};
    graphics().sprite_part(sprite, 0, quarter, corner, {.rotation = rotation});
}

void obj_particle1::create() {
    depth = -3;
    motion.direction = 45 * random().whole(0, 7);
    motion.speed = spark_speed;
    // Spreads the whole animation over the spark's life: a sprite of 10 frames advances by 0.5 at
    // a time.
    frame_speed = static_cast<double>(frame_count()) / spark_frames;
    set_timer(0, spark_frames);
}

void add_debris(Catalogue& catalogue) {
    catalogue.object<Debris, Particle>("Debris");
    catalogue.object<obj_rockpart, Debris>("obj_rockpart");
    catalogue.object<obj_rockpart_wallonly, Debris>("obj_rockpart_wallonly");
    catalogue.object<obj_rockswimmer_particles, Debris>("obj_rockswimmer_particles");
    catalogue.object<obj_rubblepart, Debris>("obj_rubblepart");
    catalogue.object<obj_enemy_gibs, Particle>("obj_enemy_gibs");
    catalogue.object<obj_particle1, GameObject>("obj_particle1");
}
