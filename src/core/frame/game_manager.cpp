/*
 * Runs the manager of one game: it sets up the run and the picture, reads input, hands each step
 * to the current game state, and clears up when removed. Play scenes are prepared as their rooms
 * begin, while in the closing scenes it clears persistent instances away and then removes itself.
 * Play ends through that removal, which puts shared display, saving and run settings back before a
 * next scene is chosen.
 */
#include "core/game_manager.h"

#include "core/achievements.h"
#include "core/debug/debug_keys.h"
#include "core/frame/picture.h"
#include "core/frame/play_start.h"
#include "core/music.h"
#include "core/saving/data_manager.h"
#include "core/scenes.h"
#include "core/screen_effects.h"
#include "hud/services.h"

namespace {

enum Timer { start_delay, center_window };

constexpr int start_delay_frames = 16;
constexpr int first_cooldown_wait = 60;

void reset_vehicles(Game& game) {
    RunState& run = game.run;
    run.cur_hp = game.progress.max_hp;
    run.sub_hp = run.sub_hp_max = RunState::submarine_hp;
    run.rocket_heat = 0;
    run.rocket_is_ready = true;
    run.rocket_cooldown_wait = first_cooldown_wait;
}

void count_play_time(GAME_MANAGER& manager) {
    // Runs in each step whatever the game state, so time in the pause menu counts as play time
    // too.
    if (--manager.second_timer > 0) return;
    manager.second_timer = full_speed;
    ++manager.game().progress.playtime;
}

/// Removes the instances that `goes` picks, then the manager, whose removal chooses the next scene.
template <class Test>
void end_play(GAME_MANAGER& manager, Test goes) {
    for (Instance* instance : manager.game().everything()) {
        if (instance != &manager && goes(*instance)) instance->as<GameObject>()->remove_quietly();
    }
    manager.remove();
}

/// What play brought along goes; what the closing scene has placed stays.
void make_way_for_ending(GAME_MANAGER& manager, bool keep_data_manager) {
    manager.game().saving.respawn_mode = false;
    manager.game().display.window_size = plain_window;
    end_play(manager, [&](const Instance& instance) {
        return instance.persistent && !(keep_data_manager && instance.is<DATA_MANAGER>());
    });
}

}  // namespace

void GAME_MANAGER::create() {
    persistent = true;
    debug_commands = game().run.editor;
    process_get_controller_type(game());
    // A second manager stops here, before it can reset the vehicles or set up the picture again
    // for the game in progress.
    if (remove_if_duplicate()) return;

    set_timer(start_delay, start_delay_frames);
    set_timer(center_window, 1);
    if (!game().exists<obj_fullscreen_shader>()) game().create<obj_fullscreen_shader>();
    state = gamestate_play;
    reset_vehicles(game());
    set_up_picture(*this);
    ensure_ui_manager(game());
    ensure_music_manager(game());
}

void GAME_MANAGER::room_start() {
    game().view().target = surf;
    if (game().in_scene(r_play)) {
        start_play_scene(game());
    } else if (game().in_scene(r_editor_testroom)) {
        start_test_scene(game());
    } else if (game().in_scene(r_cutscene_end)) {
        make_way_for_ending(*this, /*keep_data_manager=*/true);
    } else if (game().in_scene(r_ending)) {
        make_way_for_ending(*this, /*keep_data_manager=*/false);
    }
}

void GAME_MANAGER::gamepad_changed(bool connected) {
    // Stays set until gamestate_play next looks at it, so a pad lost in another state asks for its
    // pause once play resumes.
    if (!connected) force_pause = true;
    process_get_controller_type(game());
}

void GAME_MANAGER::timer(int slot) {
    // Until this timer ends, 16 frames after creation, step() runs no game state.
    if (slot == start_delay) t_visible = true;
    if (slot == center_window) game().display.center_window = true;
}

void GAME_MANAGER::key_pressed(Key key) {
    run_debug_key(*this, key);
}

void GAME_MANAGER::key_released(Key key) {
    if (key == keys::escape) debug_leave_play(*this);
}

void GAME_MANAGER::step() {
    // Input is read before the state runs, since the states look at manager.input in the same
    // step.
    input = get_input(game());
    if (t_visible) run_game_state(*this);
    count_play_time(*this);
    watch_debug_chord(*this);
    log_store_status(game());
}

void GAME_MANAGER::interface_begin() {
    if (!game().in_scene(r_editor)) draw_margins(*this);
}

void GAME_MANAGER::interface_end() {
    if (!game().in_scene(r_editor)) finish_picture(*this);
}

void GAME_MANAGER::on_remove() {
    if (c_destroy) return;  // A duplicate: play goes on.

    Game& ending = game();
    remove_ui_manager(ending);
    ending.remove_all<MUSIC_MANAGER>();
    ending.display.draws_canvas = true;
    ending.display.covered = {};

    // None of these may carry over into the next game.
    ending.saving.respawn_mode = false;
    ending.run.boss_hud_active = false;
    ending.frames_per_second = full_speed;

    // Removal outside a play scene changes no scene here. Within one, a run begun from the editor
    // returns there and any other heads for its home scene.
    if (in_play_scene(ending))
        go_to_scene_or_title(ending, ending.run.editor ? r_editor : ending.run.home_scene);
}

void process_gamemanager_goto_title(Game& game) {
    if (auto* manager = game.first<GAME_MANAGER>()) {
        // Persistent or not, everything but the data manager goes.
        end_play(*manager, [](const Instance& instance) { return !instance.is<DATA_MANAGER>(); });
    }
}

void add_game_manager(Catalogue& catalogue) {
    catalogue.object<GAME_MANAGER, GameObject>("GAME_MANAGER");
    catalogue.object<UI, GameObject>("UI");
}
