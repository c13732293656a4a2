#pragma once

#include <vector>

#include "world/liquids/lava.h"

/// Pours lava down to the first wall, holds it, lets it run out and waits, over and over. Its
/// `room_start` builds the column; pieces that are not in use are inactive.
struct obj_lavaflow_source : ACTOR {
    enum class State { waiting, growing, pouring, draining };

    State state = State::waiting;
    int inactive_timer = 0;          ///< Ticks left of a wait or of a pour.
    int inactive_timer_max = 120;    ///< The wait after a drain.
    int inactive_timer_max_o = 120;  ///< The length of a pour.
    bool flowhold = false;           ///< Holds it just after its warning.

    std::vector<Ref<obj_hotlava_flow>> flows;  ///< From the top down.
    Ref<ACTOR> flow_bottom;                    ///< The drop that leads the fall.
    Ref<ACTOR> flow_top;                       ///< The tail that ends it.
    double flowcur = 0;                        ///< Cells grown, or cells drained.
    Voice flowbegin_sound;

    void create() override;
    void room_start() override;
    void tick() override;
    void on_remove() override;

    int flowcount() const { return static_cast<int>(flows.size()); }
};
