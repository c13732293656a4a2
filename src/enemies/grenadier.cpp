/*
 * Walks an enemy along a ledge and stops it at intervals to throw grenades, then handles what
 * those grenades do when they go. The first state reveals it in a puff, and from then on patrol
 * and throw hand over to each other. `dir` decides the walk, the facing and the side the muzzle is
 * on, while `shoot_count` tells the throw when it is done. The removal code for heavy grenades
 * adds its effects on top of the ordinary grenade's.
 */
#include "enemies/grenadier.h"

#include "core/effects.h"
#include "core/screen_effects.h"
#include "enemies/behaviour.h"
#include "enemies/homing_rocket.h"
#include "sounds/common.h"
#include "sounds/enemies/grenadier.h"
#include "sounds/enemies/machines.h"
#include "sprites/enemies/grenadier.h"
#include "world/movement.h"

namespace {

constexpr double walk_speed = 0.2;
constexpr double step_speed = 0.1;
constexpr int frames_per_step = 4;
constexpr int patrol_timer_max = 180;
constexpr int wait_per_grenadier = 45;
constexpr int grenades_per_throw = 2;
constexpr int release_frame = 10;
constexpr Vec2 muzzle{-2, -13};

/// A walking churn. It paces its ledge, and now and then lobs a grenade to either side.
struct obj_grenadier : MovingEnemy {
    int dir = 1;
    int patrol_timer = 0;
    int shoot_count = grenades_per_throw;

    void create() override;
};

void scr_grenadier_patrol(obj_grenadier& grenadier);

void lob_grenade(obj_grenadier& grenadier) {
    auto& grenade = grenadier.spawn<obj_grenade_grenadier>({muzzle.x * grenadier.dir, muzzle.y});
    // Counts 2, 1, 0: the first grenade keeps the hspd it was created with, and the last has it
    // reversed and flies to the other side.
    if (--grenadier.shoot_count == 0) grenade.hspd = -grenade.hspd;
    grenadier.game().play_sound(GrenadeLaunch, 100);
}

void scr_grenadier_shoot(obj_grenadier& grenadier) {
    const bool wrapped = grenadier.animate_actor();
    if (grenadier.on_frame(release_frame)) lob_grenade(grenadier);
    // Leaves only at the end of a pass with the count used up. A pass lobs one grenade, so a throw
    // takes two passes.
    if (!wrapped || grenadier.shoot_count > 0) return;

    grenadier.shoot_count = grenades_per_throw;
    grenadier.sprite = spr_grenadier_walk;
    grenadier.state = scr_grenadier_patrol;
}

void turn_back(obj_grenadier& grenadier) {
    grenadier.dir = -grenadier.dir;
    grenadier.face(grenadier.dir);
    grenadier.iindex = 0;
}

void scr_grenadier_patrol(obj_grenadier& grenadier) {
    grenadier.face(grenadier.dir);
    grenadier.play(spr_grenadier_walk, step_speed);
    if (just_left_frame(grenadier, 0) || just_left_frame(grenadier, frames_per_step)) {
        grenadier.game().play_sound(snd_flamebot_footstep, 100, {0.65, 0.8});
    }
    // At 0.2 pixels a tick, the 180 ticks between throws cover about 36 pixels. The walk below
    // still runs on the tick that starts a throw.
    if (count_down(grenadier.patrol_timer)) {
        grenadier.patrol_timer = patrol_timer_max;
        grenadier.show(spr_grenadier_shoot, 0.2);
        grenadier.state = scr_grenadier_shoot;
    }

    grenadier.hspd = walk_speed * grenadier.dir;
    if (move_or_stop_x(grenadier, grenadier.hspd)) turn_back(grenadier);
    // Tests the body one cell ahead and one pixel lower. A wall there counts as well as floor, so
    // it goes right up to a wall before it turns. After a turn at a wall, `dir` has changed and
    // this looks the new way.
    if (!grenadier.blocked(cell_size * grenadier.dir, 1)) turn_back(grenadier);
}

void scr_grenadier_init(obj_grenadier& grenadier) {
    step_out_in_a_puff(grenadier);
    grenadier.state = scr_grenadier_patrol;
}

void obj_grenadier::create() {
    obj_enemy::create();
    start_in(scr_grenadier_init);
    hp = 16;
    stuntimer = 5;
    stun_state = enemy_state_stun_sprite_override;
    stun_sprite = spr_grenadier_stun;
    hitsound = snd_grenadier_hit;
    visible = false;
    dir = random().sign();
    // Spreads out the first throws: 45 ticks for a count of one, 90 for two. Later waits are 180
    // for each of them, so the spacing carries on.
    patrol_timer = wait_per_grenadier * game().count<obj_grenadier>();
}

}  // namespace

void obj_grenade_grenadier::create() {
    obj_grenade::create();
    atk = 2;
}

void HeavyGrenade::on_remove() {
    obj_grenade::on_remove();
    // With c_destroy set, only the ordinary grenade's removal runs, without the big explosion, the
    // bubble, the shake or the heavy sound.
    if (c_destroy) return;

    spawn<obj_grenade_explosion_big>();
    spawn<obj_bubble>();
    spawn<obj_shakesmall2>();
    play_heavy_explosion(game());
}

void add_grenadier(Catalogue& catalogue) {
    catalogue.object<obj_grenadier, obj_enemy>("obj_grenadier");
    catalogue.object<obj_grenade_grenadier, obj_grenade>("obj_grenade_grenadier");
}
