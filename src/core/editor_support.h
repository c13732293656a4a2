#pragma once

#include <string>
#include <string_view>

#include "core/actor.h"

// What the level editor and the animation editor share.

/// Whether the mouse is in a box of the scene, edges included. A negative size spans the other way.
bool mouse_inside_region(const Game& game, Vec2 corner, Vec2 size);
/// The same for the box from an instance's position over its sprite's size.
bool mouse_inside(const GameObject& widget);

/// The one line of text in which an editor says what it has just done.
struct EditorConsole {
    std::string c_text;

    void scr_cout(std::string_view text) { c_text = text; }
};
