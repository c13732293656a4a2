/*
 * Runs the boss as a state machine: tick() calls the function held in state, and that function
 * moves the guardian and hands over by storing another. It sleeps, wakes and then pursues the
 * player, breaking off for gun volleys when close or for a rocket salvo once it has lost enough
 * health, and returns to the pursuit afterwards. The states share wait_timer, bulletcount and
 * hspd, so whoever hands over must set the timer and count the next state expects. The sprite
 * doubles as the record of which weapon is out. tick() adds up lost health after the state has
 * run, so a state sees it one tick later.
 */
#include "bosses/guardian.h"

#include <array>
#include <cmath>

#include "bosses/fight.h"
#include "bosses/guardian_bullet.h"
#include "core/effects.h"
#include "enemies/behaviour.h"
#include "enemies/homing_rocket.h"
#include "music.h"
#include "player/services.h"
#include "sounds/bosses/guardian.h"
#include "sounds/world/lava.h"
#include "sprites/bosses/guardian.h"
#include "world/doors/lock_door.h"

namespace {

using Guardian = obj_rail_guardian;

constexpr double full_hp = 75;
// Exactly 40 still counts as steady.
constexpr double desperate_below = 40;
constexpr double loss_for_rockets = 20;
constexpr double loss_to_break_off = 30;  // Between two volleys.

// Small against max_hspd, so turning round is slow: from 6 it takes about 120 ticks to stop, and
// it overshoots a player who doubles back.
constexpr double acc = 0.05;
constexpr double max_hspd = 6;
constexpr double crash_speed = 3;
constexpr int wall_margin = 2;
constexpr int reloading_wall_margin = 16;
constexpr int most_rise = 10;

constexpr double gun_reach = 24;
constexpr int bulletamount = 6;
// Volleys in one gun attack. The count goes 3, 2, 1, and the volley that ends at 1 is the last.
constexpr int reloadamount = 3;
constexpr double gun_rest_frame = 8;
constexpr double gun_rate = 0.8;

constexpr int launcher_rest_frame = 4;
constexpr int launch_lead = 5;  // The hatch opens this many ticks before a rocket leaves.
// Distances from the room's middle between which it coasts while launching rockets.
constexpr double nearest_post = 80;
constexpr double furthest_post = 95;

/// What changes once it is badly hurt.
struct Temper {
    // Copied into the guardian when a weapon finishes unfolding, so a change of temper reaches its
    // speed only at the next change of weapon.
    double hspd_tar;
    // For the volley right after the gun unfolds; later volleys use gun_rate.
    double first_gun_rate;
    // For a salvo that follows a change of weapon; one fired with the launcher already out takes
    // its count from desperate.
    int rockets;
    int ticks_between_rockets;
    int ticks_between_attacks;
};

constexpr Temper steady{2, gun_rate, 4, 100, 200};
constexpr Temper desperate{2.3, 0.6, 5, 70, 150};

// Worked out afresh at each call, so the pauses change as soon as hp drops below 40, even in the
// middle of a salvo.
const Temper& temper(const Guardian& guardian) {
    return guardian.hp < desperate_below ? desperate : steady;
}

void guardian_state_pursue(Guardian& guardian);
void guardian_state_fire1(Guardian& guardian);

/// Plays the sprite once. True when it stands at the end.
bool play_through(Guardian& guardian) {
    // Tested before advancing, so the sprite rests at its end and a state can go on waiting there
    // after this turns true.
    if (animation_ending(guardian)) return true;
    guardian.animate_actor();
    return false;
}

void stun_self(Guardian& guardian, int ticks) {
    // The interrupted state has to be saved before it is overwritten, or there would be nothing to
    // go back to.
    guardian.previous_state = guardian.state;
    guardian.state = guardian.stun_state;
    guardian.stun_countdown.arm(ticks);
}

// The sprite is left alone, so the weapon last used stays out during the pursuit and is_gun can
// tell which it is.
void resume_pursuit(Guardian& guardian) {
    guardian.wait_timer = temper(guardian).ticks_between_attacks;
    guardian.state = guardian_state_pursue;
}

// ---- Rolling ----

void speed_toward(Guardian& guardian, const obj_player& player, double top_speed) {
    guardian.hspd = clamp(guardian.hspd + acc * sign(player.x - guardian.x), -top_speed, top_speed);
}

/// If this tick's move would end within `margin` of a wall, stops that far short and answers true.
bool meets_wall(Guardian& guardian, int margin) {
    const int way = sign(guardian.hspd);
    if (way == 0 || !guardian.blocked(guardian.hspd + way * margin)) return false;
    // Closes the gap a pixel at a time until just `margin` pixels are free. With a speed of 3, a
    // margin of 2 and 3 free pixels, the probe at 5 hits, and one step leaves 2. hspd is
    // untouched, so the caller must turn it round before adding it to x.
    for (int step = 0; step <= max_hspd && !guardian.blocked(way * (margin + 1)); ++step) {
        guardian.x += way;
    }
    return true;
}

void bounce(Guardian& guardian) {
    guardian.hspd *= -0.5;
}

void bounce_in_dust(Guardian& guardian) {
    // One puff for each whole unit of speed: 3.5 gives three, and below 1 there are none. This
    // comes before the bounce because both the count and the side depend on the speed going in.
    for (int puff = 1; puff <= std::abs(guardian.hspd); ++puff) {
        guardian.spawn<obj_dust_cloud_land>(
            {24.0 * sign(guardian.hspd), guardian.random().whole(0, 24) - 4.0});
    }
    bounce(guardian);
}

void turn_gears(Guardian& guardian) {
    const double moved = std::abs(guardian.x - guardian.previous_position().x);
    // At rest the gears go back to frame 0 and the clank isn't restarted.
    guardian.gear_frame = 0;
    if (same(moved, 0)) return;

    Game& game = guardian.game();
    // Taken from x rather than from time, so the gears turn back when it rolls back. Four frames
    // cover 16 pixels.
    guardian.gear_frame = wrap(guardian.x / 4, 0, 4);
    if (!game.audio.playing(guardian.clank)) {
        guardian.clank = game.play_sound(snd_guardian_gear_clank, 5);
    }
    // A clank already playing is retuned as the speed changes: 3 pixels a tick gives pitch 1, and
    // 6 is held at 1.3.
    game.audio.set_pitch(guardian.clank, clamp(moved / 3, 0.7, 1.3));
}

// ---- The launcher ----

void become_launcher(Guardian& guardian) {
    guardian.show(spr_guardian_firing_rocket, 0.4);
    guardian.iindex = launcher_rest_frame;
    guardian.stun_sprite = spr_guardian_stun_rocket;
}

/// Keeps to the half of the room that the player is not in.
void back_away(Guardian& guardian, const obj_player& player) {
    // It is taken to start in the middle of the room. A player exactly there sends it to the
    // right.
    const double middle = guardian.start_position().x;
    const int way = player.x > middle ? -1 : 1;
    // With the player level or further right, going right would bring it under him, so its speed
    // is left as it is.
    if (way > 0 && player.x >= guardian.x) return;

    // Distance from the middle, counted toward its own half. With the middle at 150 and way -1, x
    // 100 gives 50 and it speeds up outward; x 50 gives 100 and it is pushed back in. From 80 to
    // 95 the speed is left alone.
    const double out = way * (guardian.x - middle);
    if (out < nearest_post) guardian.hspd = approach(guardian.hspd, way * guardian.hspd_tar, 0.25);
    if (out > furthest_post)
        guardian.hspd = approach(guardian.hspd, -way * guardian.hspd_tar, 0.25);
}

void guardian_state_fire2(Guardian& guardian) {
    const auto resting = [&] { return static_cast<int>(guardian.iindex) == launcher_rest_frame; };
    if (!resting()) guardian.animate_actor();

    if (!count_down(guardian.wait_timer)) {
        if (guardian.wait_timer == launch_lead && guardian.bulletcount > 0) {
            // Stepping off the rest frame starts the hatch animation, which the top of this
            // function runs until the rest frame comes round again.
            guardian.iindex = launcher_rest_frame + 1;
        }
        if (const auto* player = guardian.game().first<obj_player>()) back_away(guardian, *player);
    } else if (guardian.bulletcount > 0) {
        guardian.spawn<obj_guardian_rocket>({0, 24});
        --guardian.bulletcount;
        // Set after the last rocket too, so a full pause passes before the pursuit resumes.
        guardian.wait_timer = temper(guardian).ticks_between_rockets;
    } else if (resting()) {
        // Without this, the pursuit would see the old loss and start another salvo at once.
        guardian.hp_lost_since_last_rocket = 0;
        resume_pursuit(guardian);
    }
    if (meets_wall(guardian, wall_margin)) bounce_in_dust(guardian);
    guardian.x += guardian.hspd;
}

void start_salvo(Guardian& guardian, int rockets, int delay) {
    become_launcher(guardian);
    guardian.bulletcount = rockets;
    guardian.wait_timer = delay;
    guardian.state = guardian_state_fire2;
}

void guardian_state_transform_missile(Guardian& guardian) {
    // The timer is reached only when the sprite has played out, so the wait of 10 comes on top of
    // the animation.
    if (!play_through(guardian) || !count_down(guardian.wait_timer)) return;
    const Temper& now = temper(guardian);
    guardian.hspd_tar = now.hspd_tar;
    // Ends the invulnerable stun that attack_with_rockets may have set for the change of weapon.
    guardian.stun_state = enemy_state_stun_sprite_override;
    start_salvo(guardian, now.rockets, now.ticks_between_rockets);
}

void transform_to_launcher(Guardian& guardian) {
    guardian.game().play_sound(snd_guardian_transform_rocket, 5);
    guardian.show(spr_guardian_transform_rocket, 0.2);
    guardian.wait_timer = 10;
    guardian.state = guardian_state_transform_missile;
}

// ---- The gun ----

void start_volley(Guardian& guardian, double rate) {
    guardian.show(spr_guardian_firing_machine_gun, rate);
    guardian.iindex = gun_rest_frame;
    guardian.stun_sprite = spr_guardian_stun_machine_gun;
    guardian.bulletcount = bulletamount;
    guardian.state = guardian_state_fire1;
}

void guardian_state_reload_machine(Guardian& guardian) {
    if (play_through(guardian)) return start_volley(guardian, gun_rate);
    const auto* player = guardian.game().first<obj_player>();
    if (!player) return;

    // Still follows the player while reloading, but at no more than 3, and it turns 16 short of a
    // wall. The sprite plays on even when there is no player.
    speed_toward(guardian, *player, max_hspd / 2);
    if (meets_wall(guardian, reloading_wall_margin)) return bounce_in_dust(guardian);
    guardian.x += guardian.hspd;
}

void end_volley(Guardian& guardian) {
    // The last volley is checked first, so heavy losses during it don't switch weapons here. The
    // pursuit deals with them, and needs only 20 lost where this needs 30.
    if (guardian.reloadcount <= 1) {
        guardian.iindex = gun_rest_frame;
        resume_pursuit(guardian);
    } else if (guardian.hp_lost_since_last_rocket >= loss_to_break_off) {
        transform_to_launcher(guardian);
    } else {
        --guardian.reloadcount;
        guardian.game().play_sound(snd_guardian_machinegun_reload, 5);
        guardian.show(spr_guardian_reload_machine_gun, 0.6);
        guardian.state = guardian_state_reload_machine;
    }
}

void guardian_state_fire1(Guardian& guardian) {
    // Slows to half of hspd_tar without changing direction: with hspd_tar 2, a roll at 6 eases
    // down to 1. From a standstill sign gives 0, and it stays put.
    guardian.hspd = approach(guardian.hspd, sign(guardian.hspd) * guardian.hspd_tar / 2, 0.1);
    if (meets_wall(guardian, wall_margin)) bounce(guardian);
    guardian.x += guardian.hspd;

    // The animation paces the shots, so the rate given to start_volley also sets how fast it
    // fires.
    if (!guardian.animate_actor()) return;
    if (count_down(guardian.bulletcount)) return end_volley(guardian);
    guardian.spawn<obj_guardian_bullet>({0, 20}).vspd = 2;
}

void guardian_state_transform_machine(Guardian& guardian) {
    if (!play_through(guardian)) return;
    guardian.hspd_tar = temper(guardian).hspd_tar;
    guardian.stun_state = enemy_state_stun_sprite_override;
    guardian.reloadcount = reloadamount;
    start_volley(guardian, temper(guardian).first_gun_rate);
}

// ---- Choosing an attack ----

bool is_gun(const Guardian& guardian) {
    return guardian.sprite == spr_guardian_firing_machine_gun;
}

void attack_with_rockets(Guardian& guardian) {
    // With the launcher already out there is no change to sit through. The salvo starts after a
    // delay of 10 and has five rockets at any health.
    if (!is_gun(guardian)) return start_salvo(guardian, desperate.rockets, 10);
    // Hits during the change of weapon meet the invulnerable stun until the transform state puts
    // the normal one back.
    guardian.stun_state = enemy_state_stun_invul;
    transform_to_launcher(guardian);
}

void attack_with_gun(Guardian& guardian) {
    if (is_gun(guardian)) {
        guardian.reloadcount = reloadamount;
        return start_volley(guardian, gun_rate);
    }
    guardian.game().play_sound(snd_guardian_transform_machinegun, 5);
    guardian.stun_state = enemy_state_stun_invul;
    guardian.show(spr_guardian_transform_machine, 1.0 / 3);
    guardian.state = guardian_state_transform_machine;
}

void guardian_state_pursue(Guardian& guardian) {
    const auto* player = guardian.game().first<obj_player>();
    if (!player) return;

    speed_toward(guardian, *player, max_hspd);
    if (meets_wall(guardian, wall_margin)) {
        // Judged on the speed at impact, before bounce_in_dust halves it.
        if (std::abs(guardian.hspd) > crash_speed) {
            guardian.game().play_sound(guardian.hitsound, 100, {0.6, 0.8});
            stun_self(guardian, guardian.stuntimer);
        }
        bounce_in_dust(guardian);
    }
    guardian.x += guardian.hspd;

    // Comes before the gun, so enough damage brings the rockets whatever the distance or the time
    // left.
    if (guardian.hp_lost_since_last_rocket >= loss_for_rockets) {
        attack_with_rockets(guardian);
    } else if (guardian.wait_timer < 0 && std::abs(player->x - guardian.x) < gun_reach) {
        attack_with_gun(guardian);
    } else if (guardian.wait_timer >= 0) {
        // Stops at -1, and from then on the gun waits for the player to come within 24.
        --guardian.wait_timer;
    }
}

// ---- Waking ----

void guardian_state_turning_on(Guardian& guardian) {
    if (!play_through(guardian)) return;
    // It wakes with the launcher out, so its first gun attack has to go through the change of
    // weapon.
    become_launcher(guardian);
    guardian.wait_timer = 180;
    guardian.state = guardian_state_pursue;

    start_boss_music(guardian.game(), mu_guardian);
    // Ends the hold on the player that guardian_state_sleeping began.
    player_auto_end(guardian.game());
}

void maybe_drip(const Guardian& guardian, int one_in) {
    if (!guardian.random().one_in(one_in)) return;
    guardian.spawn<obj_drip>({guardian.random().whole(0, 8) - 4.0, 12});
}

void guardian_state_sleeping(Guardian& guardian) {
    constexpr int least_hold = 30;
    constexpr int drip_period = 15;
    Game& game = guardian.game();

    if (game.exists<obj_door_auto_U>()) {
        // While the door object exists the timer circles between 30 and 45, dripping at each
        // restart. When the door goes, 30 to 45 ticks are therefore left before it wakes, whatever
        // the moment.
        if (guardian.wait_timer-- > least_hold) return;
        guardian.wait_timer = least_hold + drip_period;
        maybe_drip(guardian, 3);
    } else if (guardian.wait_timer > 0) {
        const auto* player = game.first<obj_player>();
        // Asked on each tick of the wait, so a player who regains control or turns up late is
        // still taken over.
        if (player && player->under_manual_control()) player_auto(game);
        // The value before the decrement is tested, so drips may fall at 45, 30 and 15.
        if (guardian.wait_timer-- % drip_period == 0) maybe_drip(guardian, 5);
    } else {
        game.play_sound(snd_guardian_power_on, 5);
        guardian.show(spr_guardian_turning_on, 1.0 / 6);
        guardian.stun_sprite = spr_guardian_stun_rocket;
        guardian.state = guardian_state_turning_on;
    }
}

void stagger(Guardian& guardian) {
    stun_self(guardian, 2);
    platform::Random& random = guardian.random();
    const Vec2 spot{random.whole(0, 32) - 16.0, static_cast<double>(random.whole(0, 10))};
    guardian.spawn<obj_dust_cloud_land>(spot).depth = guardian.depth - 1;
}

}  // namespace

