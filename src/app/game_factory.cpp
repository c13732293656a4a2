#include "app/game_factory.h"

#include <utility>

#include "app/scenes.h"
#include "core/game.h"

void add_core(Catalogue& catalogue);
void add_animation(Catalogue& catalogue);
void add_world(Catalogue& catalogue);
void add_hud(Catalogue& catalogue);
void add_player(Catalogue& catalogue);
void add_enemies(Catalogue& catalogue);
void add_bosses(Catalogue& catalogue);
void add_quests(Catalogue& catalogue);
void add_frontend(Catalogue& catalogue);

std::unique_ptr<platform::Engine> make_game(platform::Host& host) {
    Catalogue catalogue;
    for (const auto add_folder : {add_core, add_animation, add_world, add_hud, add_player,
                                  add_enemies, add_bosses, add_quests, add_frontend}) {
        add_folder(catalogue);
    }
    catalogue.check_against_table();

    auto scenes = make_scenes(catalogue.types);
    platform::Blueprint blueprint{
        .types = std::move(catalogue.types),
        .scenes = std::move(scenes),
        .canvas_size = canvas_size,
        .window_size = play_window,
    };
    return std::make_unique<Game>(host, std::move(blueprint), std::move(catalogue.routines));
}
