#pragma once

// The crab, the mouse's lava-pool machine. The owner `obj_boss3` floats unseen in the pool and
// plays its animation files, which pose the parts: the body, the one part that can be hit; two
// claws on two arms; the legs; and the gear it raises for its attacks. It shoots from its claws
// twice at most, crosses the pool with a flamethrower held up at the platforms, then sprays lava
// upward until the pool drains, and fights on the pool's floor from then on.

#include <cstddef>
#include <string_view>
#include <vector>

#include "animation/animation_player.h"
#include "enemies/enemy.h"

/// The body: the damage target, and the target of the life bar. A hit shows its stun picture.
struct obj_custom0 : obj_custom<0, obj_enemy> {
    void create() override;
    void on_remove() override;
};

struct obj_boss3 : AnimationOwner {
    bool active = true;
    Routine state;
    int state_timer = 180;
    int state_timer_o = 180;
    int state_count = 2;              ///< Claw-shooting attacks left for the whole fight.
    int shoot_count = 3;              ///< Shots left in the running one.
    std::size_t animations_read = 0;  ///< Of those of the fight, ahead of it.
    double hspd = 0;
    double vspd = 0;
    double floatspeed = 0.5;
    double floatacc = 0.0125;
    double fallspeed = 0.6;
    double grav = 0.06;
    double target_x = 0;
    bool blast_created = false;
    Ref<ACTOR> flameobj;
    Ref<ACTOR> left_claw;
    Ref<ACTOR> right_claw;
    Ref<ACTOR> left_arm;
    Ref<ACTOR> right_arm;
    /// The walls that a sinking cell of the pool touches, kept between the drain's ticks so that
    /// the search asks for no memory in each.
    std::vector<platform::Instance*> walls_touched;

    void create() override;
    void room_start() override;
    void tick() override;

    int facing() const { return x_scale < 0 ? -1 : 1; }
    void turn_around() { x_scale = -x_scale; }
    obj_custom0* body() const;
};

// ---- The states, each run once a logic tick as the owner ----

void crab_wait(obj_boss3& crab);
void crab_state_submerged_idle(obj_boss3& crab);
void crab_state_submerged_equip(obj_boss3& crab);
void crab_state_submerged_dequip(obj_boss3& crab);
void crab_state_submerged_changepool(obj_boss3& crab);
void crab_state_submerged_flamethrower_dash(obj_boss3& crab);
void crab_state_submerged_drainpool(obj_boss3& crab);
void crab_state_ground_walk(obj_boss3& crab);
void crab_state_ground_poised(obj_boss3& crab);
void crab_state_ground_dash(obj_boss3& crab);

/// The body's death event: the fight is over, the crab and its parts go, the outro starts.
void crab_event_death(obj_enemy& body);

/// Below this share of its hit points the crab no longer raises its claws to shoot.
inline constexpr double crab_shooting_threshold = 1.35;
/// The farthest that the retreat looks for the wall behind: a screen's width.
inline constexpr int crab_wall_search = 304;

/// What the crab is doing, as one who watches it can tell: for the walkthrough's bot, which reads
/// it and changes nothing.
struct CrabPhase {
    enum class Move { waiting, shooting, crossing, spraying, walking, poised, dashing, beaten };
    Move move = Move::waiting;
    double x = 0;  ///< Where the body is.
    double y = 0;
    double top = 0;  ///< The body's height, where shots strike it.
    double bottom = 0;
    int facing = 1;
    bool pool_drained = false;
    std::vector<double> grenades;  ///< Where each grenade in the room is across.
};
CrabPhase crab_phase(const Game& game);
