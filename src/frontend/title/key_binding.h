#pragma once

#include <array>
#include <vector>

#include "core/actor.h"

/// The order in which the keys are asked for.
inline constexpr std::array keybinding_order{
    &Preferences::keybinding_up_key,     &Preferences::keybinding_down_key,
    &Preferences::keybinding_left_key,   &Preferences::keybinding_right_key,
    &Preferences::keybinding_jump_key,   &Preferences::keybinding_shoot_key,
    &Preferences::keybinding_rocket_key, &Preferences::keybinding_dash_key,
    &Preferences::keybinding_eject_key};

/// Asks for all nine keys, one after another. The old ones hold until the last is given.
struct TITLE_OPTIONS_KEYBINDING : GameObject, Menu {
    static constexpr int wait_frames = 20;

    int wait_timer = wait_frames;  ///< Until the next key is asked for.
    int key_cursor = -1;
    std::vector<Key> keys_selected;

    void create() override;
    void step() override;
    void draw() override;
    /// Its own prompts are read as they are drawn, so this is for the screen behind it.
    void relabel() const;
};
