/*
 * Implements the checks that game objects share and the frame counter that actors animate by. show
 * restarts the counter at 0, while play keeps it and moves it on through animate_actor. on_frame
 * reads the same counter, so its answer depends on whether it is asked before or after that move.
 */
#include "core/actor.h"

#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "world/services.h"

bool GameObject::record_for_dump(std::string_view method_name) {
    if (!game().run.dump_tool) return false;
    if (!method) method = std::make_unique<std::vector<std::string_view>>();
    method->push_back(method_name);
    return true;
}

bool GameObject::remove_if_duplicate() {
    if (engine().count(type().kind) == 1) return false;
    remove_quietly();
    return true;
}

bool GameObject::blocked(double dx, double dy) const {
    return touching<obj_wall>(dx, dy) != nullptr;
}

bool GameObject::touches_water() const {
    return touching<WATER>() != nullptr;
}

void ACTOR::draw_self_actor() const {
    graphics().sprite(sprite, iindex, position(), look());
}

bool ACTOR::animate_actor() {
    double next = iindex + frame_speed;
    // Ten steps of 0.1 fall just short of 1, which would show the old frame a tick too long.
    if (same(next, std::round(next))) next = std::round(next);

    const int frames = frame_count();
    // A negative speed wraps as well. With 4 frames, 3.9 + 0.2 becomes 0.1 and counts as a wrap.
    const bool wrapped = next < 0 || next >= frames;
    iindex = wrapped ? wrap(next, 0, frames) : next;
    return wrapped;
}

void ACTOR::show(SpriteId picture, double speed) {
    sprite = picture;
    frame_speed = speed;
    iindex = 0;
}

bool ACTOR::play(SpriteId picture, double speed) {
    sprite = picture;
    frame_speed = speed;
    return animate_actor();
}

bool ACTOR::on_frame(int number) const {
    const double past = iindex - number;
    // At speed 0.25, frame 3 matches at 3 and up to just short of 3.25, so a steady animation hits
    // it once a pass.
    const double one_step = clamp(frame_speed, 0, 1);
    return same(past, 0) || (past > 0 && past < one_step - platform::tolerance);
}
