// The vent boss itself, how it is made, drawn and taken away, and what it leaves about the room:
// its shields and the bullets of its spray. How it moves and fights is in vent_moves.cpp.

#include "bosses/vent/vent_boss.h"

#include <array>
#include <cmath>
#include <numbers>

#include "bosses/fight.h"
#include "core/effects.h"
#include "core/screen_effects.h"
#include "player/services.h"
#include "player/turret.h"
#include "quests/services.h"
#include "sounds/bosses/submarine.h"
#include "sounds/bosses/vent.h"
#include "sounds/common.h"
#include "sounds/enemies/bomb.h"
#include "sounds/enemies/driller.h"
#include "sprites/bosses/vent.h"
#include "sprites/effects.h"
#include "sprites/enemies/bomb.h"
#include "world/doors/lock_door.h"
#include "world/platforms/bridge.h"
#include "world/wall.h"

namespace {

using Boss = obj_boss_vent;

constexpr double full_hp = 24;
constexpr double timer_max = 420;

/// Its laser's hum, its bullets and its bombs' fire: the fight's busiest frames are where most of
/// these are first heard and seen.
constexpr std::array fight_pictures{spr_boss_vent_bullet,   spr_grenade_explosion,  spr_hitpow,
                                    spr_carrybot_bomb_open, spr_carrybot_bomb_fall, spr_bombflame,
                                    spr_bombflame_top};
constexpr std::array fight_sounds{snd_ventboss_bounce,     snd_ventboss_shield_destroy,
                                  snd_ventboss_lazer_loop, snd_lazer_charge,
                                  snd_groundflame,         snd_carrybomb_spin};

constexpr Vec2 body_offset{0, 12};
constexpr Vec2 dome_offset{0, -8};
constexpr double beam_width = 5;

}  // namespace

// Called by end_stun once the hit points are gone. It only starts the outro quest and leaves the
// boss in the room.
void death_event_ventboss(Boss& boss) {
    qu_set(boss.game(), qu_ventboss_outro);
}

/// Starts the intro in place of revealing the boss: the intro reveals it at its end.
void process_unhide_ventboss(obj_door_auto_U& door) {
    qu_set(door.game(), qu_ventboss_intro);
}

void obj_boss_vent::create() {
    // The base set-up runs first, so the values and handlers below have the last word.
    obj_boss::create();
    hp = hp_max = full_hp;
    hitsound = snd_boss_hit;
    start_in(boss_vent_state_rev_up);
    stun_state = enemy_state_stun_ventboss;
    death_event = death_event_ventboss;
    hover_x = x;
    // Radians a tick: a whole sway takes 2 pi / (pi / 120) = 240 ticks.
    hover_spd = std::numbers::pi / 120;
    // The states share this one timer but run it down at their own rates: the spin takes 1 a tick,
    // the spray and the laser half of that, so 420 lasts the spray 840 ticks.
    stopped_timer = stopped_timer_max = timer_max;
    dome_sprite = spr_boss_vent_dome;
    show(spr_boss_vent, 0.2);
    gibs_sprite = spr_boss_vent_shield;
    show_boss_bar(*this);
    read_ahead(game(), fight_pictures, fight_sounds);
}

void obj_boss_vent::room_start() {
    hover_x = x;
    place_waiting_pilot(game());
    for (obj_door_auto_U& door : game().all<obj_door_auto_U>()) {
        door.unhide_event = process_unhide_ventboss;
    }
    for (obj_wall& wall : game().all<obj_wall>()) {
        // Walls that touch a bridge node keep the depth they had.
        if (!wall.touching<obj_bridgenode>()) wall.depth = depth - 1;
    }
}

void obj_boss_vent::tick() {
    state(*this);
    // The state may have removed the boss, and then there is nothing left to animate.
    if (!removed()) animate_actor();
}

void obj_boss_vent::draw() {
    auto& drawing = graphics();
    if (state == Routine(boss_vent_state_laser)) {
        // The width swings between 4 and 6 with the laser's own angle, so the beams throb only as
        // they turn.
        const double phase = bullet_hell_angle / 1.5;
        drawing.line(position(), laser_1, beam_width + std::sin(phase));
        drawing.line(position(), laser_2, beam_width + std::sin(phase + 180));
    }
    const Vec2 jitter{draw_offset_x, draw_offset_y};
    drawing.sprite(sprite, iindex, position() + body_offset + jitter, {.x_scale = x_scale});
    // Frame 1 is the stunned picture. The dome is mirrored the opposite way to the body.
    drawing.sprite(dome_sprite, stunned() ? 1 : 0, position() + dome_offset + jitter,
                   {.x_scale = -x_scale});
}

