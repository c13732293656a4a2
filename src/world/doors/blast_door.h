#pragma once

#include "world/wall.h"

struct obj_shootdoor;

/// The bubble that seals a blast door. One shot opens it.
struct obj_shootdoor_dummy : obj_wall {
    enum class State { closed, opening, closing };

    State state = State::closed;
    int old_hp = 0;
    Ref<obj_shootdoor> master;  ///< Set only when the door resealed by itself.

    void create() override;
    void tick() override;
};

/// The frame of a blast door. It is not solid; it blows a new bubble when the doorway is clear.
struct obj_shootdoor : ACTOR {
    enum class State { unstarted, sealed, open, resealing, forced_shut };
    static constexpr int timer_max = 45;

    State state = State::unstarted;
    int reseal_timer = timer_max;
    Ref<obj_shootdoor_dummy> bubble;

    void create() override;
    void room_start() override;
    void tick() override;

    /// It seals on its next tick, whoever stands in it.
    void force_shut() {
        state = State::forced_shut;
        reseal_timer = timer_max;
    }
};
