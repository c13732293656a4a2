#pragma once

// The submarine, the second boss. The mouse steers it through an opening barrage and three
// circles, trailing a chain of hull segments back to its mount, while four arms reach out of the
// right-hand wall. Hurt, it builds a shield of nodes and sends them gliding across the arena.

#include <array>

#include "bosses/submarine/arms.h"
#include "enemies/enemy.h"
#include "world/wall.h"

/// The mount in the right-hand wall that the hull chain hangs from.
struct obj_boss2_sub_holder : ACTOR {
    void create() override;
    void on_remove() override;
};

/// A link of the hull chain. It neither hurts nor stops a shot.
struct obj_boss2_body_seg : ACTOR {
    void on_remove() override;
};

/// A block of the shield. It turns into a shield grenade, with these three values.
struct obj_boss2_seg_wall : obj_wall {
    static constexpr int in_row = 0, in_column = 1;

    int tick_timer_to_pass = 60;
    bool soundflag_to_pass = false;
    bool endsound_to_pass = false;

    void create() override;
};

struct obj_boss2_sub : obj_boss {
    static constexpr int segment_count = 10;
    static constexpr int arm_count = 4;

    Vec2 placed;        ///< Where the map put it: the mount, and the root of the hull chain.
    double xbegin = 0;  ///< The rest point.
    double ybegin = 0;
    double dir = 0;  ///< The heading of the pattern, in degrees.
    double spd = 0;
    double xnod = 0;  ///< Where the hull chain is anchored.
    double ynod = 0;
    Ref<obj_boss2_sub_holder> sub_holder;
    std::array<Ref<obj_boss2_body_seg>, segment_count> segment;
    std::array<Ref<obj_boss2_arm_socket>, arm_count> arm;  ///< Top to bottom.

    // The point that the patterns chase moves round this circle.
    double circle_x = 0;
    double circle_y = 0;
    double circle_r = 0;
    double circle_angle = 0;        ///< Radians.
    double circle_angle_speed = 0;  ///< Radians a tick.
    double circle_xstart = 0;
    double circle_ystart = 0;
    double circle_rstart = 0;
    double circle_angle_speed_o = 0;
    int circle_index = 0;  ///< Which of the three circles it traces.

    int circletimer = 0;
    int drifttimer = 0;
    int shoot_repeat = 30;  ///< The cannon's cool-down; the shield's step countdown.
    int shoot_repeat_max = 20;
    int bubble_timer = 15;
    Voice subsound;

    void create() override;
    void room_start() override;
    void tick() override;
    void draw() override;
    void on_remove() override;
    void key_pressed(Key key) override;

    Vec2 rest() const { return {xbegin, ybegin}; }
    /// An arm by its number, 0 at the top. Null once gone.
    obj_boss2_arm_socket* arm_at(int index) const { return arm[index].get(); }
};

/// What the submarine is doing, as one who watches it can tell: for the walkthrough's bot, which
/// reads it and changes nothing.
struct SubPhase {
    enum class Move { waiting, barrage, circling, drifting, returning, shielding, other };
    Move move = Move::waiting;
    Vec2 circle_centre;  ///< Of the circle it traces or makes for.
};
SubPhase sub_phase(const obj_boss2_sub& sub);

// ---- Set-ups of its phases ----

void process_boss2_begin_sub_barrage1(obj_boss2_sub& sub);
void process_boss2_begin_circle_barrage(obj_boss2_sub& sub);
void process_boss2_begin_create_arm_shield(obj_boss2_sub& sub);
void process_boss2_begin_shield_barrage(obj_boss2_sub& sub);

// ---- Its states ----

void state_boss2_sub_barrage1(obj_boss2_sub& sub);
void state_boss2_sub_approach_circle(obj_boss2_sub& sub);
void state_boss2_sub_trace_circle(obj_boss2_sub& sub);
void state_boss2_drift(obj_boss2_sub& sub);
void state_boss2_pre_arm_shield_retract(obj_boss2_sub& sub);
void state_boss2_create_arm_shield(obj_boss2_sub& sub);
void state_boss2_shield_barrage(obj_boss2_sub& sub);

// ---- Its actions ----

void process_boss2_sub_shoot(obj_boss2_sub& sub);
void process_boss2_shoot_4_homing_missiles(obj_boss2_sub& sub);
void process_boss2_shoot_2_mines_inner(obj_boss2_sub& sub);
void process_boss2_retract_all_arms(obj_boss2_sub& sub);
void process_boss2_update_body_segments(obj_boss2_sub& sub);
