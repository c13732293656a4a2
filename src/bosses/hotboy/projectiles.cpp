/*
 * Fires the hot-boy's shots and flies his lava bullet. Effects 2, 3 and 4 act as they are created:
 * the effect removes itself, looks for the core and, if one exists, puts a bomb, a bullet or a
 * rocket at the muzzle. Bomb and bullet start with a speed to the right, which the effect then
 * turns to the core's side. From there the shot runs by itself; bomb and rocket build on their
 * base types, while the bullet has its own arc and landing.
 */
#include "bosses/hotboy/projectiles.h"

#include <algorithm>
#include <cmath>

#include "bosses/hotboy/hotboy.h"
#include "core/effects.h"
#include "core/screen_effects.h"
#include "enemies/flamebot.h"
#include "player/services.h"
#include "sounds/common.h"
#include "sounds/enemies/contract.h"
#include "sprites/bosses/hotboy.h"

namespace {

constexpr Vec2 muzzle{2, 21};  // From the core, for a core facing right.

constexpr double bomb_throw_up = -3;
constexpr int bomb_slowest = 3;
constexpr int bomb_fastest = 5;

constexpr double bullet_slowest = 0.8;
constexpr double bullet_fastest = 2.5;
constexpr double bullet_frame_speed = 0.25;
constexpr double shot_earshot = 5;
constexpr int bullet_sound_priority = 5;
constexpr int bullet_hit_shake = 6;
constexpr Vec2 bullet_blast{0, 8};

constexpr double flame_behind = 8;

/// In front of every actor.
double front_depth(const Game& game) {
    // A lower depth is nearer the front. Starting from 0 caps the result at -1: depths 10 and -4
    // give -5, depths 10 and 20 give -1.
    double least = 0;
    for (const auto& actor : game.all<ACTOR>()) least = std::min<double>(least, actor.depth);
    return least - 1;
}

/// Fires one T from the core's muzzle, and hands back the core's facing. Without a core the
/// effect does nothing.
template <class T>
T* fire_from_core(GameObject& effect) {
    Game& game = effect.game();
    effect.remove();
    const auto* core = game.first<obj_custom9>();
    if (!core) return nullptr;
    const double facing = core->x_scale < 0 ? -1 : 1;
    // The offset is mirrored with the core: for a core at (100, 50) facing left, the shot starts
    // at (98, 71).
    auto& shot = game.create<T>(core->position() + Vec2{muzzle.x * facing, muzzle.y});
    shot.depth = front_depth(game);
    return &shot;
}

double core_facing(const Game& game) {
    const auto* core = game.first<obj_custom9>();
    return core && core->x_scale < 0 ? -1 : 1;
}

/// Steps up to a wall, a pixel at a time, along one axis.
void close_in(obj_hotboy_bullet& bullet, Vec2 step, double most) {
    // Testing before the step leaves the bullet against the wall, not in it; rounding up lets a
    // speed of 0.8 still try one pixel.
    for (int taken = 0; taken < std::ceil(most) && !bullet.blocked(step.x, step.y); ++taken) {
        bullet.move_by(step);
    }
}

bool land(obj_hotboy_bullet& bullet) {
    if (bullet.blocked(bullet.hspd, 0)) {
        close_in(bullet, {static_cast<double>(sign(bullet.hspd)), 0}, std::abs(bullet.hspd));
    } else if (bullet.blocked(0, bullet.vspd)) {
        close_in(bullet, {0, static_cast<double>(sign(bullet.vspd))}, std::abs(bullet.vspd));
    } else {
        return false;
    }
    bullet.remove();
    shake_screen(bullet.game(), bullet_hit_shake);
    bullet.spawn<obj_grenade_explosion>(bullet_blast);
    return true;
}

}  // namespace

template <>
void obj_fx<2>::create() {
    const double facing = core_facing(game());
    if (auto* bomb = fire_from_core<obj_hotboy_bomb>(*this)) bomb->hspd *= facing;
}

template <>
void obj_fx<3>::create() {
    const double facing = core_facing(game());
    if (auto* bullet = fire_from_core<obj_hotboy_bullet>(*this)) bullet->hspd *= facing;
}

template <>
void obj_fx<4>::create() {
    fire_from_core<obj_hotboy_rocket>(*this);
}

double hotboy_bullet_speed(double multiplier, int in_flight) {
    // With a multiplier of 1, one or two in flight give 1 or 2 as they are; three passes 2.5 and
    // is wrapped back into the range.
    return wrap(multiplier * in_flight, bullet_slowest, bullet_fastest);
}

void obj_hotboy_bomb::create() {
    obj_carrybot_bomb::create();
    hspd = random().whole(bomb_slowest, bomb_fastest);
    vspd = bomb_throw_up;
    hangs_while_opening = false;
    lands_on_bridges = false;
}

void obj_hotboy_bullet::create() {
    obj_enemy::create();
    frame_speed = bullet_frame_speed;
    destroyontouch = true;
    const auto* boss = game().first<obj_hotboy1>();
    hspd =
        hotboy_bullet_speed(boss ? boss->bullet_multiplier : 1, game().count<obj_hotboy_bullet>());
    if (in_view(shot_earshot)) game().play_sound(snd_shot, bullet_sound_priority, {0.9, 1.1});
}

void obj_hotboy_bullet::tick() {
    animate_actor();
    // From vspd -3 and grav 0.08, the first 38 ticks skip the wall test while the bullet climbs
    // about 58 pixels. Returning here keeps a removed bullet from moving on.
    if (vspd > 0 && land(*this)) return;
    x += hspd;
    y += vspd;
    vspd += grav;
}

void obj_hotboy_bullet::on_remove() {
    if (!c_destroy) spawn<obj_grenade_explosion>();
    obj_enemy::on_remove();
}

void obj_hotboy_rocket::create() {
    obj_guardian_rocket::create();
    hitsound = snd_enemy_hit;  // The family's, not the guardian's.
}

bool obj_hotboy_rocket::struck() const {
    const auto* boss = game().first<obj_hotboy1>();
    // Walls do not stop the rocket while it overlaps the seat, but touching an obj_bullet_sm still
    // does.
    const bool leaving_seat = boss && boss->bottom && overlaps(*boss->bottom);
    return (!leaving_seat && blocked()) || touching<obj_bullet_sm>();
}

void obj_hotboy_rocket::trail() {
    obj_guardian_rocket::trail();
    // The count returns early at 15 down to 1 and passes at 0, so a flame comes on every sixteenth
    // call.
    if (flametimer-- > 0) return;
    flametimer = flametimer_max;
    const double back = rotation + 180;
    spawn<obj_flamebot_flame>(along(back, flame_behind)).movedir = back;
}

void obj_hotboy_rocket::on_remove() {
    // The guardian's own on_remove is bypassed below, so the hum has to be stopped here.
    game().audio.stop(hum);
    obj_enemy::on_remove();  // It leaves no blast of its own.
}

void add_hotboy_projectiles(Catalogue& catalogue) {
    catalogue.object<obj_fx<2>, GameObject>("obj_fx2");
    catalogue.object<obj_fx<3>, GameObject>("obj_fx3");
    catalogue.object<obj_fx<4>, GameObject>("obj_fx4");
    catalogue.object<obj_hotboy_bomb, obj_carrybot_bomb>("obj_hotboy_bomb");
    catalogue.object<obj_hotboy_bullet, obj_enemy>("obj_hotboy_bullet");
    catalogue.object<obj_hotboy_rocket, obj_guardian_rocket>("obj_hotboy_rocket");
}
