// How the vent boss moves and fights: it revs up and builds its shields, spins about its hover
// point, sprays bullets over the player, winds up and sweeps the room with its laser; struck during
// the spray, it tumbles, stunned, and builds its shields again.

#include "bosses/vent/vent_boss.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bosses/beam.h"
#include "core/effects.h"
#include "core/screen_effects.h"
#include "enemies/bomb.h"
#include "player/services.h"
#include "sounds/bosses/vent.h"
#include "sounds/common.h"
#include "world/platforms/bridge.h"
#include "world/wall.h"

namespace {

using Boss = obj_boss_vent;

// Degrees a tick: a full turn takes 12 ticks here and 18 at the spray's speed.
constexpr double full_spin = 30;
constexpr double spray_spin = 20;
constexpr double shield_spacing = 90;  // Degrees between two shields.
// With a step of 0.25 a shield comes every 28 ticks, at speeds 7, 14, 21 and 28. That makes four
// before the full 30, so a change to any of these numbers changes how many are built on the way.
constexpr double shield_every = 7;     // Of spin speed, while it revs up.
constexpr double rev_up_step = 0.25;
constexpr double wall_probe = 16;
constexpr double hover_acc = 0.1;
// Used with a minus sign, as y grows downward.
constexpr double above_start = 24;   // Where it hovers while it spins.
constexpr double spray_height = 16;  // Below its start.
constexpr double laser_depth = 32;   // Below its start.
constexpr double follow_share = 0.3;
constexpr double return_share = 0.4;
// A rebound turns the speed round and keeps four fifths of it.
constexpr double tumble_bounce = -0.8;
constexpr double tumble_lift = 0.2;

constexpr double spray_step = 0.5;
// Counted on the timer, which falls by half a tick's worth: one bullet every 16 ticks. From 420
// the first comes at 416, after 8 ticks.
constexpr double bullet_every = 8;
constexpr double bullet_from = 16;
constexpr double spray_low = 240;
constexpr double spray_high = 300;
constexpr double spray_sway = 30;

constexpr double wind_up_ticks = 180;
// Also read off the timer, which starts at 180: the bomb falls 60 ticks in, and the charging runs
// through the last 60 ticks.
constexpr double bomb_at = 120;
constexpr double charge_below = 60;
constexpr double charge_every = 4;
constexpr double steam_reach = 24;
// With 24 hit points the bound is about 14.1.
constexpr double desperate_share = 1.7;  // Below hp_max / this it drops a bomb in each wind-up.

constexpr double laser_reach = 168;
constexpr double laser_start_speed = 0.5;
constexpr double laser_top_speed = 1.5;
constexpr double laser_speed_step = 0.005;
constexpr double most_turn_factor = 1.2;
constexpr double laser_time_factor = 1.3;
constexpr double next_laser_factor = 1.1;
// The ends stay 12 px clear of the side walls' faces at x 16 and 288. An end is tested at the pixel
// it rounds to, so the right edge is 275, the mirror of pixel 28: at 276 a beam struck the cat
// pressed against the right wall, whose box begins at that pixel.
constexpr Box laser_box{28, 28, 275, 180};

constexpr double spin_pitch_base = 0.5;
constexpr double spin_pitch_per = 1.0 / 60;
constexpr double spin_gain_per = 1.0 / 40;
// The pitch climbs from 0.95 at the starting speed of 0.5 to 1.2 at the top speed of 1.5.
constexpr double laser_pitch_base = 0.825;
constexpr double laser_pitch_per = 0.25;

void shake(const Boss& boss, int frames) {
    shake_screen(boss.game(), frames);
}

// ---- What every state shares ----

bool shield_stands(const std::optional<Ref<obj_boss_vent_shield>>& slot) {
    return slot && *slot;
}

// The shield needs dad to find the boss it pushes, and removes itself without it. Storing the new
// reference replaces a dead one left in the slot.
void make_shield(Boss& boss, std::size_t slot) {
    auto& shield = boss.spawn<obj_boss_vent_shield>();
    shield.dad = boss;
    boss.shields[slot] = Ref<obj_boss_vent_shield>(shield);
}

void sound_shield_built(const Boss& boss) {
    boss.game().play_sound(snd_ventboss_shield_create, 100);
}

/// The shields ride on the boss, and the spin's hum follows its speed.
void shield_step(Boss& boss) {
    bool any = false;
    for (std::size_t slot = 0; slot < boss.shields.size(); ++slot) {
        const auto& held = boss.shields[slot];
        if (!held.has_value() || !*held) continue;
        obj_boss_vent_shield& shield = **held;
        shield.move_to(boss.position());
        // Each plate keeps its slot's place in the ring even when others are gone: slot 2 at a
        // spin angle of 45 stands at 225.
        shield.rotation = shield_spacing * static_cast<double>(slot) + boss.spin_angle;
        any = true;
    }

    Game& game = boss.game();
    // With no shield standing the hum falls silent, though the boss may still be turning.
    if (!any) {
        game.audio.stop(boss.spin_voice);
        return;
    }
    if (!game.audio.playing(boss.spin_voice)) {
        boss.spin_voice = game.loop_sound(snd_ventboss_spin_state, 100);
        return;
    }
    // Left-handed, the spin runs below 0: the hum follows how fast it turns, either way.
    const double speed = std::abs(boss.spin_speed);
    game.audio.set_pitch(boss.spin_voice, speed * spin_pitch_per + spin_pitch_base);
    game.audio.fade(boss.spin_voice, speed * spin_gain_per, 1);
}

/// Keeps the angle a whole number of degrees within a turn.
void settle_spin(Boss& boss) {
    boss.spin_angle = std::round(wrap(boss.spin_angle, 0, 360));
}

void spin(Boss& boss) {
    boss.spin_angle += boss.spin_speed;
    settle_spin(boss);
}

/// It turns by the speed it had, and only then swings toward its facing's.
void spin_toward_facing(Boss& boss) {
    boss.spin_angle += boss.spin_speed;
    boss.spin_speed = approach(boss.spin_speed, full_spin * boss.facing(), 15);
    settle_spin(boss);
}

/// Toward the player. Level with it, the sign would be 0 and leave it without a mask: it keeps
/// the way it faced.
void face_player(Boss& boss) {
    const auto* player = boss.game().first<obj_player>();
    if (!player) return;
    if (const int way = sign(player->x - boss.x); way != 0) boss.x_scale = way;
}

/// A wall at the point, unless it is part of a bridge, which the boss flies through.
bool solid_at(const Boss& boss, Vec2 point) {
    const auto* wall = boss.game().at_point<obj_wall>(point);
    return wall && !wall->touching<obj_bridgenode>();
}

// Takes either axis's speed by reference. Nothing is lost in the turn, unlike in the stunned
// tumble, and the boss stays where it is for this tick.
void bounce(Boss& boss, double& speed) {
    speed = -speed;
    boss.game().play_sound(snd_ventboss_bounce, 100);
    shake(boss, 10);
}

// The probe is one point, 16 px from the centre on the side it is heading for. At speed 0 it falls
// on the centre itself.
void hover_move_x(Boss& boss) {
    if (solid_at(boss, {boss.x + wall_probe * sign(boss.hspd), boss.y}))
        return bounce(boss, boss.hspd);
    boss.x += boss.hspd;
}

void hover_move_y(Boss& boss) {
    if (solid_at(boss, {boss.x, boss.y + wall_probe * sign(boss.vspd)}))
        return bounce(boss, boss.vspd);
    boss.y += boss.vspd;
}

// It steers the speed and not the place: each axis works toward 1 px a tick in the target's
// direction, by 0.1 a tick. From full speed it needs 10 ticks to stop, so it overshoots and sways
// about the point. A shield hit's push is worn down at the same rate.
void hover_toward(Boss& boss, double height) {
    boss.hspd = approach(boss.hspd, sign(boss.hover_x - boss.x), hover_acc);
    hover_move_x(boss);
    boss.vspd = approach(boss.vspd, sign(boss.start_position().y + height - boss.y), hover_acc);
    hover_move_y(boss);
}

// Sets the timer and state only; the spin speed is left to the caller, which sets it afterwards.
void begin_spin(Boss& boss) {
    boss.stopped_timer = boss.stopped_timer_max;
    boss.state = boss_vent_state_spin;
}

void begin_spray(Boss& boss) {
    boss.stopped_timer = boss.stopped_timer_max;
    boss.state = boss_vent_state_bullethell;
}

void stop_laser_sound(Boss& boss) {
    boss.game().audio.stop(boss.laser_voice);
}

// ---- The spray ----

void fire_bullet(Boss& boss) {
    platform::Random& random = boss.random();
    boss.bullet_hell_angle = random.one_in(2) ? random.real(spray_low, spray_high)
                                              : 270 + spray_sway * std::sin(boss.stopped_timer);
    auto& bullet = boss.spawn<obj_boss_vent_bullet>(along(boss.bullet_hell_angle, bullet_from));
    bullet.dir = boss.bullet_hell_angle;
}

// ---- The wind-up ----

void drop_bomb(Boss& boss) {
    boss.game().play_sound(GrenadeLaunch, 100);
    auto& bomb = boss.spawn<obj_carrybot_bomb>();
    bomb.hspd = 0;
    bomb.vspd = -1;
}

void charge(Boss& boss) {
    Game& game = boss.game();
    // This runs every 4 ticks, so the sound is started only when it is not already playing.
    if (!game.audio.playing(snd_lazer_charge)) game.play_sound(snd_lazer_charge, 100);
    boss.spawn<obj_steam_cloud>({0, -steam_reach});
    boss.spawn<obj_steam_cloud>({0, steam_reach});
    shake(boss, 3);
}

double turn_factor(const Boss& boss) {
    return std::min(std::abs(boss.laser_direction), most_turn_factor);
}

void begin_laser(Boss& boss) {
    boss.bullet_hell_angle = 90;
    boss.bullet_hell_speed = laser_start_speed;
    // The beams start upright. Their ends are needed already, since draw() shows them as soon as
    // the state changes, a tick before aim_laser first runs.
    boss.laser_1 = boss_vent_pull_back(boss.position() + Vec2{0, -laser_reach}, boss.position());
    boss.laser_2 = boss_vent_pull_back(boss.position() + Vec2{0, laser_reach}, boss.position());
    // Faster sweeps are shorter: 420 / 1.3 gives about 323 for the first, 420 / (1.3 * 1.2) about
    // 269 at the cap. The factor cannot be 0, as the direction starts at 1 and is only ever
    // multiplied.
    boss.stopped_timer = boss.stopped_timer_max / (laser_time_factor * turn_factor(boss));
    boss.state = boss_vent_state_laser;
    boss.spin_speed = full_spin;
}

// ---- The laser ----

void aim_laser(Boss& boss) {
    // A positive direction lowers the angle, a negative one raises it. The speed takes 200 ticks
    // to reach its top, so the first sweep covers some 870 degrees, nearly two and a half turns.
    boss.bullet_hell_angle -=
        boss.bullet_hell_speed * sign(boss.laser_direction) * turn_factor(boss);
    boss.bullet_hell_speed = approach(boss.bullet_hell_speed, laser_top_speed, laser_speed_step);
    const Vec2 reach = along(boss.bullet_hell_angle, laser_reach);
    boss.laser_1 = boss_vent_pull_back(boss.position() + reach, boss.position());
    boss.laser_2 = boss_vent_pull_back(boss.position() - reach, boss.position());
}

void burn_player(const Boss& boss) {
    Game& game = boss.game();
    // The second beam is tried only if the first misses, so the player is hurt at most once a
    // tick.
    auto* player = game.on_line<obj_player>(boss.laser_1, boss.position());
    if (!player) player = game.on_line<obj_player>(boss.laser_2, boss.position());
    if (player) player_take_damage(*player, 1);
}

void hum_laser(Boss& boss) {
    Game& game = boss.game();
    if (!game.audio.playing(boss.laser_voice)) {
        boss.laser_voice = game.loop_sound(snd_ventboss_lazer_loop, 100);
    } else {
        game.audio.set_pitch(boss.laser_voice,
                             laser_pitch_base + boss.bullet_hell_speed * laser_pitch_per);
    }
}

// ---- The stun ----

void rebuild_shields(Boss& boss) {
    bool built = false;
    for (std::size_t slot = 0; slot < boss.shields.size(); ++slot) {
        if (shield_stands(boss.shields[slot])) continue;
        make_shield(boss, slot);
        built = true;
    }
    if (built) sound_shield_built(boss);
}

// Only a hit taken during the spray leads to the laser. From any other state, the wind-up and the
// sweep included, the boss goes back to a full spray.
void end_stun(Boss& boss) {
    // The stun may have cut a sweep short, and its looped sound would otherwise play on.
    stop_laser_sound(boss);
    if (boss.previous_state == Routine(boss_vent_state_bullethell)) {
        boss.state = boss_vent_state_pre_laser;
        boss.stopped_timer = wind_up_ticks;
    } else {
        begin_spray(boss);
    }
    rebuild_shields(boss);
    // A killing blow is acted on here, once the stun has run out. The flag is raised with the
    // event, so that later stuns do not set it off again.
    if (boss.hp <= 0 && !boss.donotdestroy) {
        boss.death_event(boss);
        boss.donotdestroy = true;
    }
}

/// Stunned, it drifts and floats up, and rebounds off walls, bridges included.
void tumble(Boss& boss) {
    const auto wall_ahead = [&](Vec2 probe) {
        return boss.game().at_point<obj_wall>(boss.position() + probe) != nullptr;
    };
    // The two axes are tried in turn, so the sideways probe starts from the height just reached.
    if (wall_ahead({0, wall_probe * sign(boss.vspd)})) {
        boss.vspd *= tumble_bounce;
        shake(boss, 10);
    } else {
        boss.y += boss.vspd;
    }
    // The lift comes off on every tick, also after a rebound: falling at 5 into a floor gives -4,
    // then -4.2.
    boss.vspd -= tumble_lift;
    if (wall_ahead({wall_probe * sign(boss.hspd), 0})) {
        boss.hspd *= tumble_bounce;
        shake(boss, 10);
    } else {
        boss.x += boss.hspd;
    }
}

}  // namespace

