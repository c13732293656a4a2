#include "core/screen_effects.h"
#include "enemies/enemy.h"

namespace {

constexpr double more_than_any_weapon = 5000;

}  // namespace

void obj_splosion::create() {
    obj_enemy::create();
    visible = false;
    hp = more_than_any_weapon;
    x_scale = random().sign();
    rotation = 90 * random().whole(0, 3);
    spawn<obj_shakesmall2>();
    // On a platform timer, so that it also goes in a pause or a hit-stop.
    set_timer(0, 1);
}

void obj_splosion::timer(int /*slot*/) {
    remove();
}

void obj_splosion::on_remove() {
    obj_enemy::on_remove();
    if (!c_destroy) spawn<obj_shakesmall2>();
}

void add_splosion(Catalogue& catalogue) {
    catalogue.object<obj_splosion, obj_enemy>("obj_splosion");
}
