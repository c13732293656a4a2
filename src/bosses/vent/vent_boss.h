#pragma once

// The vent boss: the mouse hovers under a dome inside a machine of fans. Four shields spin round it
// and stop the turrets' shots; it sprays bullets downward, and when a shot gets through during the
// spray it winds up and sweeps the room with a turning twin laser.

#include <array>
#include <optional>

#include "enemies/enemy.h"

struct obj_boss_vent;

/// One of the four plates that spin round the boss. A turret shot breaks it; the boss's stun end
/// builds it again.
struct obj_boss_vent_shield : ACTOR {
    Ref<obj_boss_vent> dad;
    double hp = 1;
    SpriteId gibs_sprite;

    void create() override;
    void tick() override;
};

struct obj_boss_vent : obj_boss {
    static constexpr int shield_count = 4;

    /// A slot that was never filled is empty; one whose shield broke keeps its dead reference,
    /// which only the stun end refills.
    std::array<std::optional<Ref<obj_boss_vent_shield>>, shield_count> shields;
    double spin_speed = 0;  ///< Degrees a tick.
    double spin_angle = 0;
    double hspd = 0;
    double vspd = 0;
    double hover_x = 0;
    double hover_angle = 0;  ///< Radians.
    double hover_spd = 0;
    double hover_dist = 64;
    double stopped_timer = 420;
    double stopped_timer_max = 420;
    double bullet_hell_angle = 270;  ///< Of the last bullet, and of the laser.
    double bullet_hell_speed = 0;    ///< How fast the laser turns.
    Vec2 laser_1;
    Vec2 laser_2;
    double laser_direction = 1;  ///< Which way the next laser turns, and how much faster.
    SpriteId dome_sprite;
    Voice spin_voice;
    Voice laser_voice;

    void create() override;
    void room_start() override;
    void tick() override;
    void draw() override;
    void on_remove() override;

    /// 1 facing right, -1 left: never 0, which would leave it without a mask.
    double facing() const { return x_scale; }
};

/// A bullet of the spray. It speeds up as it falls, and bursts on a wall.
struct obj_boss_vent_bullet : obj_enemy {
    double dir = 270;
    double spd = 0.5;
    double target_spd = 2;
    double spd_acc = 0.05;

    void create() override;
    void tick() override;
    void on_remove() override;
};

/// What the vent boss is doing, as one who watches it can tell: for the walkthrough's bot, which
/// reads it and changes nothing.
struct VentPhase {
    enum class Move { hidden, building, spinning, spraying, winding_up, sweeping, stunned, other };
    Move move = Move::other;
    int shields = 0;  ///< Standing now.
    Vec2 position;
    Vec2 drift;  ///< How far it moves a tick.
};
VentPhase vent_phase(const obj_boss_vent& boss);

// ---- Its states ----

void boss_vent_state_rev_up(obj_boss_vent& boss);
void boss_vent_state_spin(obj_boss_vent& boss);
void boss_vent_state_bullethell(obj_boss_vent& boss);
void boss_vent_state_pre_laser(obj_boss_vent& boss);
void boss_vent_state_laser(obj_boss_vent& boss);
void enemy_state_stun_ventboss(obj_boss_vent& boss);
void death_event_ventboss(obj_boss_vent& boss);

/// A turret shot has met a shield: the shield cracks, and the boss loses spin and is pushed away.
void boss_vent_shield_struck(obj_boss_vent_shield& shield, Vec2 shot_at, double shot_speed);

/// Where a laser end comes to rest: pulled back toward the boss along its beam, two pixels at a
/// time, until it lies inside the room's box, and never more than 84 steps.
Vec2 boss_vent_pull_back(Vec2 end, Vec2 boss);
