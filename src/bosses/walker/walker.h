#pragma once

// The rail walker, the first boss. It bobs and lobs grenades, and jumps about the room; every so
// often it braces its arms between the walls and rides them after the player, firing down.

#include <array>

#include "bosses/walker/head.h"
#include "bosses/walker/limbs.h"
#include "enemies/behaviour.h"

/// The body, which steers every other part. It neither hurts nor stops a shot.
struct obj_boss1 : ACTOR {
    static constexpr double xbegin = screen_width / 2.0;  ///< Where it rides back to.
    static constexpr int phase_ticks = 240;

    /// The limbs and the grenade turret of one side. The limbs live as long as the body.
    struct Side {
        int way = 0;  ///< -1 left, 1 right.
        Ref<obj_boss1_arm> arm;
        Ref<obj_boss1_leg> leg;
        bool turret_vis = false;
        int turret_off = 0;  ///< Recoil.
    };

    Routine state;
    Ref<obj_boss1_head> head;
    std::array<Side, 2> sides;  ///< Left, then right.

    double leg_height = 0;
    double xtar = 0;  ///< The exact position in a jump.
    double ytar = 0;
    double hspd = 0;
    double vspd = 0;
    double jumpspeed = 0;    ///< How fast the legs spring.
    double idle = 0;         ///< The phase of its bobbing.
    int cur0 = 0;            ///< Rests ended since the last ride.
    bool cur1 = false;       ///< The next jump from the middle goes left.
    double body_offset = 0;  ///< How hard the hull shudders.

    double turretfr = 0;  ///< The turrets' frame.
    int turret_off = 0;   ///< Their tremble.
    int shake_timer = 0;
    bool turretc_vis = false;  ///< The rail gun.
    int turretc_off = 0;

    Countdown rail_gun_timer;
    Countdown recoil_timer;
    WaitState pause;
    Countdown phase_timer;

    Voice railsound;
    Voice extendsound;

    void create() override;
    void tick() override;
    void draw() override;
    void on_remove() override;

    /// Appears in mid-air, and starts the fight.
    void wake();
    void show_face(int face) const;

    // Whether it stands clear of the room's left third, and of its right third.
    bool has_room_left() const { return x > 0.33 * screen_width; }
    bool has_room_right() const { return x < 0.66 * screen_width; }
};

/// Moves the body with all of its parts.
void scr_boss1_body_move(obj_boss1& body, Vec2 to);

/// What the walker is doing, as one who watches it can tell: for the walkthrough's bot, which
/// reads it and changes nothing.
struct WalkerPhase {
    enum class Move { asleep, resting, jumping, riding, other };
    Move move = Move::other;
    int rest_left = 0;  ///< Ticks of a rest before it moves on.
};
WalkerPhase walker_phase(const obj_boss1& walker);

// ---- Movement ----

void scr_boss1_idle(obj_boss1& body);
void scr_boss1_jump(obj_boss1& body);
void scr_boss1_homing(obj_boss1& body);
void scr_boss1_homing_end(obj_boss1& body);
/// The phase timer has run out: chooses the next move.
void scr_boss1_alarm11(obj_boss1& body);

// ---- Weapons ----

/// For every tick of a rest: shows, aims, fires and stows the turrets as the phase timer runs down.
void work_turrets(obj_boss1& body);
void deploy_rail_gun(obj_boss1& body);
/// For every tick of the ride: the signs that a shot is coming.
void warn_of_rail_gun(obj_boss1& body);
/// Fires the rail gun.
void scr_boss1_alarm1(obj_boss1& body);
/// Slides the guns back into place.
void scr_boss1_alarm2(obj_boss1& body);
void draw_weapons(const obj_boss1& body);
