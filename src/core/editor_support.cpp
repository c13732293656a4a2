/*
 * Tests the mouse pointer against boxes of the scene, the widget's test handing its box to the
 * general one.
 */
#include "core/editor_support.h"

#include <algorithm>

bool mouse_inside_region(const Game& game, Vec2 corner, Vec2 size) {
    const auto within = [](double offset, double length) {
        // With a length of -8, offsets from -8 to 0 are inside.
        return offset >= std::min(length, 0.0) && offset <= std::max(length, 0.0);
    };
    const Vec2 offset = game.pointer() - corner;
    return within(offset.x, size.x) && within(offset.y, size.y);
}

bool mouse_inside(const GameObject& widget) {
    return mouse_inside_region(widget.game(), widget.position(), {widget.width(), widget.height()});
}