Vec2 boss_vent_pull_back(Vec2 end, Vec2 boss) {
    return pull_beam_end(end, boss, laser_box, laser_reach);
}

// The boss turns but does not move here. From a standstill it needs 120 ticks to reach full spin.
void boss_vent_state_rev_up(Boss& boss) {
    if (boss.spin_speed < full_spin) {
        boss.spin_speed += rev_up_step;
        if (is_multiple_of(boss.spin_speed, shield_every)) {
            // Looks for a slot that was never filled. A broken one cannot turn up, as shields mend
            // themselves during this state.
            const auto empty = std::ranges::find_if(boss.shields, [](const auto& s) { return !s; });
            if (empty != boss.shields.end()) {
                make_shield(boss, static_cast<std::size_t>(empty - boss.shields.begin()));
                shake(boss, 4);
                sound_shield_built(boss);
            }
        }
    } else {
        // Fills what the climb left out. A struck shield takes 0.2 off the spin, which throws it
        // off its quarter steps, so a multiple of 7 can be missed.
        for (std::size_t slot = 0; slot < boss.shields.size(); ++slot) {
            if (boss.shields[slot]) continue;
            make_shield(boss, slot);
            sound_shield_built(boss);
        }
        begin_spin(boss);
        // Shots at the shields have been adding to these speeds all the while; kept, they would
        // fling the boss off as soon as it starts to hover.
        boss.hspd = boss.vspd = 0;
        boss.spin_speed = full_spin;
    }
    spin(boss);
    shield_step(boss);
}

