// The copy on foot and how he hunts the suit: along the path grid with his pistol, with an
// armoured leap, from a hover that rains shots, and with a grenade throw.

#include "bosses/gary/on_foot.h"

#include <cmath>

#include "core/effects.h"
#include "enemies/acting_stun.h"
#include "enemies/behaviour.h"
#include "player/player.h"
#include "sounds/bosses/gary_pod.h"
#include "sprites/bosses/gary.h"
#include "world/movement.h"

namespace {

using Gary = obj_boss_gary;

constexpr double full_hp = 70;
// The opening pursuit lasts 360 ticks. Later full ones take mode_timer_max, and the one after the
// hover takes half of that.
constexpr int first_pursuit = 360;

constexpr double line_of_fire = 180;
constexpr double muzzle_ahead = 17;
constexpr double gun_height = 3;  // From the hip: the drawn muzzle, 13 px above his feet.
constexpr double recoil = 2;

constexpr double jump_when_above = 38;
constexpr double near_enough = 80;
constexpr double near_jump_when_above = 28;
constexpr double spin_when_above = 24;
constexpr double spin_when_falling = 0.5;
constexpr double spin_leap = 4;
constexpr double rising_frame_below = -0.6;
constexpr double top_frame_below = 0.6;
constexpr double run_frame_speed = 0.2;
constexpr double idle_frame_speed = 0.25;
// In ticks of burst_timer. Both pursue() and gary_phase() test for 1 to 15, so the pose he strikes
// and the warning the bot reads come from the same window.
constexpr int wind_up_from = 15;
constexpr double wind_up_brake = 0.2;

constexpr double spin_frame_speed = 0.3;
constexpr double spin_steer = 0.02;
constexpr int spin_trail_gap = 2;

constexpr double hover_frame_speed = 0.3;
constexpr double hover_speed = 2;
constexpr int shootdown_gap = 5;
constexpr double shootdown_below = 8;
constexpr double lift_per_shot = 6;  // Gravities: a shot's kick balances the ticks between shots.

constexpr double throw_frame_speed = 0.2;
constexpr double throw_brake = 0.5;
constexpr int throw_frame = 10;
constexpr Vec2 throw_from{1, -4};

int facing(const Gary& gary) {
    return gary.x_scale < 0 ? -1 : 1;
}

obj_player* player_of(const Gary& gary) {
    return gary.game().first<obj_player>();
}

bool player_in_line_of_fire(const Gary& gary) {
    if (!player_of(gary)) return false;
    const Vec2 ahead = gary.position() + Vec2{line_of_fire * facing(gary), 0};
    return gary.game().on_line<obj_player>(gary.position(), ahead) != nullptr;
}

void fire_pistol(Gary& gary) {
    const Vec2 gun = gary.position() + Vec2{0, gun_height};
    auto& bullet = gary.game().create<obj_gary_bullet>(gun);
    bullet.dir = facing(gary) > 0 ? 0 : 180;
    auto& flash = gary.game().create<obj_gary_muzzle>(gun + Vec2{muzzle_ahead * facing(gary), 0});
    flash.x_scale = facing(gary);
    // The recoil replaces his speed instead of adding to it: facing right he goes straight to -2,
    // whatever he was doing, and has to build his walk up again from there.
    gary.hspd = -recoil * facing(gary);
}

// Runs the rhythm of a burst. A shot sets shoot_timer to 5, five calls count it down and the sixth
// fires, so three shots fall on ticks 0, 6 and 12. The last one clears the count and starts
// burst_timer, and nothing more is fired until pursue() has run that down to 0.
void pistol(Gary& gary, int shots_in_burst) {
    if (gary.burst_timer != 0 || gary.shots >= shots_in_burst) return;
    if (gary.shoot_timer > 0) {
        --gary.shoot_timer;
        return;
    }
    fire_pistol(gary);
    gary.shoot_timer = gary.shoot_timer_max;
    if (++gary.shots >= shots_in_burst) {
        gary.shots = 0;
        gary.burst_timer = gary.burst_timer_max;
    }
}

// Keeps grounded in step with the floor. The fall speed is cleared just on the tick he lands; when
// he walks off an edge vspd stays as it was and gravity builds on it.
void touch_ground(Gary& gary) {
    const bool floor = gary.on_ground();
    if (!gary.grounded && floor) {
        gary.grounded = true;
        gary.vspd = 0;
    } else if (gary.grounded && !floor) {
        gary.grounded = false;
    }
}

void pose_in_air(Gary& gary) {
    gary.sprite = spr_gary_jump;
    gary.frame_speed = 0;
    // Rising, near the top of the arc, or falling. With gravity at 0.2 a speed of -4 shows frame
    // 0, -0.4 shows frame 1 and 0.6 or more shows frame 2. The frame speed of 0 keeps the chosen
    // picture still.
    gary.iindex = gary.vspd < rising_frame_below ? 0 : gary.vspd < top_frame_below ? 1 : 2;
}

/// Walking, and jumping after a player who stands higher.
void pursue_on_ground(Gary& gary, double near_jump) {
    // y grows downward, so a larger y is lower. With the player at 160 he jumps from 200, which is
    // past 198, but not from 195.
    if (gary.y > gary.target_y + jump_when_above) gary.vspd = -gary.jump_height;
    if (std::abs(gary.target_x - gary.x) < near_enough) {
        if (gary.y > gary.target_y + near_jump_when_above) {
            // Close by, a rise of 28 px is enough to set him jumping, and this speed overrides the
            // one set above. The second pursuit passes a stronger jump here than it uses from
            // afar.
            gary.vspd = -near_jump;
        } else {
            gary.hspd = approach(gary.hspd, 0, gary.acc);
        }
    } else {
        gary.hspd = approach(gary.hspd, gary.j_hor * gary.walk_spd, gary.acc);
    }
    // He faces the target and not the way he moves, so the pistol's recoil pushes him backward
    // without turning him round.
    face_side(gary, gary.target_x - gary.x);
    if (gary.hspd != 0) {
        gary.sprite = spr_gary_run;
        gary.frame_speed = run_frame_speed * std::abs(gary.hspd);
    } else {
        gary.sprite = spr_gary_idle;
        gary.frame_speed = idle_frame_speed;
    }
}

/// True when it turned the fall into a leap.
bool pursue_in_air(Gary& gary, bool may_spin) {
    pose_in_air(gary);
    // In the air he heads for 1 px a tick; walk_spd is applied on the ground alone.
    gary.hspd = approach(gary.hspd, gary.j_hor, gary.acc);
    gary.vspd += gary.grav;
    // The leap needs him to be falling faster than 0.5 and more than 24 px below the player, so a
    // jump that came up short turns into a second, armoured one.
    if (!may_spin || gary.vspd <= spin_when_falling || gary.y <= gary.target_y + spin_when_above) {
        return false;
    }
    gary.vspd = -spin_leap;
    const double toward = direction(gary.position(), {gary.target_x, gary.target_y});
    // The upward speed is fixed at 4 and the aim decides just the sideways part. A player 30 px to
    // the right and 40 px up is 50 px away, which gives 4 * 30 / 50 = 2.4.
    gary.hspd = spin_leap * along(toward).x;
    gary.state = gary_state_spin;
    return true;
}

// What sets the two pursuits apart; pursue() does the rest the same way for both.
struct Pursuit {
    int shots;
    bool needs_line_of_fire;
    double near_jump;
    bool may_spin;
};

// One tick of either pursuit: find the way, shoot, move, then count down to the next state. self
// is the state that called, and when_done is entered with mode_timer already set to next_time.
void pursue(Gary& gary, const Pursuit& rules, Routine self, Routine when_done, int next_time) {
    gary_pathfind(gary);
    // Set again each tick because the leap swaps in the invulnerable stun, which must not outlast
    // it.
    gary.stun_state = gary_state_stun;
    // When x equals next_x neither line applies and he keeps the direction he had.
    if (gary.x < gary.next_x) gary.j_hor = 1;
    if (gary.x > gary.next_x) gary.j_hor = -1;

    pistol(gary, rules.shots);
    const bool in_line = player_in_line_of_fire(gary);
    // The pause between bursts can be held up: when a line of fire is needed, the timer stands
    // still until the player is ahead of him and level.
    if ((in_line || !rules.needs_line_of_fire) && gary.burst_timer > 0) --gary.burst_timer;

    touch_ground(gary);
    if (gary.grounded) {
        pursue_on_ground(gary, rules.near_jump);
    } else {
        pursue_in_air(gary, rules.may_spin);
    }
    gary_collisions(gary);
    gary.animate_actor();

    if (--gary.mode_timer <= 0) {
        gary.mode_timer = next_time;
        gary.has_thrown = false;
        gary.pursuit_state = gary_state_pursuit;
        // This comes after the movement, so on the tick the time runs out it also overrides a leap
        // that pursue_in_air() has just begun.
        gary.state = when_done;
    }

    // Asked again: he has moved since the countdown looked.
    const bool winding_up = gary.burst_timer >= 1 && gary.burst_timer <= wind_up_from;
    const bool aimed = !rules.needs_line_of_fire || player_in_line_of_fire(gary);
    // The test on state keeps the gun pose off a leap or a special that was chosen earlier in this
    // same tick.
    if (winding_up && aimed && gary.state == self) {
        // The brake of 0.2 beats the walk's gain of 0.1, so he loses about 0.1 a tick and comes
        // down from 1.5 to a near standstill within the 15 ticks before the burst.
        gary.hspd = approach(gary.hspd, 0, wind_up_brake);
        // The ground code picks the run or idle sprite afresh each tick, so the pose is put back
        // each time at frame 0. In the air the jump sprite stays.
        if (gary.sprite == spr_gary_run || gary.sprite == spr_gary_idle) {
            gary.sprite = spr_gary_gun_prep;
            gary.iindex = 0;
        }
    }
}

void fall_unless_standing(Gary& gary) {
    if (gary.on_ground()) {
        gary.grounded = true;
    } else {
        gary.vspd += gary.grav;
    }
}

void steer_toward_target(Gary& gary, double top_speed, double acc) {
    gary.j_hor = sign(gary.target_x - gary.x);
    gary.hspd = approach(gary.hspd, top_speed * gary.j_hor, acc);
    // Here he faces the way he drifts, so he turns when his speed changes sign and not as soon as
    // he has passed the player.
    face_side(gary, gary.hspd);
}

}  // namespace

