#pragma once

// The final fight's second half: the copy of the pilot on foot, who hunts the suit round the duel
// room with a pistol, an armoured leap, a bouncing grenade and a hover that rains shots, and at
// the end sweeps the room with a twin beam.

#include "bosses/gary/path_grid.h"
#include "enemies/enemy.h"

struct obj_player;

/// How the copy and his grenade move: their speeds, the pull on them and whether they stand.
struct GaryMotion {
    double hspd = 0;
    double vspd = 0;
    double grav = 0.2;
    bool grounded = false;
};

/// The copy on foot: the fight's damage target.
struct obj_boss_gary : obj_enemy, GaryMotion {
    PathGrid mpg;
    double target_x = 0;
    double target_y = 0;
    double next_x = 0;
    double next_y = 0;
    Ref<obj_player> target;
    int j_hor = 0;
    Routine pursuit_state;
    Routine next_special;

    int mode_timer = 360;
    int mode_timer_max = 300;
    int shootdowns_fired = 0;
    int max_shootdowns = 32;
    double walk_spd = 1.5;
    double acc = 0.1;
    double jump_height = 4;
    int shoot_timer = 5;
    int shoot_timer_max = 5;
    int burst_timer = 55;
    int burst_timer_max = 55;
    int shots = 0;
    int max_shots = 3;
    int spin_particle_timer = 2;
    bool has_thrown = false;

    void create() override;
    void tick() override;
    bool acts_while_stunned(const Routine& routine) const override;
};

/// A pistol round, or one of the shots rained down from the hover.
struct obj_gary_bullet : obj_enemy {
    double spd = 6;
    double dir = 0;  ///< Degrees.

    void create() override;
    void tick() override;
    void draw() override;
};

/// Thrown at the suit; it bounces four times and bursts into flames on the floor.
struct obj_gary_grenade : obj_enemy, GaryMotion {
    double dir = 0;
    bool has_set_motion = false;
    int bounces = 4;
    int spin_timer = 15;

    void create() override;
    void tick() override;
};

/// The pistol's flash, for a few frames.
struct obj_gary_muzzle : ACTOR {
    void create() override;
    void tick() override;
};

/// The twin beam of the finale, which turns round the copy as he hangs in the middle of the room.
struct obj_gary_lazer_fx : ACTOR {
    bool hitlast = false;
    double stopped_timer = 210;
    double bullet_hell_angle = 270;
    double bullet_hell_speed = 1;
    Vec2 laser_1;
    Vec2 laser_2;
    double flashtimer = 120;
    double flashtimer_max = 120;
    Voice hum;

    void create() override;
    void tick() override;
    void draw() override;
    void on_remove() override;
};

/// The copy standing in the duel room before the fight: the doors that shut on the suit wake him.
struct obj_gary_on_ground : ACTOR {
    void create() override;
    void room_start() override;
    void tick() override { animate_actor(); }
};

// His states, run as the boss.
void gary_state_pursuit(obj_boss_gary& gary);
void gary_state_pursuit_alt(obj_boss_gary& gary);
void gary_state_spin(obj_boss_gary& gary);
void gary_state_shootdown(obj_boss_gary& gary);
void gary_state_grenade(obj_boss_gary& gary);
void gary_state_lazer(obj_boss_gary& gary);
void gary_state_ending(obj_boss_gary& gary);
/// His death event: the finale.
void gary_phase2_death(obj_boss_gary& gary);

void gary_pathfind(obj_boss_gary& gary);
void gary_collisions(obj_boss_gary& gary);

/// What the copy is doing, as one who watches him can tell: for the walkthrough's bot, which reads
/// it and changes nothing.
struct GaryPhase {
    enum class Move { pursuing, leaping, shooting_down, throwing, beaming, walking_back, done };
    Move move = Move::pursuing;
    Vec2 body;
    bool facing_right = true;
    bool winding_up = false;  ///< A pistol burst is about to come.
    bool stunned = false;
};
GaryPhase gary_phase(const obj_boss_gary& gary);
