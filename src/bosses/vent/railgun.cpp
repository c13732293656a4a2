/*
 * Shows a row of warning marks while a countdown runs, then fires the whole line in one tick and
 * removes itself. Marks and bolts both take their places from point(), so the bolts appear exactly
 * where the marks stood. Each bolt then runs on its own countdown and needs nothing from the trap.
 */
#include "bosses/vent/railgun.h"

#include "sounds/bosses/vent.h"
#include "sprites/bosses/vent.h"

void obj_boss_vent_railgun::create() {
    show(spr_warning, 0.1);
}

void obj_boss_vent_railgun::tick() {
    animate_actor();
    if (!active) {
        // The return below is taken either way, so the bolts come on the tick after this one.
        if (count_down(timer)) active = true;
        return;
    }
    game().play_sound(snd_railgun_fire, 100, {0.95, 1.05});
    for (int index = 0; index < bolts; ++index) {
        auto& bolt = game().create<obj_railgun_bullet>(point(index));
        bolt.rotation = motion.direction;
    }
    remove();
}

void obj_boss_vent_railgun::draw() {
    for (int index = 0; index < bolts; ++index)
        graphics().sprite(spr_warning, iindex, point(index));
}

Vec2 obj_boss_vent_railgun::point(int index) const {
    return position() + along(motion.direction, tile_dist * index);
}

void obj_railgun_bullet::create() {
    obj_enemy::create();
    hide = false;
    show(spr_railgun_bullet, 0.5);
    stun_state = enemy_state_stun_invul;
}

void obj_railgun_bullet::tick() {
    animate_actor();
    if (count_down(timer)) remove();
}

void add_vent_railgun(Catalogue& catalogue) {
    catalogue.object<obj_boss_vent_railgun, ACTOR>("obj_boss_vent_railgun");
    catalogue.object<obj_railgun_bullet, obj_enemy>("obj_railgun_bullet");
}
