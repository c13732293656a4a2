#pragma once

// What many enemies do alike. Movement among walls is in world/movement.h.

#include "core/actor.h"

/// Further than this outside the view, most enemies stand still.
inline constexpr double awake_margin = 16;

/// A splash over an instance, on the nearest liquid. Nothing where the area has none.
void splash_at_surface(const GameObject& swimmer, Pitch pitch);

/// Parks an enemy for a while. Its owner calls `tick` once a logic tick.
struct WaitState {
    Countdown countdown;
    Routine wait_state;

    void scr_wait_state(Routine& state, int ticks, Routine next) {
        state = scr_none;
        wait_state = next;
        countdown.arm(ticks);
    }
    void tick(Routine& state) {
        if (countdown.tick()) state = wait_state;
    }
};
