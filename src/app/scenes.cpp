/*
 * Keeps one table of the scenes, with the objects that stand in each, and turns it into platform
 * scenes. make_scenes resolves the type names of every scene against the registered types, then
 * may move one scene forward so that it follows the tile loader. scene_names reads the same table
 * without any types, so a name can be checked before a game is built.
 */
#include "app/scenes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/base.h"
#include "core/scenes.h"
#include "editor/services.h"

namespace {

/// Scenes name their types as maps do, so a type needs no header just to be placed.
struct Placed {
    // Looked up when make_scene runs, so the compiler cannot catch a misspelt name.
    std::string_view type;
    Vec2 at;
};

struct SceneLayout {
    std::string_view name;
    std::vector<Placed> placed;
    Size size = canvas_size;
    Size view_size = {};
    // Null where the placements are all a scene needs. The scenes that place nothing do their work
    // here.
    void (*set_up)(platform::Engine&) = nullptr;
};

constexpr Size editor_size{640, 372};

const std::vector<SceneLayout>& scene_table() {
    static const std::vector<SceneLayout> table{
        {"r_boot", {{"LOCALIZATION"}, {"DATA_MANAGER"}}},
        {"r_tile_loader", {{"obj_tileset_sprite_loader"}}},
        {r_logo_orbelin, {{"obj_palette_screen"}, {"obj_orbelin", {213, 120}}}},
        {"r_logo_tavelhaus", {{"obj_palette_screen"}, {"obj_tavelhaus", {213, 120}}}},
        {r_title,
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
         }},
        {r_cutscene, {{"obj_palette_screen"}, {"obj_intro_cutscene1", {117, 18}}}},
        // The ending's pictures stand centred; the second sinks to make room for the words.
        {r_cutscene_end, {{"obj_palette_screen"}, {"obj_ending_cutscene", {117, 70}}}},
        {r_credits, {{"obj_palette_screen"}, {"obj_credits_roll"}}},
        {r_play,
         {{"MAP_MANAGER"}, {"GAME_MANAGER"}},
         {screen_width, screen_height},
         play_view_size},
        // The authors' tools. No live screen leads here; `mechtrel-tools` starts in the first.
        {r_loadout, {{"MAP_MANAGER"}, {"obj_title_demo"}}},
        {"r_title_menu", {{"MAP_MANAGER"}, {"obj_title_menu"}}},
        {r_editor, {{"MAP_MANAGER"}, {"obj_editor"}}, editor_size, editor_size},
        {r_tileset_manager, {{"obj_tileset_manager"}}, editor_size, editor_size},
        {r_anim_editor, {{"obj_anim_editor"}}, editor_size, editor_size},
        {r_room_dump, {{"obj_room_dump"}}},
        {"r_clearmap4and5", {{"MAP_MANAGER"}}, canvas_size, {}, run_clear_maps_4_and_5},
        {"r_convert_ini_to_rm", {}, canvas_size, {}, run_convert_ini_to_rm},
        {"r_convert_room_formatting", {}, canvas_size, {}, run_convert_room_formatting},
        {"r_tileset_sprite_reference_converter",
         {},
         canvas_size,
         {},
         run_tileset_sprite_reference_converter},
        {"r_create_map_from_rms", {}, canvas_size, {}, run_create_map_from_rms},
    };
    return table;
}

platform::Scene make_scene(const platform::ObjectTypes& types, const SceneLayout& layout) {
    platform::Scene scene{.name = std::string(layout.name),
                          .size = layout.size,
                          .view_size = layout.view_size,
                          .set_up = layout.set_up};
    // Placements keep the order of the table, which the title relies on: its cat is listed after
    // the walls it maps.
    for (const auto& [type_name, at] : layout.placed) {
        const auto* type = types.named(type_name);
        // All scenes are made at the start, so a wrong name in a tool's scene stops the game as
        // well.
        if (!type) throw std::logic_error("no object type " + std::string(type_name));
        scene.placements.push_back({type->kind, at});
    }
    return scene;
}

}  // namespace

std::vector<platform::Scene> make_scenes(const platform::ObjectTypes& types,
                                         std::string_view after_loading) {
    std::vector<platform::Scene> scenes;
    for (const SceneLayout& layout : scene_table()) scenes.push_back(make_scene(types, layout));
    if (after_loading.empty()) return scenes;

    const auto chosen = std::ranges::find(scenes, after_loading, &platform::Scene::name);
    if (chosen == scenes.end()) throw std::logic_error("no scene " + std::string(after_loading));
    // Skips r_boot and r_tile_loader, the table's first two, which have to stay in front.
    constexpr std::ptrdiff_t after_tile_loader = 2;
    const auto place = scenes.begin() + after_tile_loader;
    // Brings the chosen scene to index 2 and keeps the order of the rest: r_play, at 8, moves to
    // 2, and the scenes at 2 to 7 become 3 to 8. A choice at index 0, 1 or 2 changes nothing.
    if (chosen > place) std::rotate(place, chosen, chosen + 1);
    return scenes;
}

// Gives the table's own order, without the move that after_loading causes in make_scenes.
std::vector<std::string_view> scene_names() {
    std::vector<std::string_view> names;
    for (const SceneLayout& layout : scene_table()) names.push_back(layout.name);
    return names;
}
