/*
 * Moves a bomb that opens, falls and can be knocked aside, then turns it into flames that creep
 * along the floor both ways. A bomb's tick sets its speed, lets a hit replace that speed, and then
 * moves it, so a deflection counts in the same tick. Coming up against something above or below
 * calls `burst_into_flames()`, which starts one flame for each side. A flame stands still and,
 * near its end, makes the next one a cell further on.
 */
#include "enemies/bomb.h"

#include "core/effects.h"
#include "core/screen_effects.h"
#include "enemies/behaviour.h"
#include "player/damage.h"
#include "player/rocket.h"
#include "player/services.h"
#include "sounds/enemies/bomb.h"
#include "sounds/player/weapons.h"
#include "sprites/enemies/bomb.h"
#include "sprites/player/turret.h"
#include "world/platforms/bridge.h"

namespace {

constexpr double spin_per_speed = 0.1;
constexpr double deflection_speed = 3;
constexpr Vec2 foot{0, 10};
constexpr int blast_shake = 15;

constexpr int flame_atk = 2;
constexpr int dying_frames = 3;  // A flame spreads this long before its end.
constexpr int tongue_first_frame = 2;
constexpr int tongue_last_hot_frame = 4;

bool meets_floor(const GameObject& mover, double dx, double dy) {
    return mover.blocked(dx, dy) || mover.touching<obj_bridgenode>(dx, dy);
}

bool lands_at(const obj_carrybot_bomb& bomb, double dx, double dy) {
    return bomb.lands_on_bridges ? meets_floor(bomb, dx, dy) : bomb.blocked(dx, dy);
}

void open_or_spin(obj_carrybot_bomb& bomb) {
    const bool wrapped = bomb.animate_actor();
    if (bomb.sprite == spr_carrybot_bomb_open) {
        // A hanging bomb has its speed cleared on each tick, so its fall starts from rest once it
        // is open.
        bomb.vspd = bomb.hangs_while_opening ? 0 : bomb.vspd + bomb.grav;
        if (bomb.on_last_frame()) bomb.show(spr_carrybot_bomb_fall, bomb.frame_speed);
        return;
    }
    if (wrapped) bomb.game().play_sound(snd_carrybomb_spin, 100);
    bomb.vspd += bomb.grav;
    // A faster bomb spins faster: speeds of 3 and 4 make 5 along the path, so 0.5 frames a tick.
    bomb.frame_speed = spin_per_speed * std::hypot(bomb.hspd, bomb.vspd);
}

void knock_away(obj_carrybot_bomb& bomb, const Instance& hitter) {
    const Vec2 speed = along(direction(hitter.position(), bomb.position()), deflection_speed);
    bomb.hspd = speed.x;
    bomb.vspd = speed.y;
}

void take_deflection(obj_carrybot_bomb& bomb) {
    // Hits are tested where the bomb is about to be. At most one counts in a tick: a shot before a
    // rocket, a rocket before the player, who must be spinning.
    const Vec2 next = bomb.position() + Vec2{bomb.hspd, bomb.vspd};
    if (auto* shot = bomb.touching_at<obj_bullet_sm>(next)) {
        knock_away(bomb, *shot);
        shot->remove();
    } else if (auto* rocket = bomb.touching_at<obj_rocket_new>(next)) {
        knock_away(bomb, *rocket);
        rocket->spawn<obj_rocketboom>().pushplayer = true;
        rocket->remove();
    } else if (auto* player = bomb.touching_at<obj_player>(next); player && player->spinning()) {
        knock_away(bomb, *player);
        bounce_spin_off(*player, bomb.position());
    }
}

/// True when it has come up against something.
bool move_up_or_down(obj_carrybot_bomb& bomb) {
    if (!lands_at(bomb, 0, bomb.vspd)) {
        bomb.y += bomb.vspd;
        return false;
    }
    const int step = sign(bomb.vspd);
    // Closes the gap a pixel at a time. At a speed of 4.6 it takes up to 5 steps and stops short
    // of the obstacle. Moving up works the same way, so a ceiling also counts as a landing.
    for (int taken = 0; taken < std::abs(bomb.vspd) && !lands_at(bomb, 0, step); ++taken) {
        bomb.y += step;
    }
    return true;
}

void make_fiery(obj_enemy& flame, double frame_speed) {
    flame.atk = flame_atk;
    flame.spinhurt = true;
    flame.frame_speed = frame_speed;
}

void try_to_spread(obj_bombflame& flame) {
    // `hspd` is 1 or -1 here and serves as a direction: the flame itself does not move by it.
    const double ahead = cell_size * flame.hspd;
    // The next cell must be free and have floor or a bridge one pixel below. If not, the flame
    // tries again each tick until it ends, and a wall or gap so ends the chain.
    if (flame.blocked(ahead, 0) || !meets_floor(flame, ahead, 1)) return;
    flame.spawn<obj_bombflame>({ahead, 0}).hspd = flame.hspd;
    flame.hasCreatedChild = true;
    // Without a mask the old flame touches nothing while it dies down, leaving the new one to do
    // harm.
    flame.mask = spr_mask_none;
}

}  // namespace

void burst_into_flames(GameObject& bomb) {
    Game& game = bomb.game();
    bomb.remove();
    bomb.spawn<obj_grenade_explosion>(foot);
    game.audio.fade(game.play_sound(snd_rocket_explosion, 100, 0.6), 0.8, 70);
    shake_screen(game, blast_shake);
    for (const int side : {-1, 1}) bomb.spawn<obj_bombflame>().hspd = side;
}

void obj_carrybot_bomb::create() {
    frame_speed = 0.2;
}

void obj_carrybot_bomb::tick() {
    open_or_spin(*this);
    take_deflection(*this);
    move_or_bounce_x(*this, hspd);
    if (move_up_or_down(*this)) {
        burst_into_flames(*this);
    } else {
        remove_if_outside_area(*this);  // Its carrier waits for it to be gone.
    }
}

void obj_bombflame::create() {
    obj_enemy::create();
    make_fiery(*this, 0.25);
    // Done before the tongue is spawned, since the tongue is placed from the flame's final
    // position.
    rise_out_of_wall(*this);
    spawn<obj_bombflame_top>(foot).iindex = tongue_first_frame;
    game().play_sound(snd_groundflame, 100);
}

void obj_bombflame::tick() {
    animate_actor();
    // With 10 frames at 0.25 a tick, spreading starts at 6.75. It comes before the removal below,
    // so the last tick can still spread.
    const bool dying_down = iindex + frame_speed >= frame_count() - dying_frames;
    if (dying_down && !hasCreatedChild) try_to_spread(*this);
    if (animation_ending(*this)) remove();
}

void obj_bombflame_top::create() {
    obj_enemy::create();
    make_fiery(*this, 0.4);
}

void obj_bombflame_top::tick() {
    animate_actor();
    if (iindex > tongue_last_hot_frame) mask = spr_mask_none;
    if (on_last_frame()) remove();
    // Flickers by the frame counter's fraction: at 0.4 a tick, 2.4 is shown, 2.8 hidden, 3.2 shown
    // and 3.6 hidden.
    visible = iindex - std::floor(iindex) <= 0.5;
}

void add_bomb(Catalogue& catalogue) {
    catalogue.object<obj_carrybot_bomb, ACTOR>("obj_carrybot_bomb");
    catalogue.object<obj_bombflame, obj_enemy>("obj_bombflame");
    catalogue.object<obj_bombflame_top, obj_enemy>("obj_bombflame_top");
}
