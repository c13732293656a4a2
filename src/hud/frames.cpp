/*
 * Builds boxes of any size from a grid of three by three pieces: corners keep their size, edges
 * stretch one way and the centre both ways. The draw_frame functions share draw_cells and differ
 * only in their sheet, whose frames are the pieces. scr_draw9part cuts its pieces out of a single
 * frame instead.
 */
#include "hud/frames.h"

#include <array>

#include "sprites/hud/frames.h"

namespace {

constexpr double cell = 8;

/// One of the three columns or rows of a picture in nine parts.
struct Band {
    double start;
    double scale;
};

std::array<Band, 3> bands(double from, double to) {
    // From 0 to 40 this gives cells at 0, 8 and 32 with scales 1, 3 and 1. A side under 16 would
    // turn the middle scale negative.
    return {{{from, 1}, {from + cell, (to - from - 2 * cell) / cell}, {to - cell, 1}}};
}

void draw_cells(Graphics& graphics, SpriteId cells, Vec2 from, Vec2 to) {
    int frame = 0;
    for (const Band& row : bands(from.y, to.y)) {
        for (const Band& column : bands(from.x, to.x)) {
            // Frames run row by row, so a sheet must hold its top-left piece at 0 and its
            // bottom-right one at 8.
            graphics.sprite(cells, frame++, {column.start, row.start},
                            {.x_scale = column.scale, .y_scale = row.scale});
        }
    }
}

}  // namespace

void draw_frame(Graphics& graphics, Vec2 from, Vec2 to) {
    draw_cells(graphics, spr_frame, from, to);
}

void draw_frame2(Graphics& graphics, Vec2 from, Vec2 to) {
    draw_cells(graphics, spr_frame2, from, to);
}

void draw_frame3(Graphics& graphics, Vec2 from, Vec2 to) {
    draw_cells(graphics, spr_frame3, from, to);
}

void draw_frame4(Graphics& graphics, Vec2 from, Vec2 to) {
    draw_cells(graphics, spr_frame4, from, to);
}

void draw_frame4_blackinner(Graphics& graphics, Vec2 from, Vec2 to) {
    draw_cells(graphics, spr_frame4_blackinner, from, to);
}

void draw_play_border(Graphics& graphics, Vec2 from, Vec2 to) {
    draw_frame4(graphics, from, to);
}

void scr_draw9part(Graphics& graphics, const NineParts& parts, double corner, double middle,
                   double unit) {
    // The same thirds serve both axes, so the result is a square of side 2 * `corner` + `middle`.
    // A corner of 4 with a unit of 8 is drawn at half size.
    const std::array<Band, 3> thirds{
        {{0, corner / unit}, {corner, middle / unit}, {corner + middle, corner / unit}}};
    Rect part{0, 0, parts.thirdwid, parts.thirdwid};
    for (const Band& row : thirds) {
        part.x = 0;
        for (const Band& column : thirds) {
            graphics.sprite_part(parts.sprite, 0, part, parts.start + Vec2{column.start, row.start},
                                 {.x_scale = column.scale, .y_scale = row.scale});
            part.x += parts.thirdwid;
        }
        part.y += parts.thirdwid;
    }
}
