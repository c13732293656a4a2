/*
 * Makes explosions: a sprite that plays once and removes itself, and for the harmful kinds a
 * single burst of damage on creation. Fireball's create and tick run the animation.
 * obj_rocketboom's create adds shake, sound, broken walls and hurt enemies, and asks a virtual
 * method whether boomproof enemies are spared.
 */
#include "player/blast.h"

#include "core/screen_effects.h"
#include "enemies/services.h"
#include "sounds/player/weapons.h"
#include "sprites/player/weapons.h"
#include "world/wall.h"

namespace {

constexpr int blast_damage = 5;
constexpr double rock_reach = 32;
constexpr double enemy_reach = 40;
constexpr double fireball_depth = -4;  // Behind the suit, which stays in sight in a rocket jump.

void break_rock(const obj_rocketboom& blast) {
    for (obj_wall& wall : blast.game().all<obj_wall>()) {
        // The reach is exclusive: a wall exactly 32 away stays.
        if (!wall.destruct || distance(blast.position(), wall.position()) >= rock_reach) continue;
        wall.t_dir = direction(blast.position(), wall.position());
        wall.remove();
    }
}

void hurt_enemies(const obj_rocketboom& blast, bool spare_boomproof) {
    for (obj_enemy& enemy : blast.game().all<obj_enemy>()) {
        if (spare_boomproof && enemy.boomproof) continue;
        if (distance(blast.position(), enemy.position()) >= enemy_reach) continue;
        const Vec2 push = along(direction(blast.position(), enemy.position()));
        enemy_take_damage(enemy, blast_damage, push.x, push.y);
    }
}

}  // namespace

void Fireball::create() {
    frame_speed = 0.5;
    depth = fireball_depth;
    x_scale = random().sign();
    rotation = 90 * random().whole(0, 3);
}

void Fireball::tick() {
    animate_actor();
    if (iindex >= last_frame()) remove();
}

void obj_rocketboom::create() {
    Fireball::create();
    persistent = true;
    spawn<obj_shakesmall>();
    game().play_sound(snd_rocket_explosion, 5, {0.9, 1.1});
    break_rock(*this);
    // Called from create and not from a constructor, so the override in obj_rocketboom_wallhit
    // takes effect.
    hurt_enemies(*this, spares_boomproof());
}

void add_blasts(Catalogue& catalogue) {
    // Fireball is not registered here, so the blasts built on it name ACTOR as their parent.
    catalogue.object<obj_rocketboom, ACTOR>("obj_rocketboom");
    catalogue.object<obj_rocketboom_wallhit, obj_rocketboom>("obj_rocketboom_wallhit");
    catalogue.object<obj_rocketboom_no_damage, ACTOR>("obj_rocketboom_no_damage");
}
