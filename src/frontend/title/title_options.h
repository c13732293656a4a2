#pragma once

#include "frontend/options_menu.h"

/// The title's options screen.
struct TITLE_OPTIONS : GameObject, Menu {
    bool has_initialized = true;  ///< Off while the keys are being bound.
    options_menu menu;
    MenuInput input;

    void create() override;
    void step() override;
    void draw() override;
    /// Reads the labels again, in the current language.
    void relabel();
};

inline constexpr OptionsLayout title_options_layout{.origin = {24, 24},
                                                    .check_box = 300,
                                                    .slider_start = 200,
                                                    .slider_end = 300,
                                                    .percent = 350,
                                                    .choice = 200};