namespace {

/// Its two weapons, the turns between them and its pieces.
constexpr std::array fight_pictures{spr_guardian_transform_machine,
                                    spr_guardian_firing_machine_gun,
                                    spr_guardian_reload_machine_gun,
                                    spr_guardian_stun_machine_gun,
                                    spr_guardian_transform_rocket,
                                    spr_guardian_firing_rocket,
                                    spr_guardian_stun_rocket,
                                    spr_guardian_bullet,
                                    spr_guardian_gibs};
// Needed at changes of weapon and reloads; create() hands them to read_ahead while the boss still
// sleeps.
constexpr std::array fight_sounds{snd_guardian_transform_rocket, snd_guardian_transform_machinegun,
                                  snd_guardian_machinegun_reload};

}  // namespace

void obj_rail_guardian::create() {
    obj_enemy::create();
    // hplast starts equal to hp, so the first tick doesn't count a loss.
    hp = hp_max = hplast = full_hp;
    stuntimer = 6;
    stun_state = enemy_state_stun_sprite_override;
    hitsound = snd_fireball_hit;
    gibs_sprite = spr_guardian_gibs;
    hide = false;
    depth = 10;
    start_in(guardian_state_sleeping);
    read_ahead(game(), fight_pictures, fight_sounds);
}

void obj_rail_guardian::room_start() {
    // Moves up until something solid is directly above, or by 10 pixels at most.
    for (int risen = 0; risen < most_rise && !blocked(0, -1); ++risen) y -= 1;
    constexpr double theme_fade_ms = 1000;
    hush_for_boss(game(), theme_fade_ms);
}

