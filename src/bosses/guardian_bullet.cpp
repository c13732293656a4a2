/*
 * Moves a bullet in a straight line until its way is blocked, then removes it. Each kind starts in
 * a begin state, which sounds the shot, installs the flying state and runs it in the same tick, so
 * that the bullet moves at once. tick() animates first and then runs whichever state is installed.
 */
#include "bosses/guardian_bullet.h"

#include "bosses/guardian.h"
#include "core/effects.h"
#include "sounds/common.h"
#include "sprites/bosses/guardian.h"
#include "world/movement.h"

namespace {

void sound_shot(Game& game, bool even_over_another) {
    if (even_over_another || !game.audio.playing(snd_shot)) {
        game.play_sound(snd_shot, 5, {0.9, 1.1});
    }
}

void guardian_bullet_state(GuardianBullet& bullet) {
    if (move_or_stop_y(bullet, bullet.vspd)) bullet.remove();
}

void guardian_bullet_state_h(GuardianBullet& bullet) {
    if (move_or_stop_x(bullet, bullet.hspd)) bullet.remove();
}

// A gun is heard at every shot. A whole row that appears at once is heard once.
void guardian_bullet_begin_state(GuardianBullet& bullet) {
    // With the guardian present a shot sounds even over the last one; otherwise it stays silent
    // while snd_shot is still playing.
    sound_shot(bullet.game(), bullet.game().exists<obj_rail_guardian>());
    bullet.state = guardian_bullet_state;
    guardian_bullet_state(bullet);
}

void guardian_bullet_begin_state_h(GuardianBullet& bullet) {
    sound_shot(bullet.game(), false);
    bullet.state = guardian_bullet_state_h;
    guardian_bullet_state_h(bullet);
}

}  // namespace

void GuardianBullet::create() {
    obj_enemy::create();
    destroyontouch = true;
    frame_speed = 0.5;
}

void GuardianBullet::tick() {
    animate_actor();
    state(*this);
}

void GuardianBullet::on_remove() {
    // A bullet that ends with c_destroy unset leaves an obj_bulimp behind, spawned before the base
    // class handles the removal.
    if (!c_destroy) spawn<obj_bulimp>();
    obj_enemy::on_remove();
}

void obj_guardian_bullet::create() {
    GuardianBullet::create();
    start_in(guardian_bullet_begin_state);
}

void obj_guardian_bullet_h::create() {
    GuardianBullet::create();
    hspd = 2;
    start_in(guardian_bullet_begin_state_h);
}

void add_guardian_bullets(Catalogue& catalogue) {
    catalogue.object<GuardianBullet, obj_enemy>("GuardianBullet");
    catalogue.object<obj_guardian_bullet, GuardianBullet>("obj_guardian_bullet");
    catalogue.object<obj_guardian_bullet_h, GuardianBullet>("obj_guardian_bullet_h");
}
