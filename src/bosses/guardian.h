#pragma once

#include "enemies/enemy.h"

/// Rolls along a lock room's ceiling after the player. As a gun it rains bullets; once it has been
/// hurt enough it turns into a launcher, backs off and sends homing rockets.
struct obj_rail_guardian;

/// What the guardian is doing, as one who watches it can tell: for the walkthrough's bot, which
/// reads it and changes nothing.
struct GuardianPhase {
    enum class Move { asleep, waking, chasing, firing, changing, other };
    Move move = Move::other;
    bool launcher = false;  ///< It sends rockets rather than bullets.
};
GuardianPhase guardian_phase(const obj_rail_guardian& guardian);

struct obj_rail_guardian : obj_enemy {
    double hspd = 0;
    double hspd_tar = 2;
    int wait_timer = 30;
    int bulletcount = 0;  ///< Bullets left in the volley, or rockets in the salvo.
    int reloadcount = 0;  ///< Volleys left, this one included.
    double hp_lost_since_last_rocket = 0;
    double hplast = 0;
    double gear_frame = 0;
    Voice clank;

    void create() override;
    void room_start() override;
    void tick() override;
    void draw() override;
};