// Refreshes the target and the next point on the way to it. With no player the last known place
// stays the target, and with no route next_x and next_y keep their old values, so he goes on
// toward the last good step.
void gary_pathfind(Gary& gary) {
    if (auto* player = player_of(gary)) {
        gary.target_x = player->x;
        gary.target_y = player->y;
        gary.target = *player;
    } else {
        gary.target = nullptr;
    }
    const auto step = gary.mpg.first_step(gary.position(), {gary.target_x, gary.target_y});
    if (!step) return;
    gary.next_x = step->x;
    gary.next_y = step->y;
}

void gary_collisions(Gary& gary) {
    move_or_stop_x(gary, gary.hspd);
    move_or_stop_y(gary, gary.vspd);
}

// The states run in a ring: pursuit, grenade, second pursuit, pursuit, hover, then pursuit again.
// Each special names the next one in next_special as it ends, and this state goes there when its
// time is up.
void gary_state_pursuit(Gary& gary) {
    const Pursuit rules{gary.max_shots, true, gary.jump_height, true};
    pursue(gary, rules, gary_state_pursuit, gary.next_special, gary.mode_timer_max);
}

// The pursuit after a grenade: one shot fewer in a burst, but the pause runs down wherever the
// player is. The near jump is 1 stronger and there is no leap.
void gary_state_pursuit_alt(Gary& gary) {
    const Pursuit rules{gary.max_shots - 1, false, gary.jump_height + 1, false};
    pursue(gary, rules, gary_state_pursuit_alt, gary_state_pursuit, gary.mode_timer_max);
}

