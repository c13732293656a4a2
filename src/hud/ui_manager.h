#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/actor.h"

/// An instrument that slides in and out of the margins.
struct hud_piece {
    Vec2 pos;
    Vec2 tar;

    /// Moves toward a target by `step` along each axis. True once it is there.
    bool slide_to(Vec2 target, double step);
    bool slide_to_x(double target, double step) { return slide_to({target, pos.y}, step); }
};

/// The HUD in the margins of the canvas. Its `state` moves and draws the instruments of one
/// vehicle. It runs every frame, so it carries on through a hit-stop or a screen slide.
struct UI_MANAGER : GameObject, Manager {
    static constexpr double off_left = -32;
    static constexpr double off_right = canvas_size.width + 32;
    static constexpr int boot_line_frames = 30;
    static constexpr int blink_frames = 15;
    static constexpr int glitch_frames = 3;
    static constexpr int radar_up = 90;
    static constexpr int radar_rest_frames = 10;

    Routine state;
    bool ui_is_initialized = false;  ///< The pieces have arrived where the state wants them.

    hud_piece gauge;  ///< The radar, in the submarine.
    hud_piece life{{off_right, 180}, {off_right, 180}};
    hud_piece eject{{off_right, 200}, {off_right, 200}};
    hud_piece spin{{0, 240}, {0, 180}};
    hud_piece dash{{off_left, 166}, {off_left, 166}};

    double pct_slowed = 1;  ///< The share of life that the readout rides on.
    double hp_jiggle = 0;   ///< Degrees.
    bool blink = true;
    int blink_timer = blink_frames;

    double rocket_pct = 0;  ///< The heat gauge's needle.
    double rocket_pct_vel = 0;
    std::string random_string;
    int random_string_timer = glitch_frames;
    double cooler_index = 0;

    double spinindex = 0;
    double dashindex = 0;  ///< The player empties it when a dash starts.

    std::array<std::string, 4> boot_text;
    int text_talk_index = 0;
    int text_talk_timer = boot_line_frames;

    int radar_angle = radar_up;
    int radar_pause = radar_rest_frames;
    bool radar_blink = false;

    /// Most frames draw the same instruments as the frame before, so they are drawn once and kept.
    std::vector<platform::DrawCall> drawn;    ///< Last frame's calls, written down.
    std::vector<platform::DrawCall> drawing;  ///< This frame's.
    unsigned drawn_sprites = 0;               ///< The sprites' revision then.
    std::array<Image, 4> margins;    ///< Above, below, left and right of the play view, as drawn.
    bool margins_kept = false;       ///< Whether `margins` show what `drawn` draws.
    bool margins_left_kept = false;  ///< Whether it left the canvas's margins showing `margins`.

    void create() override;
};

/// On foot or in a turret: the suit's instruments slide out of sight.
void uistate_none(UI_MANAGER& ui);
void uistate_mech(UI_MANAGER& ui);
void uistate_sub(UI_MANAGER& ui);
/// The submarine's instruments slide out of sight; then `uistate_none`.
void uistate_sub_exit(UI_MANAGER& ui);
/// Nothing moves or shows.
inline constexpr Routine uistate_paused;
/// The suit's HUD as it was before it knew of languages and rebound keys.
void uistate_mech_bku(UI_MANAGER& ui);