void boss_vent_state_spin(Boss& boss) {
    spin_toward_facing(boss);
    if (boss.spin_speed != full_spin) boss.spin_speed = approach(boss.spin_speed, full_spin, 1);
    face_player(boss);

    // The hover point sways up to 64 px to either side of the start, and the boss trails after it.
    boss.hover_x = boss.start_position().x + boss.hover_dist * std::sin(boss.hover_angle);
    boss.hover_angle += boss.hover_spd;
    hover_toward(boss, -above_start);

    // The test is for below 0, so a timer of 420 gives 421 ticks.
    if (--boss.stopped_timer < 0) {
        begin_spray(boss);
        boss.spin_speed = full_spin * boss.facing();
    }
    shield_step(boss);
}

void boss_vent_state_bullethell(Boss& boss) {
    spin(boss);
    boss.spin_speed = approach(boss.spin_speed, spray_spin * boss.facing(), rev_up_step);
    face_player(boss);

    if (const auto* player = boss.game().first<obj_player>()) {
        // The hover point closes three tenths of the gap each tick: 100 px becomes 70, then 49.
        // The boss itself still follows at the hover's pace. With no player the point stays where
        // it was.
        boss.hover_x += (player->x - boss.hover_x) * follow_share;
    }
    boss.hover_angle += boss.hover_spd;
    hover_toward(boss, spray_height);

    if (boss.stopped_timer > 0) {
        boss.stopped_timer -= spray_step;
        if (is_multiple_of(boss.stopped_timer, bullet_every)) fire_bullet(boss);
    } else {
        // A spray that runs out without a stun leads back to the spin, with no laser.
        begin_spin(boss);
        boss.spin_speed = full_spin * boss.facing();
    }
    shield_step(boss);
}

