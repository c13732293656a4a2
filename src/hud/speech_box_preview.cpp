/*
 * Places and stretches a speech box by mouse, so that its art can be seen at any size. Holding a
 * button changes the object's position or scale, and draw lays the nine pieces and the tail out
 * again from them.
 */
#include "core/actor.h"
#include "sprites/hud/frames.h"

namespace {

using platform::MouseButton;

/// For trying out the art of a speech box: the left button places it, the right one sizes it.
struct obj_spbox_def : GameObject {
    Color col = colors::white;

    void mouse_held(MouseButton button) override {
        const Vec2 pointer = game().pointer();
        if (button == MouseButton::left) move_to(pointer);
        if (button == MouseButton::right) {
            // The scale is the distance to the pointer in sprite widths: 40 pixels with a sprite 8
            // wide gives 5. A pointer left of the box makes it negative.
            x_scale = (pointer.x - x) / sprite_info().width;
            y_scale = (pointer.y - y) / sprite_info().height;
        }
    }

    void draw() override {
        // The width serves as the cell's height too, so the pieces must be square.
        const double cell = sprite_info().width;
        const Vec2 far{width() - cell, height() - cell};
        // How many cells the middle must span. With cells of 8 and a width of 40, the last column
        // starts at 32 and the middle stretches by 3.
        const Vec2 stretch{far.x / cell - 1, far.y / cell - 1};
        const auto piece = [&](SpriteId picture, int index, Vec2 offset, Vec2 scale) {
            graphics().sprite(picture, index, position() + offset,
                              {.x_scale = scale.x, .y_scale = scale.y, .tint = col});
        };

        piece(sprite, 0, {0, 0}, {1, 1});
        piece(sprite, 1, {cell, 0}, {stretch.x, 1});
        piece(sprite, 2, {far.x, 0}, {1, 1});
        piece(sprite, 3, {0, cell}, {1, stretch.y});
        piece(sprite, 4, {cell, cell}, stretch);
        piece(sprite, 5, {far.x, cell}, {1, stretch.y});
        piece(sprite, 6, {0, far.y}, {1, 1});
        // Starts one cell late and is one shorter, which leaves a gap for the tail drawn last. The
        // box must be at least three cells wide, or this scale turns negative.
        piece(sprite, 7, {2 * cell, far.y}, {stretch.x - 1, 1});
        piece(sprite, 8, far, {1, 1});
        piece(spr_tbox_tail_def, 0, {cell, far.y}, {1, 1});
    }
};

}  // namespace

void add_speech_box_preview(Catalogue& catalogue) {
    catalogue.object<obj_spbox_def, GameObject>("obj_spbox_def");
}
