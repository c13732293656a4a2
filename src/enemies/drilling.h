#pragma once

#include "enemies/behaviour.h"
#include "world/movement.h"
#include "world/wall.h"

/// One tick of a driller's charge, through whatever breaks. False when a wall has stopped it.
inline bool drill_onward(MovingEnemy& driller) {
    auto* wall = driller.touching<obj_wall>(driller.hspd, 0);
    if (!wall || !wall->destruct) return !move_or_stop_x(driller, driller.hspd);
    wall->remove();
    driller.x += driller.hspd;
    return true;
}
