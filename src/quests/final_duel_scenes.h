#pragma once

// What the duel room's two scenes share: the figures they move, the empty suit, and the tanks they
// lower and lift. Only those scenes include this.

#include "quests/steps.h"
#include "quests/story_actors.h"

struct obj_gary_on_ground;

namespace final_duel {

inline constexpr int loud = 100;
inline constexpr double stand_speed = 0.1;
inline constexpr double gun_sprites_lower =
    8;  ///< The gun sprites stand 8 px higher on their feet.

obj_gary_on_ground* copy_prop(const obj_controller& quest);
obj_barkley_in_tube* hound(const obj_controller& quest);

/// The suit the cat was blown out of, smoking.
obj_mouse& make_empty_suit(Game& game, Vec2 at);

/// The tanks go up (-1) or down (1), with a jolt once they stop.
Script::Action tubes_move(int way, int then_wait);
void close_and_wait(obj_controller& quest);

}  // namespace final_duel
