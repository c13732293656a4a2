#pragma once

#include "core/actor.h"

struct obj_switch_room;

/// Shows a picture of the old screen beside the new one, and slides the view across while the world
/// stands still. Its position is where the old screen lies.
struct obj_changeroom : GameObject, Transition {
    Image old_room;
    double spd = 0;  ///< On top of the slide's steady pace.

    void create() override;
    void room_start() override;
    void end_step() override;
    void draw() override;
    void on_remove() override;
};

/// Rebuilds the area round a strip's target, and starts the slide from `snapshot` onto it.
void scr_changeroom(Game& game, const obj_switch_room& strip, Image snapshot);
