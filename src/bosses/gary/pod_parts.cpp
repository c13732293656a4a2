// What the pod's target moves about: the hull, the gun under it, its bullets, and the copy asleep
// in his tank with the chains that hold it.

#include <algorithm>
#include <cmath>

#include "bosses/gary/pod.h"
#include "core/effects.h"
#include "sounds/common.h"
#include "sprites/bosses/gary_pod.h"
#include "world/breakable/glass_tube.h"

namespace {

constexpr double middle = 150;  // A bullet made in a wall leaves it away from the nearer side.
constexpr int most_push = 32;
constexpr int guns_hang = 10;      // The guns reach this far below the hull's walls.
constexpr int guns_fold_step = 2;  // How much shorter each frame of their folding draws them.

void hull_state(obj_boss_gary_pod& /*hull*/) {}

}  // namespace

void obj_boss_gary_pod::create() {
    obj_enemy::create();
    stun_state = enemy_state_stun_invul;
    hide = false;
    frame_speed = 0.2;
    start_in(hull_state);
}

void obj_boss_gary_pod::tick() {
    // Played backward, the saw folds to frame 0 and stays there rather than wrapping round.
    if (frame_speed < 0 && iindex + frame_speed <= 0) {
        iindex = 0;
        return;
    }
    animate_actor();
}

void obj_boss_gary_pod::draw() {
    // Its tick runs no state, so the first shot that rings on the hull leaves it drawn as stunned
    // from then on: the stunned picture must be the one it shows now (the saw, the closing hatch),
    // not the one it was made with.
    stun_sprite = sprite;
    // Within reach of the floor (rising from it, or at each bounce) the guns fold up into the hull
    // as far as the floor is near, rather than sink into it.
    if (sprite == spr_gary_pod_idle && blocked(0, guns_hang)) {
        int room = 0;
        while (room < guns_hang && !blocked(0, room + 1)) ++room;
        // A frame draws the muzzles a pixel lower than it draws the guns out: they stay clear.
        const int drawn_out = std::max(room - 1, 0) / guns_fold_step;
        stun_sprite = drawn_out == 0 ? spr_gary_pod_transform_buzz : spr_gary_pod_guns_folding;
        const double frame = std::max(drawn_out - 1, 0);
        draw_as(stun_sprite, frame, stun_sprite, frame, look());
        return;
    }
    obj_enemy::draw();
}

void obj_pod_machine::create() {
    visible = false;
    frame_speed = 0;
}

void obj_garypod_bullet::create() {
    obj_enemy::create();
    hide = false;
    destroyontouch = true;
    frame_speed = 1;
    rotation = 270;
    game().play_sound(snd_shot, 5, {0.9, 1.1});
    const double way = x < middle ? 1 : -1;
    for (int step = 0; step < most_push && blocked(); ++step) x += way;
}

void obj_garypod_bullet::tick() {
    animate_actor();
    if (!blocked(0, vspd)) {
        y += vspd;
        return;
    }
    for (int step = 0; step < most_push && !blocked(0, 1); ++step) y += 1;
    remove();
}

void obj_garypod_bullet::draw() {
    graphics().sprite(sprite, iindex, {std::round(x), std::round(y)}, look());
}

void obj_garypod_bullet::on_remove() {
    if (!c_destroy) spawn<obj_bulimp>();
    obj_enemy::on_remove();
}

void obj_gary_in_tube::create() {
    frame_speed = 0.1;
}

void obj_gary_in_tube::room_start() {
    if (game().exists<obj_boss_gary_pod_weak>()) return;
    game().remove_all<obj_tube_chain>();
    game().remove_all<obj_lab_tube>();
    remove();
}

void obj_gary_in_tube::tick() {
    animate_actor();
}

void add_gary_pod(Catalogue& catalogue) {
    catalogue.object<obj_boss_gary_pod_weak, obj_enemy>("obj_boss_gary_pod_weak");
    catalogue.object<obj_boss_gary_pod, obj_enemy>("obj_boss_gary_pod");
    catalogue.object<obj_pod_machine, ACTOR>("obj_pod_machine");
    catalogue.object<obj_garypod_bullet, obj_enemy>("obj_garypod_bullet");
    catalogue.object<obj_gary_in_tube, ACTOR>("obj_gary_in_tube");
    catalogue.object<obj_tube_chain, ACTOR>("obj_tube_chain");
}
