#pragma once

// The submarine's four arms: chains that shoot out of the right-hand wall, whip, hold, and pull
// back, some of them letting go of a grenade, a rocket or a mine at full length.

#include <array>

#include "enemies/enemy.h"

/// One link of an arm. It neither hurts nor stops a shot.
struct obj_boss2_arm_segment : ACTOR {
    void on_remove() override;
};

/// The tip of an arm. It hurts, and shots only ring on it. Frame 0 holds something to let go of.
struct obj_boss2_claw : obj_enemy {
    static constexpr int holding = 0, empty = 1;

    void create() override;
    void on_remove() override;
    /// Shown, it can be touched; hidden, it is out of play.
    void set_shown(bool shown);
};

/// Where an arm leaves the wall. It owns the arm's links and claw.
struct obj_boss2_arm_socket : ACTOR {
    static constexpr int segment_count = 28;

    Routine state;         ///< Idle while it holds nothing.
    double armlength = 0;  ///< In links. The shield also counts its nodes here.
    int armlength_old = 0;
    double armlengthmax = segment_count;
    double armlengthmax_start = segment_count;
    double armspeed = 0;  ///< Links a tick; below 0 while pulling back.
    std::array<Ref<obj_boss2_arm_segment>, segment_count> armsegment;  ///< 0 is the tip.
    Ref<obj_boss2_claw> armwave_claw;
    double armsegment_stretch = 1;
    double armwave_angle = 0;  ///< Radians.
    double armwave_mag = 0;    ///< Pixels.
    double armwave_magstart = 8;
    bool grenade_on_release = false;
    bool stretch_sound_ready = false;

    void create() override;
    void tick() override { state(*this); }
    void on_remove() override;

    bool idle() const { return state == scr_none; }
    /// The outer arms, top and bottom, throw rockets; the inner ones mines.
    bool is_outer() const;
};

// A launch: an arm that is out pulls back instead.

void process_boss2_shootarm(obj_boss2_arm_socket& socket);
void process_boss2_shootarm_half_grenade(obj_boss2_arm_socket& socket);
void process_boss2_shootarm_third_grenade(obj_boss2_arm_socket& socket);
void process_boss2_shootarm_fourth_grenade(obj_boss2_arm_socket& socket);
void process_boss2_shootarm_fifth_grenade(obj_boss2_arm_socket& socket);

void state_boss2_arm_extend(obj_boss2_arm_socket& socket);
void state_boss2_arm_retract(obj_boss2_arm_socket& socket);

/// Folds the arm away: every link and the claw hidden at the socket.
void process_boss2_arm_reset_segments(obj_boss2_arm_socket& socket);
/// Lays the links along the wave, the claw beyond the tip.
void process_boss2_update_arm_segments(obj_boss2_arm_socket& socket);
