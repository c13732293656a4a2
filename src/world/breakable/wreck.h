#pragma once

#include "world/wall.h"

/// The crashed ship, which is the ceiling of the first room. On the first visit it comes down
/// through a row of rubble. Once the drones have been at it, a shaft leads up into it.
struct obj_wreckage : obj_wall {
    enum class State { whole, breached, awaiting_player };

    State state = State::whole;
    double ytemp = 0;  ///< Its y is this, rounded.
    double momentum = 0;

    void create() override;
    void tick() override;

    bool landed() const { return same(y, start_position().y); }
    /// It falls with no shape, so that the rubble can rain through it. This gives it back.
    void turn_solid();

private:
    void begin_fall();
    void fall();
    void crush_rubble() const;
};