void gary_state_spin(Gary& gary) {
    gary_pathfind(gary);
    gary.stun_state = enemy_state_stun_invul;
    gary.sprite = spr_gary_spin;
    gary.frame_speed = spin_frame_speed;
    if (gary.on_ground()) {
        gary.grounded = true;
        // Back to the pursuit the leap broke off. mode_timer does not run during the leap, so the
        // rest of that pursuit is still to come.
        gary.state = gary.pursuit_state;
    } else {
        gary.vspd += gary.grav;
    }
    // The leap can start at up to 4 px a tick, and at 0.02 a tick it bends slowly toward the
    // player's side.
    steer_toward_target(gary, 1, spin_steer);
    if (gary.spin_particle_timer > 0) {
        --gary.spin_particle_timer;
    } else {
        gary.spin_particle_timer = spin_trail_gap;
        gary.spawn<obj_spin_trail>().x_scale = gary.x_scale;
    }
    gary_collisions(gary);
    gary.animate_actor();
}

void gary_state_shootdown(Gary& gary) {
    gary_pathfind(gary);
    gary.stun_state = gary_state_stun;
    gary.sprite = spr_gary_shoot_down;
    gary.frame_speed = hover_frame_speed;
    fall_unless_standing(gary);
    steer_toward_target(gary, hover_speed, gary.acc);
    if (gary.spin_particle_timer > 0) {
        --gary.spin_particle_timer;
    } else {
        // The timer takes five ticks to reach 0 and the sixth fires, so gravity is added six times
        // for each shot. At 0.2 that makes 1.2, just what the kick below takes off. The leap's
        // trail uses the same timer, so the wait for the first shot depends on what is left in it.
        gary.spin_particle_timer = shootdown_gap;
        gary.spawn<obj_gary_bullet>({0, shootdown_below}).dir = 270;
        gary.vspd -= lift_per_shot * gary.grav;
        if (++gary.shootdowns_fired >= gary.max_shootdowns) {
            gary.pursuit_state = gary_state_pursuit;
            gary.state = gary_state_pursuit;
            gary.mode_timer = gary.mode_timer_max / 2;
            gary.next_special = gary_state_grenade;
            gary.shootdowns_fired = 0;
        }
    }
    gary_collisions(gary);
    gary.animate_actor();
}

