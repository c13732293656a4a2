#pragma once

#include <string>

#include "core/actor.h"

/// A push button: a click gives its host the key press, the key held and the key release of its
/// key, as typing would, so a click and a keystroke run the same handler.
struct obj_editor_button0 : GameObject {
    std::string text;  ///< Drawn at (8, 8) from its corner.
    Ref<Instance> host;
    Key key_target = keys::enter;

    void create() override;
    void step() override;
    void draw() override;
};

/// A button over a host, with its image and key.
obj_editor_button0& make_editor_button(Instance& host, Vec2 at, SpriteId image, Key key,
                                       std::string text = {});
