#pragma once

// A list of settings and actions, as the title's options and the pause menu's pages use it.

#include <string>
#include <vector>

#include "core/actor.h"
#include "frontend/menu.h"

enum class options_row_type { action, slider, toggle, choice };

struct options_choice {
    int value = 0;
    std::string name;
    FontId font;  ///< "None": the language's.
};

struct options_row {
    std::string label;
    options_row_type kind = options_row_type::action;

    Routine action;  ///< Runs on the menu's owner, every frame until it ends the row's input.
    double level = 0;
    double minimum = 0;
    double maximum = 1;
    bool on = false;
    std::vector<options_choice> choices;
    int index = 0;

    const options_choice& chosen() const { return choices[index]; }
};

options_row action_row(std::string label, Routine action);
options_row slider_row(std::string label, double level);
options_row toggle_row(std::string label, bool on);
/// Starts on the choice that has the value `current`, or else on the first.
options_row choice_row(std::string label, std::vector<options_choice> choices, int current);

struct options_menu {
    std::vector<options_row> rows;
    int cursor_y = 0;
    bool inputting = false;  ///< The cursor's row has the buttons to itself.
};

/// What one input step did to the cursor's row.
enum class MenuEvent {
    none,
    started,  ///< It began to take input.
    settled,  ///< Its new value is final: the owner applies and stores it.
    acted,    ///< Its action ran, which may have removed the owner or replaced the rows.
};

MenuEvent step_options_menu(GameObject& owner, options_menu& menu, const MenuInput& input);

/// Where a menu stands. The columns are measured from the origin.
struct OptionsLayout {
    static constexpr int row_height = 15;
    static constexpr int inputting_indent = 16;

    Vec2 origin;
    double check_box = 0;
    double slider_start = 0;
    double slider_end = 0;
    double percent = 0;
    double choice = 0;
    FontId font;  ///< Of the labels. "None": the language's.

    Vec2 row(int number) const { return origin + Vec2{0, 1.0 * row_height * number}; }
};

void draw_options_menu(Game& game, const options_menu& menu, const OptionsLayout& layout);
