#pragma once

// Ways to draw an instance's sprite out of true. Whoever wants one holds its struct.

#include <vector>

#include "core/actor.h"

/// Coloured ghosts of a sprite.
struct Aberration {
    Color red;
    Color blue;
    Color green;
};

Aberration scr_draw_aberrate_init();
/// The ghosts stray further the longer the subject's timer 0 has left to run.
void scr_draw_aberrate(const GameObject& subject, const Aberration& tints);
/// Gives the full-screen shader new offsets: within these bounds, either side of 0.
void aberrate_all(Game& game, double low = 0.003, double high = 0.008);

/// A sprite that breathes: its middle swells and shrinks inside a steady outline.
struct Stretch {
    double stretchv = 0.022;  ///< Radians a drawing.
    double stretchangle = 0;
    double stretchcur = 0;  ///< The share of the sprite's size that each outer third takes up.
    int thirdwid = 0;
    int thirdhei = 0;
    Vec2 start;  ///< The sprite's top-left corner.
};

Stretch scr_stretchfxinit(GameObject& subject);
void scr_stretchfxdraw(const GameObject& subject, Stretch& stretch);

/// Bands of a sprite that scroll sideways, each at its own speed.
struct LineScroll {
    struct Slice {
        double offset = 0;
        int top = 0;
        int height = 0;
        double speed = 0;
    };

    std::vector<Slice> slices;
    double wrap_limit = 0;
};

LineScroll scr_linescroll_setup(const GameObject& subject);
void scr_linescroll_addslice(LineScroll& scroll, int top, int height, double speed);
void scr_linescroll_step(LineScroll& scroll);
