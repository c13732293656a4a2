// A developer's quest for proofreading: the keypad's plus and minus page through the text table.

#include "core/game_manager.h"
#include "core/music.h"
#include "core/quest.h"
#include "hud/dialog_box.h"
#include "player/services.h"
#include "sprites/portraits.h"

namespace {

constexpr Portrait reader{portrait_gary, 2};

void begin(obj_controller& quest) {
    Game& game = quest.game();
    qu_set_dialogmode(game);
    player_auto(game);
    music_duck(game, 0.5, 2000);
    qu_wait(quest, 1);
    if (auto* manager = game.first<GAME_MANAGER>()) {
        manager->csv_debug_num = 1;
        manager->csv_debug = true;
    }
}

void show_first_line(obj_controller& quest) {
    player_auto(quest.game());
    hud_text_set(quest.game(), 1, reader);
    qu_wait(quest, 1);
}

// Calls no qu_wait, so the script stays on this step and goes on reading the keys.
void turn_pages(obj_controller& quest) {
    Game& game = quest.game();
    auto* manager = game.first<GAME_MANAGER>();
    if (!manager) return;
    int& line = manager->csv_debug_num;
    if (game.input.keyboard.pressed(keys::keypad_plus)) {
        if (line < static_cast<int>(game.text.english_strings.size()) - 1) ++line;
        hud_text_set(game, line, reader);
    }
    if (game.input.keyboard.pressed(keys::keypad_minus)) {
        if (line > 1) --line;
        hud_text_set(game, line, reader);
    }
}

const Script qu_033{
    {0, begin},
    {1, show_first_line},
    {2, turn_pages},
};

}  // namespace

void add_line_pager(Catalogue& catalogue) {
    catalogue.quest("qu_033", qu_033);
}
