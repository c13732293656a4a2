#pragma once

// Figures that the story's scenes share.

#include "player/smoking.h"

/// The mouse, or any other figure that a scene needs for a while. The scene moves and poses it.
struct obj_mouse : SmokingProp {
    Routine state;
    double xtar = 0;  ///< Where it is thrown to.
    double vspd = 0;

    // Floating. To move a floating mouse, move `float_y`.
    double float_y = 0;
    double angle = 0;

    void create() override;
    void tick() override;
};

void mouse_state_tubefloat(obj_mouse& mouse);

/// The hound, who runs ahead of the cat on the way out.
struct obj_barkley_ai : ACTOR {
    Routine state;
    double hspd = 0;
    double vspd = 0;
    bool grounded = false;

    void create() override;
    void room_start() override;
    void tick() override { state(*this); }
};