void enemy_state_stun_ventboss(Boss& boss) {
    // Ending the stun changes the state, yet the rest of this tick still runs: shield_step puts
    // the newly built shields in their places at once. The spin angle is not advanced, so the
    // plates hold still during the stun.
    if (enemy_tick_stun_timer(boss)) end_stun(boss);
    // The death event may have removed the boss.
    if (boss.removed()) return;

    tumble(boss);
    shield_step(boss);
}

void boss_vent_state_pre_laser(Boss& boss) {
    spin(boss);
    if (boss.spin_speed != full_spin) boss.spin_speed = approach(boss.spin_speed, full_spin, 1);
    boss.hover_angle += boss.hover_spd;

    const Vec2 start = boss.start_position();
    // The stun can leave it moving fast, so the sideways speed sheds two fifths of its excess each
    // tick: heading for 1, a speed of 6 drops to 4, then 2.8. The upward speed changes by a steady
    // 0.1 and may reach 2.
    boss.hspd += (sign(start.x - boss.x) - boss.hspd) * return_share;
    boss.vspd = approach(boss.vspd, 2 * sign(start.y + laser_depth - boss.y), hover_acc);
    hover_move_x(boss);
    hover_move_y(boss);

    if (boss.stopped_timer > 0) {
        boss.stopped_timer -= 1;
        // The timer passes this value once in a wind-up, so one bomb falls at most.
        if (same(boss.stopped_timer, bomb_at) && boss.hp < boss.hp_max / desperate_share) {
            drop_bomb(boss);
        } else if (boss.stopped_timer < charge_below &&
                   is_multiple_of(boss.stopped_timer, charge_every)) {
            charge(boss);
        }
    } else {
        begin_laser(boss);
    }
    shield_step(boss);
}