void obj_rail_guardian::tick() {
    state(*this);
    // The state may have removed the guardian, and nothing after this should run for it then.
    if (removed()) return;

    hp_lost_since_last_rocket += std::abs(hplast - hp);
    hplast = hp;
    turn_gears(*this);
    // Not while stunned: stun_self would then save the stun as the state to return to. Below 40
    // health the chance is 1 in 19 on each tick.
    if (!stunned() && hp < desperate_below && random().one_in(19)) stagger(*this);
}

void obj_rail_guardian::draw() {
    obj_enemy::draw();
    // Drawn after the body, so the gears lie over it. The absolute value means a draw offset can
    // shift them down but not up.
    for (const double axle : {-24, 25}) {
        graphics().sprite(spr_guardian_gears, gear_frame, {x + axle, y + std::abs(draw_offset_y)});
    }
}

GuardianPhase guardian_phase(const obj_rail_guardian& guardian) {
    using enum GuardianPhase::Move;
    const Routine state = guardian.state;
    // stun_sprite changes only when a weapon is ready, so this still tells of the old weapon
    // during a change.
    GuardianPhase phase{.launcher = guardian.stun_sprite == spr_guardian_stun_rocket};
    // A stunned guardian's state matches none of these, and move then keeps its default.
    if (state == guardian_state_sleeping) {
        phase.move = asleep;
    } else if (state == guardian_state_turning_on) {
        phase.move = waking;
    } else if (state == guardian_state_pursue) {
        phase.move = chasing;
    } else if (state == guardian_state_fire1 || state == guardian_state_fire2 ||
               state == guardian_state_reload_machine) {
        phase.move = firing;
    } else if (state == guardian_state_transform_missile ||
               state == guardian_state_transform_machine) {
        phase.move = changing;
    }
    return phase;
}

void add_guardian(Catalogue& catalogue) {
    catalogue.object<obj_rail_guardian, obj_enemy>("obj_rail_guardian");
}
