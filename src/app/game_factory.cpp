/*
 * Gathers the types and routines of the add functions in one Catalogue, checks it, builds the
 * scenes against those types and moves both into a new Game. The game and the tools share this
 * path: they differ in the scene that follows the tile loader and in the home scene.
 */
#include "app/game_factory.h"

#include <algorithm>
#include <utility>

#include "app/scenes.h"
#include "core/game.h"
#include "core/scenes.h"

void add_core(Catalogue& catalogue);
void add_animation(Catalogue& catalogue);
void add_world(Catalogue& catalogue);
void add_hud(Catalogue& catalogue);
void add_player(Catalogue& catalogue);
void add_enemies(Catalogue& catalogue);
void add_bosses(Catalogue& catalogue);
void add_quests(Catalogue& catalogue);
void add_frontend(Catalogue& catalogue);
void add_editor(Catalogue& catalogue);

namespace {

std::unique_ptr<Game> build_game(platform::Host& host, std::string_view after_loading) {
    Catalogue catalogue;
    for (const auto add_folder : {add_core, add_animation, add_world, add_hud, add_player,
                                  add_enemies, add_bosses, add_quests, add_frontend, add_editor}) {
        add_folder(catalogue);
    }
    catalogue.check_against_table();

    // Looks up each placed name in catalogue.types, so it has to run before the move into the
    // blueprint just below. An empty after_loading leaves the scenes in table order.
    auto scenes = make_scenes(catalogue.types, after_loading);
    platform::Blueprint blueprint{
        .types = std::move(catalogue.types),
        .scenes = std::move(scenes),
        .canvas_size = canvas_size,
        .window_size = play_window,
    };
    return std::make_unique<Game>(host, std::move(blueprint), std::move(catalogue.routines));
}

}  // namespace

std::unique_ptr<platform::Engine> make_game(platform::Host& host) {
    return build_game(host, {});
}

std::unique_ptr<platform::Engine> make_tools(platform::Host& host, std::string_view scene) {
    auto game = build_game(host, scene.empty() ? r_loadout : scene);
    game->run.home_scene = r_loadout;
    return game;
}

bool has_scene(std::string_view scene) {
    const auto names = scene_names();
    return std::ranges::find(names, scene) != names.end();
}