void boss_vent_state_laser(Boss& boss) {
    spin_toward_facing(boss);
    boss.spin_speed = approach(boss.spin_speed, spray_spin, rev_up_step);
    face_player(boss);
    boss.hover_angle += boss.hover_spd;

    const Vec2 start = boss.start_position();
    // It keeps making for a point 32 px below its start while it sweeps, so the beams' centre can
    // still shift.
    boss.hspd = approach(boss.hspd, sign(start.x - boss.x), hover_acc);
    hover_move_x(boss);
    boss.vspd = approach(boss.vspd, sign(start.y + laser_depth - boss.y), hover_acc);
    hover_move_y(boss);

    if (boss.stopped_timer > 0) {
        // Half a unit a tick, as in the spray: the first sweep's 323 lasts about 647 ticks.
        boss.stopped_timer -= spray_step;
        aim_laser(boss);
        burn_player(boss);
        hum_laser(boss);
    } else {
        stop_laser_sound(boss);
        begin_spin(boss);
        // The next sweep turns the other way and a tenth faster. The number itself grows without
        // limit; turn_factor caps its effect.
        boss.laser_direction = -boss.laser_direction * next_laser_factor;
        boss.spin_speed = full_spin;
    }
    shield_step(boss);
}

VentPhase vent_phase(const obj_boss_vent& boss) {
    using enum VentPhase::Move;
    // The drift is the stored speed, which need not be a real move: while the boss revs up, pushes
    // add to it but it stays in place.
    VentPhase phase{.position = boss.position(), .drift = {boss.hspd, boss.vspd}};
    phase.shields = static_cast<int>(std::ranges::count_if(boss.shields, shield_stands));
    const Routine state = boss.state;
    // Tested first, so a hidden boss is reported as hidden whatever state it is in. If no branch
    // fits, the move stays at other.
    if (!boss.visible) {
        phase.move = hidden;
    } else if (state == Routine(boss_vent_state_rev_up)) {
        phase.move = building;
    } else if (state == Routine(boss_vent_state_spin)) {
        phase.move = spinning;
    } else if (state == Routine(boss_vent_state_bullethell)) {
        phase.move = spraying;
    } else if (state == Routine(boss_vent_state_pre_laser)) {
        phase.move = winding_up;
    } else if (state == Routine(boss_vent_state_laser)) {
        phase.move = sweeping;
    } else if (boss.stunned()) {
        phase.move = stunned;
    }
    return phase;
}
