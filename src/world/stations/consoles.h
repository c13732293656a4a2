#pragma once

#include "core/actor.h"

/// The floor plate that works an area's console, elevator or quest. They all take the first.
struct obj_info_console_button : ACTOR {
    enum class State { up, touched, down, released };

    State state = State::up;
    bool pressed = false;  ///< For one tick, as it goes down.

    void create() override;
    void room_start() override;
    void tick() override;
};

/// Whether the area's plate has just gone down.
bool button_pressed(const Game& game);
/// Whether the area has the main console, and that has yet to open the way to the laboratory.
bool main_console_bars_the_way(const Game& game);
