#pragma once

#include "core/game.h"

/// The keyboard and the gamepad as managers and menus read them. Plain names mean held.
struct InputFlags {
    bool j_right = false, j_left = false, j_up = false, j_down = false;
    bool j_right_pressed = false, j_left_pressed = false;
    bool j_up_pressed = false, j_down_pressed = false;

    // A jump, X shoot, B rocket, Y eject.
    bool j_a = false, j_x = false, j_b = false, j_y = false;
    bool j_a_pressed = false, j_x_pressed = false, j_b_pressed = false, j_y_pressed = false;
    bool j_a_up = false, j_x_up = false, j_b_up = false, j_y_up = false;

    bool j_start = false;   ///< Pressed.
    bool j_select = false;  ///< Pressed.
    bool j_debug = false;
    bool j_skip = false;

    /// Among the four actions, the four directions and start.
    int held_count() const;
};

InputFlags get_input(const Game& game);

/// Notes whether a gamepad or the keyboard is in use, and renames the button prompts.
void process_get_controller_type(Game& game);
