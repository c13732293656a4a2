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
        scene(r_logo_orbelin, {{"obj_palette_screen"}, {"obj_orbelin", {213, 120}}}),
        scene("r_logo_tavelhaus", {{"obj_palette_screen"}, {"obj_tavelhaus", {213, 120}}}),
        scene(r_title,
              {
                  {"obj_palette_screen"},
                  {"MAP_MANAGER"},  // Leaving play removes it, so the title places one too.
                  {"obj_title_scenery"},
                  {"obj_title_ground", {0, 208}},
                  {"obj_title_savepoint", {189, 200}},
                  {"obj_title_computer", {120, 200}},
                  {"pf_wp_select_start", {213, 194}},
                  {"pf_wp_select_options", {152, 202}},
                  {"pf_wp_select_options_select", {92, 202}},
                  {"obj_menu_cat", {40, 190}},  // After the walls, which it maps.
                  {"obj_title_hero", {362, 240}},
                  {"obj_title_parlo", {112, 64}},
                  {"obj_title_mechtrel", {288, 64}},
                  {"TITLE_MANAGER"},
              }),
        scene(r_cutscene, {{"obj_palette_screen"}, {"obj_intro_cutscene1", {117, 18}}}),
        scene(r_play, {{"MAP_MANAGER"}, {"GAME_MANAGER"}}, {screen_width, screen_height},
              play_view_size),
    };
}
