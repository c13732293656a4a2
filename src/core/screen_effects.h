#pragma once

#include "core/actor.h"

// Shakes, flashes and fades run every frame, so they end on time while the world stands still.

/// One running shake.
struct obj_shake : GameObject {
    void create() override;
    void timer(int slot) override;
    void step() override;

    int frames_left() const;
};

/// Creating one starts a shake of 5 frames.
struct obj_shakesmall : GameObject {
    void create() override;
};

/// Creating one starts a shake of 6 frames.
struct obj_shakesmall2 : GameObject {
    void create() override;
};

/// Holds the colour offsets that `aberrate_all` writes.
struct obj_fullscreen_shader : GameObject {
    double offset_x = 0;
    double offset_y = 0;

    void create() override { persistent = true; }
};

void shake_screen(Game& game, int frames);
/// Flashes the play view white.
void scr_flash(Game& game, double speed, int repeats);

/// Starts the respawn fade, once, when the player is gone and the last of its burst has cleared.
void start_respawn_when_clear(Game& game);
