/*
 * Tells the play scenes from the rest and changes scene, falling back to the title when a name is
 * not in the game's list.
 */
#include "core/scenes.h"

#include <algorithm>

#include "core/game_manager.h"

bool in_play_scene(const Game& game) {
    return game.in_scene(r_play) || game.in_scene(r_editor_testroom);
}

void return_to_title(Game& game) {
    process_gamemanager_goto_title(game);
    game.go_to(game.run.home_scene);
}

void go_to_scene_or_title(Game& game, std::string_view scene) {
    if (std::ranges::find(game.scenes(), scene, &platform::Scene::name) != game.scenes().end()) {
        game.go_to(scene);
        return;
    }
    game.log("There is no scene \"{}\"; going to the title.", scene);
    return_to_title(game);
}
