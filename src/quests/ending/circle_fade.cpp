// An iris that closes on the middle of the scene and then starts the game over.

#include <algorithm>

#include "quests/ending/ending.h"

namespace {

// Shrinks a square opening around the scene's middle, keeps everything outside it black, and
// restarts the game after a short spell of full black. The step turns the remaining width into the
// sprite's scale, and drawing derives the opening from that same scale, so picture and bars shrink
// together.
constexpr double closing_speed = 5;

}  // namespace

void obj_circle_fade::create() {
    constexpr double in_front = -150;
    depth = in_front;
    const Size scene = game().scene().size;
    move_to({scene.width / 2.0, scene.height / 2.0});
}

void obj_circle_fade::step() {
    // The width goes from 125 to 0 in 25 steps. The 25th step already counts the timer down, so
    // the restart comes on step 54.
    wid = std::max(0.0, wid - closing_speed);
    x_scale = y_scale = wid / full_width;
    if (wid > 0) return;
    if (--timer <= 0) game().restart();  // Black for its 30 frames, then the game starts over.
}

void obj_circle_fade::draw() {
    const Size scene = game().scene().size;
    const platform::Paint black{.color = colors::black};
    const Vec2 scene_end{scene.width - 1.0, scene.height - 1.0};
    if (!(wid > 0)) {
        graphics().rectangle({0, 0}, scene_end, black);
        return;
    }
    graphics().sprite(sprite, frame, position(), look());
    const double half = full_width * x_scale;
    const Vec2 low = position() - Vec2{half, half};
    const Vec2 high = position() + Vec2{half, half};
    // The top and bottom bars span the whole scene, so the side bars need only the rows between
    // them.
    graphics().rectangle({0, 0}, {scene_end.x, low.y - 1}, black);
    graphics().rectangle({0, high.y + 1}, scene_end, black);
    graphics().rectangle({0, low.y}, {low.x - 1, high.y}, black);
    graphics().rectangle({high.x + 1, low.y}, {scene_end.x, high.y}, black);
}

void add_circle_fade(Catalogue& catalogue) {
    catalogue.object<obj_circle_fade, GameObject>("obj_circle_fade");
}
