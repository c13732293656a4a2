#pragma once

#include "world/wall.h"

/// Carries the player to another screen, often in another map, and saves on arrival. A top station
/// departs downward and lifts a rider who comes from below; a bottom station does the opposite.
struct obj_demo_end_elevator : obj_wall {
    enum class State {
        unplaced,
        resting,
        starting,  ///< The tick before it departs.
        departing,
        catching,  ///< The tick before a bottom station starts down with its rider.
        arriving,
        landed,  ///< Waiting for the rider to step off.
    };

    State state = State::unplaced;
    bool enterOnly = false;  ///< A bottom station.
    int targetMap = 0;
    RoomId targetRoom;
    bool running = false;      ///< The floor plate switches this. It departs only while running.
    bool ceiling_exit = true;  ///< Off: the player cannot rise above the area.
    int reset_timer = 0;

    void create() override;
    void room_start() override;
    void tick() override;
    void on_remove() override;

    /// What the scenes that talk through a ride wait for.
    bool landed() const { return state == State::landed; }
};

/// Wide enough to fight on: going down, its rider keeps control.
struct obj_demo_end_elevator_big : obj_demo_end_elevator {
    void create() override;
    void room_start() override;
    void on_remove() override;
};
