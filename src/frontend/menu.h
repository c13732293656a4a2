#pragma once

// What every menu shares: how it reads the buttons and how it writes.

#include <string_view>

#include "core/game.h"
#include "core/input.h"

inline constexpr int menu_sound_priority = 5;

/// Lines of the text table that several menus show.
namespace menu_line {
enum : int { back = 549, sure = 559, yes = 560, no = 561 };
}

/// A direction counts only after a frame with nothing held, so that one press is one move.
struct MenuInput {
    InputFlags held;
    int buttons_previous = 0;

    /// Once a frame.
    void read(const Game& game) {
        buttons_previous = held.held_count();
        held = get_input(game);
    }

    bool up() const { return held.j_up && buttons_previous == 0; }
    bool down() const { return held.j_down && buttons_previous == 0; }
    bool left() const { return held.j_left && buttons_previous == 0; }
    bool right() const { return held.j_right && buttons_previous == 0; }
    bool confirm() const { return held.j_a_pressed; }
};

/// White, with the middle of its letters level with `at`. With no font given, the language's.
void draw_menu_text(Game& game, std::string_view text, Vec2 at, Align align = Align::start,
                    FontId font = {});
/// Centred at the top of the pause menu.
void draw_page_heading(Game& game, std::string_view text, FontId font = {});
int menu_text_width(const Game& game, std::string_view text);
/// The button that confirms, centred on a point.
void draw_confirm_icon(Game& game, Vec2 at);
