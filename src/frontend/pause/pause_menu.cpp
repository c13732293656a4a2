/*
 * Opens, runs and closes the pause menu. While it is open the HUD is parked and the music ducked;
 * removal gives back the HUD state and music level that were noted on the way in. Each draw reads
 * the input once, and that one reading serves both the turning of pages and the page itself, which
 * runs last.
 */
#include "frontend/pause/pause_menu.h"

#include "core/music.h"
#include "frontend/services.h"
#include "hud/ui_manager.h"
#include "sounds/frontend.h"
#include "sprites/frontend/pause.h"

namespace {

constexpr double duck_ms = 500;
constexpr int hum_priority = 10;

// The options page is on the list in every case, so create can take the front and turn_page can
// divide by the size. If it is the one page, turning leads back to it.
std::vector<Routine> pages_on_offer(const Game& game) {
    std::vector<Routine> pages;
    if (!game.progress.endgame) pages = {pause_state_map, pause_state_status};
    pages.emplace_back(pause_state_options);
    if (game.run.editor) pages.emplace_back(pause_state_debug);
    return pages;
}

void park_hud(PAUSE_MENU& pause) {
    auto* ui = pause.game().first<UI_MANAGER>();
    // Without the second check, a repeated call would note uistate_paused as the state to go back
    // to.
    if (!ui || ui->state == uistate_paused) return;
    pause.previous_uistate = ui->state;
    ui->state = uistate_paused;
}

void blink_page_arrows(PAUSE_MENU& pause) {
    constexpr int left_arrow = 7;
    constexpr int right_arrow = 8;
    constexpr double inset = 12;

    // Ten degrees a draw make a cycle of 36 draws, and the arrows show for the 17 from 190 to 350.
    pause.t = (pause.t + 10) % 360;
    if (!pause.page_control || pause.t <= 180) return;
    pause.graphics().sprite(spr_buttons, left_arrow, {inset, inset});
    pause.graphics().sprite(spr_buttons, right_arrow, {screen_width - inset, inset});
}

void turn_page(PAUSE_MENU& pause) {
    const MenuInput& input = pause.input;
    if (!pause.page_control || !(input.left() || input.right())) return;

    pause.game().play_sound(snd_slider, menu_sound_priority);
    const auto pages = static_cast<int>(pause.states.size());
    const int step = (input.right() ? 1 : 0) - (input.left() ? 1 : 0);
    // Adding the count keeps the sum from going negative: left from page 0 of 4 gives (0 - 1 + 4)
    // % 4 = 3. Left and right together cancel out.
    pause.state_index = (pause.state_index + step + pages) % pages;
    pause.current_state = pause.states[pause.state_index];
}

}  // namespace

void PAUSE_MENU::create() {
    park_hud(*this);
    if (!game().audio.playing(UIpausehum)) game().loop_sound(UIpausehum, hum_priority);
    // Noted before the duck below, so that on_remove has the earlier level to return to.
    if (const auto* music = game().first<MUSIC_MANAGER>()) ducklevel = music->music_gain_multiplier;
    music_duck(game(), 0, duck_ms);

    input.read(game());  // What is held now must be let go before it counts.
    states = pages_on_offer(game());
    current_state = states.front();
    prepare_map_page(*this);
    menu = make_pause_options(game(), pause_menu_options_confirm);
    confirm_menu = make_quit_question(game());
    process_create_debug_menu(*this);
}

void PAUSE_MENU::draw() {
    // The world still ticks in the frame that opens the menu, and the cat may get in or out then.
    park_hud(*this);
    input.read(game());
    const auto target = graphics().draw_to(game().run.hudsurf);
    graphics().clear(colors::black);
    blink_page_arrows(*this);
    turn_page(*this);
    current_state(*this);
}

void PAUSE_MENU::on_remove() {
    game().audio.stop(UIpausehum);
    if (auto* ui = game().first<UI_MANAGER>()) ui->state = previous_uistate;
    music_duck(game(), ducklevel, duck_ms);
}

void open_pause_menu(Game& game) {
    if (!pause_menu_is_open(game)) game.create<PAUSE_MENU>();
}

void close_pause_menu(Game& game) {
    game.remove_all<PAUSE_MENU>();
}

bool pause_menu_is_open(const Game& game) {
    return game.exists<PAUSE_MENU>();
}

void add_pause_menu(Catalogue& catalogue) {
    catalogue.object<PAUSE_MENU, GameObject>("PAUSE_MENU");
}
