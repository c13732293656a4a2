#include "app/scenes.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "core/base.h"
#include "core/scenes.h"

namespace {

/// Scenes name their types as maps do, so a type needs no header just to be placed.
struct Placed {
    std::string_view type;
    Vec2 at;
};

class SceneMaker {
public:
    explicit SceneMaker(const platform::ObjectTypes& types) : types_(types) {}

    platform::Scene operator()(std::string_view name, std::initializer_list<Placed> placed,
                               Size size = canvas_size, Size view_size = {}) const {
        platform::Scene scene{.name = std::string(name), .size = size, .view_size = view_size};
        for (const auto& [type_name, at] : placed) {
            const auto* type = types_.named(type_name);
            if (!type) throw std::logic_error("no object type " + std::string(type_name));
            scene.placements.push_back({type->kind, at});
        }
        return scene;
    }

private:
    const platform::ObjectTypes& types_;
};

}  // namespace

std::vector<platform::Scene> make_scenes(const platform::ObjectTypes& types) {
    const SceneMaker scene(types);
    return {
        scene("r_boot", {{"LOCALIZATION"}, {"DATA_MANAGER"}}),
        scene("r_tile_loader", {{"obj_tileset_sprite_loader"}}),
        // Leaving play removes the map manager, so the title places one too.
        scene(r_title, {{"MAP_MANAGER"}}),
        scene(r_play, {{"MAP_MANAGER"}, {"GAME_MANAGER"}}, {screen_width, screen_height},
              play_view_size),
    };
}
