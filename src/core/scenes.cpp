#include "core/scenes.h"

#include <algorithm>

#include "core/game.h"

bool in_play_scene(const Game& game) {
    return game.in_scene(r_play) || game.in_scene(r_editor_testroom);
}

void go_to_scene_or_title(Game& game, std::string_view scene) {
    if (std::ranges::find(game.scenes(), scene, &platform::Scene::name) == game.scenes().end()) {
        game.log("There is no scene \"{}\"; going to the title.", scene);
        scene = r_title;
    }
    game.go_to(scene);
}
