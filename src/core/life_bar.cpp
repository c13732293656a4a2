#include "core/life_bar.h"

void par_hitpoints::on_remove() {
    // Also on a quiet removal, when the area is rebuilt: the bar must never read a removed target.
    if (game().run.boss_hud_target.get() == this) hide_boss_bar(game());
    ACTOR::on_remove();
}

void show_boss_bar(par_hitpoints& target) {
    target.game().run.boss_hud_active = true;
    target.game().run.boss_hud_target = target;
}

void hide_boss_bar(Game& game) {
    game.run.boss_hud_active = false;
    game.run.boss_hud_target = nullptr;
}
