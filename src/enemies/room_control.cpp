// Pausing, hiding, revealing and starting the area's enemies as a group.

#include "core/effects.h"
#include "enemies/services.h"

// Copies each enemy's own starting state into `state`, hidden ones included, so it also restarts
// enemies that are already running.
void scr_init_enemies(Game& game) {
    for (auto& enemy : game.all<obj_enemy>()) enemy.state = enemy.init_state;
}

void scr_init_visible_enemies(Game& game) {
    for (auto& enemy : game.all<obj_enemy>()) {
        if (!enemy.hide) enemy.state = enemy.init_state;
    }
}

void scr_pause_enemies(Game& game) {
    for (auto& enemy : game.all<obj_enemy>()) enemy.state = enemy.pause_state;
}

// Only enemies with `hide` set are paused and made invisible; the others carry on as they are.
void scr_hide_enemies(Game& game) {
    for (auto& enemy : game.all<obj_enemy>()) {
        if (!enemy.hide) continue;
        enemy.state = enemy.pause_state;
        enemy.visible = false;
    }
}

void scr_unhide_enemies(Game& game) {
    for (auto& enemy : game.all<obj_enemy>()) {
        if (!enemy.hide) continue;
        auto& cloud = enemy.spawn<obj_hidecloud>();
        cloud.parent = enemy;
        cloud.depth = enemy.depth - 1;
        cloud.x_scale = enemy.x_scale;
        cloud.y_scale = enemy.y_scale;
        enemy.visible = true;
    }
    // This second pass covers every enemy, hidden or not, and runs once all the clouds exist.
    // `hide` itself stays set, and `state` is not touched here.
    for (auto& enemy : game.all<obj_enemy>()) enemy.revealed();
}

void enemy_null(obj_enemy& enemy) {
    if (enemy.record_for_dump("enemy_null")) return;
    // A second marker would hide some other enemy from a lock room's count.
    if (enemy.e_null) return;

    auto& marker = enemy.game().create<eny_null>();
    marker.parent = enemy;
    enemy.e_null = marker;
    // With `hide` cleared, the hide and unhide loops skip this enemy, and
    // `scr_init_visible_enemies` starts it with the rest.
    enemy.hide = false;
}

// The marker lasts no longer than the enemy it stands for.
void eny_null::step() {
    if (parent.gone()) remove();
}

void add_room_control(Catalogue& catalogue) {
    catalogue.object<eny_null, GameObject>("eny_null");
    catalogue.method("enemy_null", enemy_null);
}
