#pragma once

#include <limits>

#include "enemies/behaviour.h"

/// The family of enemies that live in water. A member's `room_start` finds out whether it is high
/// and dry, and a drain runs that again.
struct obj_water_enemy : MovingEnemy {};

void process_play_swim_sound(Game& game);

// ---- Out of the water ----

/// The frame speed at which one that has just been stranded starts its flop.
inline constexpr double gasping_speed = 0.05;

/// How a kind of fish flops. Its sprite lies gasping up to frame 2 and thrashes in the rest.
struct Flop {
    SoundId sound;
    double slowest_gasp = 0.04;  ///< Frame speeds. Each flop draws one from between the two.
    double fastest_gasp = 0.08;
};

/// One tick on the ground.
void flop_about(obj_water_enemy& fish, const Flop& flop);
/// One tick in the air, rebounding from walls and limply from floors. True when it met either.
bool tumble(obj_water_enemy& fish, double top_vspd = std::numeric_limits<double>::max());
/// True, with a splash, when it has reached water again.
bool splash_back_in(const obj_water_enemy& fish);
