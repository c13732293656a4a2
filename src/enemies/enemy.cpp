/*
 * Holds what enemies share: default looks and handlers, the drawing of a stunned body, and the
 * path from a hit to death. Damage saves the current state and switches to the stun state; when
 * the stun countdown ends, the saved state returns, and only then does an enemy with no health
 * left die. Types change single steps by setting stun_state, death_event or the sprites after
 * obj_enemy::create has filled them in.
 */
#include "enemies/enemy.h"

#include "animation/animation_player.h"
#include "core/effects.h"
#include "core/screen_effects.h"
#include "sounds/common.h"
#include "sounds/enemies/contract.h"
#include "sprites/enemies/contract.h"

namespace {

constexpr Pitch varied{0.9, 1.1};
constexpr double stun_wobble = 5;  // Degrees.
constexpr double boss_hp = 100;
constexpr int gib_count = 4;
constexpr double gib_toss = 3;

void burst(obj_enemy& missile) {
    missile.spawn<obj_splosion>();
    missile.spawn<obj_shakesmall2>();
    missile.spawn<obj_bulimp>();
    if (!missile.makesound) return;
    missile.game().play_sound(GrenadeExplode, 100);
    missile.game().play_sound(GrenadeBlowup_Layer2, 100);
}

void fall_apart(obj_enemy& enemy) {
    enemy.spawn<obj_enemydeath_explosion>();
    enemy.spawn<obj_shakesmall2>();
    // Clearing makesound silences the death but keeps its effects.
    if (enemy.makesound) enemy.game().restart_sound(snd_enemy_death, 10, varied);
    enemy_creat_gibs(enemy, enemy.gibs_sprite);
}

}  // namespace

void obj_enemy::create() {
    stun_state = enemy_state_stun;
    death_event = enemy_event_die;
    hitsound = snd_enemy_hit;
    // Taken from the sprite set at this moment; a later change of sprite does not carry over.
    stun_sprite = sprite;
    gibs_sprite = spr_enemy_gibs;
}

void obj_enemy::draw() {
    draw_as(sprite, iindex, stun_sprite, iindex, look());
}

void obj_enemy::draw_as(SpriteId body, double body_frame, SpriteId stunned_body,
                        double stunned_frame, Look drawn) const {
    // A stunned enemy is drawn only while its tint is white; with another tint it is left out for
    // that tick. The offsets come from enemy_tick_stun_timer.
    if (!stunned()) {
        graphics().sprite(body, body_frame, position(), drawn);
    } else if (tint == colors::white) {
        drawn.rotation += random().real(-stun_wobble, stun_wobble);
        graphics().sprite(stunned_body, stunned_frame, {x + draw_offset_x, y + draw_offset_y},
                          drawn);
    }
}

void obj_enemy::on_remove() {
    if (e_null) e_null->remove();
    par_hitpoints::on_remove();
}

void obj_boss::create() {
    obj_enemy::create();
    hp = hp_max = boss_hp;
}

// Follows par by position alone, and goes when par is gone.
void obj_enemy_collider::tick() {
    if (par) {
        move_to(par->position());
    } else {
        remove();
    }
}

void enemy_take_damage(obj_enemy& enemy, double damage, double push_x, double push_y) {
    // Besides sparing it further damage, this keeps previous_state from being overwritten with the
    // stun state, which would leave the enemy no way back.
    if (enemy.stunned()) return;
    enemy.previous_state = enemy.state;
    enemy.state = enemy.stun_state;
    // Leaves before health and countdown are touched; that state then only sounds the hit and
    // hands back.
    if (enemy.stun_state == enemy_state_stun_invul) return;

    enemy.hp_old = enemy.hp;
    enemy.hp -= damage;
    enemy.stun_countdown.arm(enemy.stuntimer);
    // Only the direction of the push is kept, as -1, 0 or 1.
    enemy.hurt_hspd = sign(push_x);
    enemy.hurt_vspd = sign(push_y);
    if (enemy.makesound) enemy.game().play_sound(enemy.hitsound, 100, varied);
}

bool enemy_tick_stun_timer(obj_enemy& enemy) {
    // An idle countdown counts as over and is not ticked. Each call takes one tick off, so a
    // second call per tick shortens the stun.
    const bool over = enemy.stun_countdown.idle() || enemy.stun_countdown.tick();
    enemy.draw_offset_x = over ? 0 : enemy.random().sign();
    enemy.draw_offset_y = over ? 0 : enemy.random().sign();
    return over;
}

void enemy_end_stun(obj_enemy& enemy) {
    // Restored before the death event, so that an event which sets a state of its own is not
    // overruled. With donotdestroy the enemy carries on at zero health.
    enemy.state = enemy.previous_state;
    if (enemy.hp <= 0 && !enemy.donotdestroy) enemy.death_event(enemy);
}

void enemy_state_stun(obj_enemy& enemy) {
    if (enemy_tick_stun_timer(enemy)) enemy_end_stun(enemy);
}

void enemy_state_stun_custom_death(obj_enemy& enemy) {
    if (!enemy_tick_stun_timer(enemy)) return;
    // The owner is dealt with first, since enemy_end_stun may remove this part.
    if (const auto* part = dynamic_cast<const AnimationPart*>(&enemy); part && part->master) {
        c_anim_stun_owner(*part->master);
    }
    enemy_end_stun(enemy);
}

void enemy_state_stun_sprite_override(obj_enemy& enemy) {
    enemy_state_stun(enemy);
}

void enemy_state_stun_invul(obj_enemy& enemy) {
    enemy.state = enemy.previous_state;
    enemy.game().play_sound(DrillerArmorHit, 5);
}

void enemy_event_die(obj_enemy& enemy) {
    if (enemy.destroyontouch) {
        burst(enemy);
    } else {
        fall_apart(enemy);
    }
    // Comes last, because the effects above are spawned from the enemy.
    enemy.remove();
}

void enemy_creat_gibs(const GameObject& source, SpriteId gibs_sprite) {
    enemy_creat_gibs_ext(source, gibs_sprite, {});
}

void enemy_creat_gibs_ext(const GameObject& source, SpriteId gibs_sprite, Vec2 push) {
    for (int quarter = 0; quarter < gib_count; ++quarter) {
        // The pieces leave along the four diagonals, about 0.71 on each axis. Without a push, the
        // toss makes their vspd -3.71 or -2.29, so all start upward; half of a push is added on
        // top.
        const Vec2 outward = along(quarter * 90 - 45);
        auto& gib = source.spawn<obj_enemy_gibs>(outward);
        gib.sprite = gibs_sprite;
        gib.index = quarter;
        gib.hspd = outward.x + push.x / 2;
        gib.vspd = outward.y + push.y / 2 - gib_toss;
    }
}

void add_enemy_family(Catalogue& catalogue) {
    catalogue.object<obj_enemy, par_hitpoints>("obj_enemy");
    catalogue.object<obj_boss, obj_enemy>("obj_boss");
    catalogue.object<obj_enemy_collider, obj_enemy>("obj_enemy_collider");
}
