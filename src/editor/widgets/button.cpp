/*
 * Passes the left mouse button's state to a host as key calls, while the pointer is over the
 * button. The maker creates the instance first and then sets its image, host, key and label.
 */
#include "editor/widgets/button.h"

#include "core/editor_support.h"
#include "hud/text_drawing.h"

namespace {

constexpr Vec2 label_offset{8, 8};
constexpr double widget_depth = -100;

}  // namespace

void obj_editor_button0::create() {
    // The frame shows whether the button is down, so it must not advance by itself.
    frame_speed = 0;
    depth = widget_depth;
}

void obj_editor_button0::step() {
    const platform::Buttons<platform::MouseButton>& mouse = game().input.mouse;
    const auto left = platform::MouseButton::left;
    const bool inside = mouse_inside(*this);
    // Without a host the button still moves in and out but calls nothing.
    Instance* target = host.get();
    if (inside && mouse.pressed(left)) {
        frame = 1;
        if (target) target->key_pressed(key_target);
    } else if (inside && mouse.held(left)) {
        if (target) target->key_held(key_target);
    } else if (inside && mouse.released(left)) {
        if (target) target->key_released(key_target);
    }
    // Pops out again wherever the pointer is; a release outside the button sends the host no key
    // release.
    if (!mouse.held(left) && !mouse.pressed(left)) frame = 0;
}

void obj_editor_button0::draw() {
    graphics().sprite(sprite, frame, position(),
                      {.x_scale = x_scale, .y_scale = y_scale, .tint = tint});
    if (!text.empty()) {
        scr_draw_text_pos(game(), text, position() + label_offset);
    }
}

obj_editor_button0& make_editor_button(Instance& host, Vec2 at, SpriteId image, Key key,
                                       std::string text) {
    auto& button = host.engine().create<obj_editor_button0>(at);
    button.sprite = image;
    button.host = Ref<Instance>(host);
    button.key_target = key;
    button.text = std::move(text);
    return button;
}

void add_editor_buttons(Catalogue& catalogue) {
    catalogue.object<obj_editor_button0, GameObject>("obj_editor_button0");
}
