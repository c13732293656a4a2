#include "core/catalogue.h"

#include "core/actor.h"

void add_boot(Catalogue& catalogue);
void add_camera(Catalogue& catalogue);
void add_data_manager(Catalogue& catalogue);
void add_effects(Catalogue& catalogue);
void add_fades(Catalogue& catalogue);
void add_game_manager(Catalogue& catalogue);
void add_music(Catalogue& catalogue);
void add_picture(Catalogue& catalogue);
void add_quest_driver(Catalogue& catalogue);
void add_screen_effects(Catalogue& catalogue);
void add_sound_level_tool(Catalogue& catalogue);

void add_core(Catalogue& catalogue) {
    catalogue.object<GameObject, Instance>("GameObject");
    catalogue.object<ACTOR, GameObject>("ACTOR");
    add_boot(catalogue);
    add_camera(catalogue);
    add_data_manager(catalogue);
    add_effects(catalogue);
    add_fades(catalogue);
    add_game_manager(catalogue);
    add_music(catalogue);
    add_picture(catalogue);
    add_quest_driver(catalogue);
    add_screen_effects(catalogue);
    add_sound_level_tool(catalogue);
}