void gary_state_grenade(Gary& gary) {
    gary_pathfind(gary);
    // Started once; showing it again each tick would hold the throw at its beginning.
    if (gary.sprite != spr_gary_throw) gary.show(spr_gary_throw, throw_frame_speed);
    gary.stun_state = gary_state_stun;
    if (!gary.on_ground()) gary.vspd += gary.grav;
    gary.hspd = approach(gary.hspd, 0, throw_brake);
    const bool thrown_out = animation_ending(gary);
    // The last tick leaves the picture where it is, so the frame tested below is still one from
    // the end of the throw.
    if (!thrown_out) gary.animate_actor();
    gary_collisions(gary);

    // Up to frame 10 he keeps turning toward the player. Past it his side is fixed and the grenade
    // leaves once, guarded by has_thrown because the later frames last several ticks.
    if (gary.iindex <= throw_frame) {
        gary.x_scale = gary.target_x > gary.x ? 1 : -1;
    } else if (!gary.has_thrown) {
        auto& grenade = gary.spawn<obj_gary_grenade>({throw_from.x * facing(gary), throw_from.y});
        grenade.dir = direction(gary.position(), {gary.target_x, gary.target_y});
        gary.has_thrown = true;
    }
    if (!thrown_out) return;
    gary.pursuit_state = gary.state = gary_state_pursuit_alt;
    gary.has_thrown = false;
    gary.next_special = gary_state_shootdown;
}

void obj_boss_gary::create() {
    obj_enemy::create();
    hide = false;
    hp = hp_max = full_hp;
    stuntimer = 15;
    stun_state = enemy_state_stun;
    stun_sprite = spr_gary_stun;
    hitsound = snd_gary_hurt;
    death_event = gary_phase2_death;
    mpg = PathGrid::of_walls(game());
    // He starts as his own target, so the search has a valid goal even before a player is found.
    target_x = next_x = x;
    target_y = next_y = y;
    mode_timer = first_pursuit;
    next_special = gary_state_grenade;
    start_in(gary_state_pursuit);
    pursuit_state = gary_state_pursuit;
    sprite = spr_gary_idle;
    // One box for every pose: a pose with a shorter box would leave him sunk in the floor when he
    // changes out of it.
    mask = spr_gary_idle;
    frame_speed = 0;
    show_boss_bar(*this);
}

void obj_boss_gary::tick() {
    state(*this);
}

bool obj_boss_gary::acts_while_stunned(const Routine& routine) const {
    return routine != Routine(gary_state_spin);
}

GaryPhase gary_phase(const obj_boss_gary& gary) {
    using enum GaryPhase::Move;
    GaryPhase phase;
    phase.body = gary.position();
    phase.facing_right = gary.x_scale > 0;
    phase.stunned = gary.stunned();
    phase.winding_up = gary.burst_timer >= 1 && gary.burst_timer <= wind_up_from;
    // While he is stunned, state holds the stun routine, so the move he was in is read from
    // previous_state.
    const Routine state = gary.stunned() ? gary.previous_state : gary.state;
    if (state == Routine(gary_state_spin)) {
        phase.move = leaping;
    } else if (state == Routine(gary_state_shootdown)) {
        phase.move = shooting_down;
    } else if (state == Routine(gary_state_grenade)) {
        phase.move = throwing;
    } else if (state == Routine(gary_state_lazer)) {
        phase.move = beaming;
    } else if (state == Routine(gary_state_ending)) {
        phase.move = walking_back;
    } else if (!state) {
        phase.move = done;
    }
    return phase;
}
