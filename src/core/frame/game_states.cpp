/*
 * Holds the game's states as plain functions, of which the manager calls one per step. A state may
 * put another in manager.state while it runs, and that one first runs in a later step. Play
 * updates the actors and the interface, pausing updates the interface alone, and doors, camera
 * moves and debugging have states of their own. While the pause menu is open, after_pause keeps
 * the state to return to, so pausing and resuming must go through the functions here.
 */
#include <utility>

#include "core/camera.h"
#include "core/effects.h"
#include "core/game_manager.h"
#include "core/quest.h"
#include "frontend/services.h"
#include "hud/services.h"
#include "player/services.h"
#include "sounds/core.h"
#include "world/services.h"

namespace {

bool pause_key_pressed(const GAME_MANAGER& manager) {
    return manager.input.j_start || manager.game().input.keyboard.pressed(keys::escape);
}

bool may_pause(const Game& game) {
    const auto* box = game.first<obj_hud>();
    return game.exists<obj_controller>() && game.exists<obj_player>() && !(box && box->dialog_mode);
}

/// A request that cannot be served now is dropped, not kept for later.
void serve_pause_request(GAME_MANAGER& manager) {
    const Game& game = manager.game();
    const bool forced =
        std::exchange(manager.force_pause, false) || game.host.store->overlay_open();
    if ((forced || pause_key_pressed(manager)) && may_pause(game)) game_changestate_pause(manager);
}

/// The world still ticks in the frame that opens the menu, so a door or a screen change may put its
/// own state in the place of the pause. That state has to wait for the menu to close.
void hold_pause(GAME_MANAGER& manager) {
    if (!manager.after_pause || manager.state == gamestate_pause) return;
    if (pause_menu_is_open(manager.game())) {
        // Swaps the two: if gamestate_doorsopen was set, it goes into after_pause and the pause is
        // back before any state runs, so the doors open once the menu closes.
        manager.after_pause = std::exchange(manager.state, gamestate_pause);
    } else {
        manager.after_pause.reset();  // The menu went with the old area.
    }
}

void cool_rocket_launcher(Game& game) {
    RunState& run = game.run;
    // Heat starts to fall only when the wait has run out. The launcher turns ready on a later tick
    // than the one that uses up the heat, and the flag keeps the sound from repeating.
    if (!count_down(run.rocket_cooldown_wait)) return;
    if (sign(run.rocket_heat) > 0) {
        run.rocket_heat -= GAME_MANAGER::rocket_cooldown_speed;
    } else if (!run.rocket_is_ready) {
        run.rocket_is_ready = true;
        game.play_sound(snd_hud_cooled, 10);
    }
}

template <class Family>
void tick_all(Game& game) {
    for (Family& member : game.all<Family>()) member.tick();
}

}  // namespace

void update_actors(Game& game) {
    tick_all<ACTOR>(game);
}

void step_all_base(Game& game) {
    update_actors(game);
}

void run_game_state(GAME_MANAGER& manager) {
    hold_pause(manager);
    manager.state(manager);
}

void gamestate_play(GAME_MANAGER& manager) {
    Game& game = manager.game();
    serve_pause_request(manager);
    cool_rocket_launcher(game);
    // While pause_frames counts down, the actors stand still and obj_hitpow alone ticks; the
    // interface is updated either way.
    if (count_down(manager.pause_frames)) {
        update_actors(game);
    } else {
        tick_all<obj_hitpow>(game);
    }
    update_ui(game);
}

void gamestate_doorsopen(GAME_MANAGER& manager) {
    tick_all<obj_door1_U>(manager.game());
    if (!manager.game().exists<obj_door1_U>()) game_changestate_play(manager);
}

void gamestate_reposition_camera(GAME_MANAGER& manager) {
    const auto* camera = manager.game().first<obj_camera>();
    // A missing camera counts as settled, so the state does not wait for one.
    if (camera && camera->reposition) return;
    // Set before the strips run, so that a state chosen during their draw_begin() is not
    // overwritten.
    manager.state = scr_none;
    for (auto& strip : manager.game().all<obj_switch_room>()) {
        strip.roomcenter_flag_prep = true;
        strip.draw_begin();
    }
}

void gamestate_pause(GAME_MANAGER& manager) {
    if (pause_key_pressed(manager)) {
        close_pause_menu(manager.game());
        game_changestate_play(manager);
    }
    update_ui(manager.game());
}

void gamestate_debug_pause(GAME_MANAGER& manager) {
    if (manager.input.j_start) game_changestate_play(manager);
    // Each press moves the actors on by one tick while the debug pause lasts.
    if (manager.game().input.keyboard.pressed(keys::function(2))) step_all_base(manager.game());
}

void gamestate_title(GAME_MANAGER& manager) {
    tick_all<UI>(manager.game());
}

void game_changestate_play(GAME_MANAGER& manager) {
    if (manager.state == gamestate_pause) {
        // Taking the stored state also empties after_pause, so hold_pause() leaves the next states
        // alone. Plain play is the fallback when nothing was stored.
        manager.state = std::exchange(manager.after_pause, std::nullopt).value_or(gamestate_play);
    } else {
        manager.state = gamestate_play;
    }
}

void game_changestate_pause(GAME_MANAGER& manager) {
    open_pause_menu(manager.game());
    manager.state = gamestate_pause;
    // Play is the state to return to unless hold_pause() puts another here.
    manager.after_pause = gamestate_play;
}

void game_changestate_debugpause(GAME_MANAGER& manager) {
    manager.state = gamestate_debug_pause;
}

void game_changestate_title(GAME_MANAGER& manager) {
    manager.state = gamestate_title;
}

void game_initialize(GAME_MANAGER& manager) {
    game_changestate_title(manager);
}

void game_changestate_reposition_camera(Game& game) {
    if (auto* manager = game.first<GAME_MANAGER>()) manager->state = gamestate_reposition_camera;
    glide_camera_to_player(game);
}
