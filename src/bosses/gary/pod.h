#pragma once

// The final fight's first half: the copy of the pilot is fetched from his tank by a flying pod and
// fights from it, with twin guns, a floor saw and, once badly hurt, a crusher it carries and a gun
// that sweeps the floor.

#include "enemies/enemy.h"
#include "world/hazards/crusher.h"

struct obj_boss_gary_pod;
struct obj_pod_machine;

/// The pilot's copy, seated in the pod: the damage target. Its states place the pod, the gun
/// under it and the crusher it carries.
struct obj_boss_gary_pod_weak : obj_enemy {
    double hp_last = 0;
    double hp_lost_this_state = 0;

    Ref<obj_smasher> crusher;
    Ref<obj_boss_gary_pod> pod;
    Ref<obj_pod_machine> machine;

    double angle = 0;
    double angle_speed = 0;
    double x_hover = 0;
    double y_hover = 0;
    int muzzle_l = -1;  ///< Frame of the left gun's flash; -1 while it is out.
    int muzzle_r = -1;
    int shoot_timer = 0;
    int shoot_timer_max = 0;
    double hspd = 0;
    double vspd = 0;
    Voice enginesound;
    Voice sawsound;

    void create() override;
    void room_start() override;
    void draw() override;
    void on_remove() override;
};

/// The pod's hull. It is armour: shots ring on it.
struct obj_boss_gary_pod : obj_enemy {
    double hspd = 0;
    double vspd = 0;
    Ref<obj_boss_gary_pod_weak> gary;

    void create() override;
    void tick() override;
    void draw() override;
};

/// The gun that folds out under the pod.
struct obj_pod_machine : ACTOR {
    void create() override;
};

/// Falls straight down from the pod's twin guns.
struct obj_garypod_bullet : obj_enemy {
    double vspd = 4;

    void create() override;
    void tick() override;
    void draw() override;
    void on_remove() override;
};

/// The copy, asleep in his tank before the fight.
struct obj_gary_in_tube : ACTOR {
    double vspd = 0;

    void create() override;
    void room_start() override;
    void tick() override;
};

/// A chain that holds a lab tank from the ceiling.
struct obj_tube_chain : ACTOR {};

// The pod's states, run as the target.
void garypod_state_enterpod(obj_boss_gary_pod_weak& gary);
void garypod_state_state_idle(obj_boss_gary_pod_weak& gary);
void garypod_transform_buzz(obj_boss_gary_pod_weak& gary);
void garypod_state_buzz(obj_boss_gary_pod_weak& gary);
void garypod_transform_gun(obj_boss_gary_pod_weak& gary);
void garypod_state_crusher(obj_boss_gary_pod_weak& gary);
void garypod_transform_machine_gun(obj_boss_gary_pod_weak& gary);
void garypod_state_machine(obj_boss_gary_pod_weak& gary);
void garypod_transform_machine_to_idle(obj_boss_gary_pod_weak& gary);
void garypod_state_ending(obj_boss_gary_pod_weak& gary);
void garypod_death_event(obj_boss_gary_pod_weak& gary);

/// What the pod is doing, as one who watches it can tell: for the walkthrough's bot, which reads
/// it and changes nothing.
struct PodPhase {
    enum class Move {
        waiting,
        arriving,
        hovering,
        falling,
        sawing,
        returning,
        crushing,
        sweeping,
        wrecked
    };
    Move move = Move::waiting;
    Vec2 pod;              ///< Where the hull is.
    double crusher_x = 0;  ///< The carried crusher's centre, while it hangs.
    bool guns_firing = false;
    int volley_in = 0;  ///< While it hovers: ticks before its guns open up.
};
PodPhase pod_phase(const obj_boss_gary_pod_weak& target);
