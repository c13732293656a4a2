/*
 * Moves the player's projectiles and settles what they hit, on a base that the gun's two shots
 * extend. When a gun shot is created it sets its own figures and backs out of any wall it was made
 * in. From then on each tick flies it, leaves a trail, looks for an enemy, a wall and lava in that
 * order, and runs its life down. Flight turns `rotation` and `spd` into `hspd` and `vspd`, which a
 * hit hands on to the enemy.
 */
#include "player/shot.h"

#include <utility>

#include "enemies/services.h"
#include "player/services.h"
#include "sounds/player/weapons.h"
#include "sprites/player/weapons.h"
#include "world/liquid.h"
#include "world/platforms/bridge.h"
#include "world/wall.h"

namespace {

constexpr Pitch varied{0.9, 1.1};
constexpr double enemy_reach = 7;
constexpr double rattle_reach = 72;
constexpr int gun_shot_life = 12;
constexpr int most_steps_back = 9;
constexpr double flash_frame_speed = 0.5;
constexpr int flicker_gap = 2;
constexpr double muzzle_depth = -8;  // In front of the suit and its gun.

/// From a new shot to the player, along the axis of the aim alone.
Vec2 way_back(const GunShot& shot, const obj_player& player) {
    // With a level aim, the player at (100, 50) and the shot at (112, 47), this gives {-12, 0}.
    // Ignoring the height keeps the shot on its line as it backs out.
    const Vec2 gap = player.position() - shot.position();
    return aim::is_level(player.shootdir) ? Vec2{gap.x, 0} : Vec2{0, gap.y};
}

}  // namespace

// ---- The family ----

void player_shot::fly() {
    // The velocity is taken before the speed grows. With a target of 7 and an acceleration of 1.5,
    // the steps are 0, 1.5, 3, 4.5, 6 and then 7.
    const Vec2 velocity = along(rotation, spd);
    hspd = velocity.x;
    vspd = velocity.y;
    spd = approach(spd, target_spd, acceleration);
    move_by(velocity);
}

void player_shot::leave_trail() {
    // This reads the flag and clears it in one go, so only the first call returns here.
    if (std::exchange(init, false)) return;
    Instance& puff = game().create(trail_particle, position());
    puff.rotation = rotation;
    puff.depth = depth + 1;
}

bool player_shot::burn_out(Kind spark) {
    if (!count_down(life)) return false;
    game().create(spark, position()).rotation = rotation;
    remove();
    return true;
}

obj_enemy* player_shot::enemy_in_reach() const {
    return game().in_circle<obj_enemy>(position(), enemy_reach);
}

void player_shot::strike(obj_enemy& enemy) const {
    enemy.hurt_hspd = hspd;
    enemy.hurt_vspd = vspd;
    enemy_take_damage(enemy, atk, hspd, vspd);
}

void player_shot::strike(obj_wall& wall) const {
    // The wear is 1 whatever `atk` is, so the large shot wears a wall no faster than the small
    // one.
    wall.wear(1);
    game().play_sound(wall.hitsound, 1, {0.9, 1.3});
}

void player_shot::rattle(WallShake& solid, double gap, double strength) {
    // The strength falls in a straight line: full at a gap of 0, half at 36, nothing from 72 on.
    if (gap < rattle_reach) solid.shake_wall(strength * (1 - gap / rattle_reach));
}

// ---- The gun's shots ----

void GunShot::tick() {
    animate_actor();
    fly();
    leave_trail();

    if (auto* enemy = enemy_in_reach()) {
        impact();
        strike(*enemy);
        remove();
    }
    if (auto* wall = touching<obj_wall>(); wall && !wall->touching<obj_bridgenode>()) {
        strike(*wall);
        wall->hit_by_gun();
        impact();
        remove();
        return;
    }
    if (touching<obj_lavatop>()) {
        spark();
        remove();
    }
    burn_out(kind<obj_bulimp>);
}

void GunShot::back_out_of_wall(double step) {
    auto* wall = touching<obj_wall>();
    if (!wall) return;
    wall->wear(1);

    const auto* player = game().first<obj_player>();
    // At most nine steps, so a step of 1 backs out by up to 9 pixels and a step of 2 by up to 18.
    // Without a player there is no direction to back out in, and the shot stays where it is.
    for (int taken = 0; player && taken < most_steps_back && blocked(); ++taken) {
        const Vec2 back = way_back(*this, *player);
        move_by({step * sign(back.x), step * sign(back.y)});
    }
}

void obj_bullet_sm::create() {
    target_spd = 7;
    acceleration = 1.5;
    life = gun_shot_life;
    trail_particle = kind<obj_bultrail>;
    frame_speed = flash_frame_speed;
    back_out_of_wall(1);
    game().play_sound(snd_small_gun, 1, varied);
}

void obj_bullet_sm::spark() {
    spawn<obj_bulimp_sm>();
}

void obj_bullet_lg::create() {
    atk = 2;
    target_spd = 12;
    acceleration = 2;
    life = gun_shot_life;
    trail_particle = kind<obj_bultrail_lg>;
    frame_speed = flash_frame_speed;

    const auto* player = game().first<obj_player>();
    // With a wall between the shot and the player, the shot first goes half of the way back along
    // its aim, say from 16 pixels out to 8. This must come before back_out_of_wall(), which wears
    // and leaves only a wall touched at the new place.
    if (player && game().on_line<obj_wall>(position(), player->position())) {
        move_by(way_back(*this, *player) * 0.5);
    }
    back_out_of_wall(2);
    game().play_sound(snd_large_gun, 1, varied);
    game().play_sound(snd_small_gun, 1, varied);
}

void obj_bullet_lg::spark() {
    spawn<obj_bulimp>();
}

void obj_bullet_lg::impact() {
    spark();
    game().play_sound(snd_bulimp_large, 5, varied);
}

// ---- Trails and flashes ----

void obj_bultrail::create() {
    frame_speed = flash_frame_speed;
}

void obj_bultrail::tick() {
    if (count_down(flicker_timer)) {
        flicker_timer = flicker_gap;
        // A fully opaque puff swaps between 1 and 0, so it blinks.
        alpha = 1 - alpha;
    }
    if (animate_actor()) remove();
}

void obj_muzzle::create() {
    frame_speed = flash_frame_speed;
    depth = muzzle_depth;
}

void obj_muzzle::tick() {
    if (animate_actor()) remove();
}

void add_shots(Catalogue& catalogue) {
    catalogue.object<player_shot, ACTOR>("player_shot");
    catalogue.object<obj_bullet_sm, player_shot>("obj_bullet_sm");
    catalogue.object<obj_bullet_lg, player_shot>("obj_bullet_lg");
    catalogue.object<obj_bultrail, ACTOR>("obj_bultrail");
    catalogue.object<obj_bultrail_lg, obj_bultrail>("obj_bultrail_lg");
    catalogue.object<obj_muzzle, ACTOR>("obj_muzzle");
    catalogue.object<obj_muzzle_lg, obj_muzzle>("obj_muzzle_lg");
}
