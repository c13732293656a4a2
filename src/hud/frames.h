#pragma once

#include "core/base.h"

// Boxes of any size, from nine cells of 8 by 8, between a top-left and a bottom-right point.

/// A card that is selected.
void draw_frame(Graphics& graphics, Vec2 from, Vec2 to);
/// A card at rest.
void draw_frame2(Graphics& graphics, Vec2 from, Vec2 to);
/// Dialogue and banners.
void draw_frame3(Graphics& graphics, Vec2 from, Vec2 to);
/// A thin border with nothing inside.
void draw_frame4(Graphics& graphics, Vec2 from, Vec2 to);
void draw_frame4_blackinner(Graphics& graphics, Vec2 from, Vec2 to);
/// Its edges only, for round the play image, which the black centre would hide.
void draw_play_border(Graphics& graphics, Vec2 from, Vec2 to);

/// A sprite's first frame, cut into three by three squares.
struct NineParts {
    SpriteId sprite;
    int thirdwid = 0;  ///< The side of one square.
    Vec2 start;        ///< Where the top-left one lands.
};

/// Stretches the corners to `corner` pixels and the parts between them to `middle`, when `unit` is
/// the side of a square.
void scr_draw9part(Graphics& graphics, const NineParts& parts, double corner, double middle,
                   double unit);
