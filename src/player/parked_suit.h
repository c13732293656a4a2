#pragma once

#include "core/actor.h"

struct obj_player;
struct obj_wall;

/// The suit, standing where the cat left it. The progress remembers the spot, one to a map.
struct obj_vacant_suit : ACTOR {
    enum class State { animating, falling, parked };

    State state = State::animating;
    double vspd = 0;
    Ref<obj_wall> gunplat;  ///< The unseen ledge on its arm.

    void create() override;
    void room_start() override;
    void tick() override;
    void on_remove() override;
};

/// The move routine while the suit opens.
void scr_cat_vacate_suit(obj_player& player);
