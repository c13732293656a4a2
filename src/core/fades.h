#pragma once

#include <string_view>

#include "core/actor.h"

// Wipes: a small animation repeated over all of the view.

/// Fades to black, then restarts the game or goes to another scene.
struct obj_game_restart_fade : GameObject, Transition {
    enum class State { restart, change_scene };

    State state = State::restart;
    std::string_view room_target;  ///< One of core/scenes.h.

    void create() override;
    void draw() override;
    void animation_end() override;
};

/// The trader's shutter, behind which a weapon is modified. It freezes with the world.
struct obj_rebbafade : ACTOR, Transition {
    enum class State {
        spreading,
        covering,
        dismissed,  ///< The scene sets this once the work is done.
        receding,
    };

    State state = State::spreading;

    void create() override;
    void tick() override;
    void draw() override;

    /// It covers the view, and the sound of the tools has ended.
    bool work_is_done() const;
};