// The references do not take the shields away with the boss, and the two looped voices would hum
// on, so all of them are ended here before the base clean-up.
void obj_boss_vent::on_remove() {
    for (auto& slot : shields) {
        // The first test asks whether the slot was ever filled, the second whether its shield is
        // still there.
        if (slot.has_value() && *slot) (*slot)->remove();
    }
    game().audio.stop(spin_voice);
    game().audio.stop(laser_voice);
    obj_boss::on_remove();
}

// ---- The shields ----

void obj_boss_vent_shield::create() {
    show(spr_boss_vent_shield, 0);
    gibs_sprite = spr_boss_vent_shield;
}

void obj_boss_vent_shield::tick() {
    if (!dad) {
        remove();
        return;
    }
    // The shot's position and speed are read before it is removed, as the push on the boss is
    // worked out from them.
    if (auto* shot = touching<obj_turret_bullet>()) {
        boss_vent_shield_struck(*this, shot->position(), shot->spd);
        shot->spawn<obj_rocketboom_no_damage>();
        shot->remove();
    }
    if (hp > 0) return;
    // While the boss revs up, a struck shield is mended at once instead of breaking. The hit still
    // costs the boss some spin.
    if (dad->state == Routine(boss_vent_state_rev_up)) {
        hp = 1;
        return;
    }
    game().play_sound(snd_ventboss_shield_destroy, 100);
    shake_screen(game(), 10);
    enemy_creat_gibs(*this, gibs_sprite);
    remove();
}

// The push points from the shot to the boss and is as long as the shot's speed: a shot at speed 4
// from straight below adds 4 upward. It adds to the speed the boss has, so hits pile up until the
// hover wears them down. The spin loses at most 0.2 a hit, toward 0 whichever way it turns.
void boss_vent_shield_struck(obj_boss_vent_shield& shield, Vec2 shot_at, double shot_speed) {
    shield.game().play_sound(snd_driller_hitwall0, 5);
    shield.hp -= 1;
    if (!shield.dad) return;
    obj_boss_vent& boss = *shield.dad;
    boss.spin_speed = approach(boss.spin_speed, 0, 0.2);
    const Vec2 push = along(direction(shot_at, boss.position()), shot_speed);
    boss.hspd += push.x;
    boss.vspd += push.y;
}

// ---- The bullets ----

namespace {

/// It flies in its tick whatever its state, which only marks a hit.
void bullet_state_fly(obj_boss_vent_bullet& /*bullet*/) {}

/// A hit only lowers its hit points: it flies on to a wall.
void bullet_shrugs_off(obj_boss_vent_bullet& /*bullet*/) {}

}  // namespace

void obj_boss_vent_bullet::create() {
    obj_enemy::create();
    hide = false;
    show(spr_boss_vent_bullet, 0.25);
    start_in(bullet_state_fly);
    death_event = bullet_shrugs_off;
}

void obj_boss_vent_bullet::tick() {
    animate_actor();
    state(*this);
    // The step uses the speed from before this tick's gain. From 0.5 to 2 in steps of 0.05 takes
    // 30 ticks.
    const Vec2 step = along(dir, spd);
    spd = approach(spd, target_spd, spd_acc);
    // The wall is looked for where the step would end, before the move, so the bullet bursts at
    // its last free spot and not inside the wall. Bridges let it through.
    const auto* wall = game().at_point<obj_wall>(position() + step);
    if (wall && !wall->touching<obj_bridgenode>()) {
        remove();
        return;
    }
    move_by(step);
}

void obj_boss_vent_bullet::on_remove() {
    obj_enemy::on_remove();
    // With this flag set the bullet goes quietly, without explosion, bubble or sound.
    if (c_destroy) return;
    spawn<obj_grenade_explosion>();
    spawn<obj_bubble>();
    Game& owner = game();
    if (owner.exists<obj_shakesmall2>()) spawn<obj_shakesmall2>();
    const Voice blast = owner.play_sound(GrenadeBlowup, 100, {0.8, 1});
    owner.audio.fade(blast, random().real(0.5, 0.6), 3);
}

void add_vent_boss(Catalogue& catalogue) {
    catalogue.object<obj_boss_vent, obj_boss>("obj_boss_vent");
    catalogue.object<obj_boss_vent_shield, ACTOR>("obj_boss_vent_shield");
    catalogue.object<obj_boss_vent_bullet, obj_enemy>("obj_boss_vent_bullet");
}
