#include <utility>

#include "core/game_manager.h"
#include "frontend/legacy/older_screens.h"
#include "frontend/services.h"
#include "world/map/tiles.h"

namespace {

/// The managers run the picture, the saves and the music, so they stay; so does the older map that
/// the menu shows. The tiles and the scenery stay to be seen under the menu: they never move.
bool stays_in_play(const Instance& instance, const obj_screen_freeze& freezer) {
    return &instance == &freezer || instance.is<obj_map>() || instance.is<obj_tile>() ||
           instance.is<obj_foreground>() || dynamic_cast<const Manager*>(&instance) != nullptr;
}

/// The game manager stays to draw, but runs no state: no tick reaches the actors that stay (the
/// quest driver would take the player's absence for a death), and no key opens the pause menu
/// of today over the older one.
void hold_the_game(obj_screen_freeze& freezer) {
    if (auto* manager = freezer.game().first<GAME_MANAGER>()) {
        freezer.held_state = std::exchange(manager->state, scr_none);
    }
}

void freeze_the_world(obj_screen_freeze& freezer) {
    auto& frozen = freezer.game().run.older.pause_list;
    for (Instance& instance : freezer.game().all(kind<Instance>)) {
        if (stays_in_play(instance, freezer)) continue;
        frozen.emplace_back(instance);
        instance.deactivate();
    }
    hold_the_game(freezer);
}

void thaw_the_world(obj_screen_freeze& freezer) {
    auto& frozen = freezer.game().run.older.pause_list;
    for (const Ref<Instance>& instance : frozen) {
        if (instance) instance->activate();  // Unless it was removed meanwhile.
    }
    frozen.clear();
    if (!freezer.held_state) return;
    if (auto* manager = freezer.game().first<GAME_MANAGER>()) manager->state = *freezer.held_state;
    freezer.held_state.reset();
}

/// Whether the older driver has let the world go. Without one, nothing would.
bool driver_lets_go(const Game& game) {
    const auto* driver = game.first<obj_controller1>();
    return !driver || driver->state == Routine{controller1_state_unpause};
}

}  // namespace

void obj_screen_freeze::create() {
    game().run.older.pause_list.clear();
}

void obj_screen_freeze::step() {
    using enum State;
    switch (state) {
        case freeze:
            freeze_the_world(*this);
            state = hand_over;
            break;
        case hand_over:
            if (auto* driver = game().first<obj_controller1>()) {
                driver->state = controller1_state_menu;
            }
            state = wait;
            break;
        case wait:
            if (driver_lets_go(game())) state = thaw;
            break;
        case thaw: remove(); break;
    }
}

void obj_screen_freeze::on_remove() {
    thaw_the_world(*this);  // However it goes, nothing stays frozen behind it.
}

bool screen_is_frozen(const Game& game) {
    return game.exists<obj_screen_freeze>();
}

void add_screen_freeze(Catalogue& catalogue) {
    catalogue.object<obj_screen_freeze, GameObject>("obj_screen_freeze");
}
