#pragma once

#include "world/wall.h"

/// One link of a sagging bridge. The unseen wall on it carries what walks; shots pass it.
struct obj_bridgenode : ACTOR, WallShake {
    Ref<obj_wall> wall;
    bool passthru = false;  ///< Its wall is off.
    bool jumpthru = false;  ///< The player is dropping through, so the wall stays off.
    double yoff = 0;        ///< How far it is drawn sagging.
    double yoffmax = 2;
    double rot = 0;

    void create() override;
    void room_start() override;
    void tick() override;
    void draw() override;
    void on_remove() override;
};
