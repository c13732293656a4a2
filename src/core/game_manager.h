#pragma once

#include <memory>

#include "core/actor.h"
#include "core/input.h"

/// Runs play: its `state` decides what moves each frame, and it composes the picture.
struct GAME_MANAGER : GameObject {
    Routine state;
    bool t_visible = false;    ///< Off for the first frames, while nothing runs or shows.
    bool force_pause = false;  ///< A pause request from outside the keys.
    int pause_frames = 0;      ///< Frames of hit-stop left.
    bool debug_commands = false;
    int palette_index = 0;  ///< The palette on screen.
    bool csv_debug = false;
    int csv_debug_num = 1;
    InputFlags input;
    std::shared_ptr<Image> surf;  ///< The play view draws into this.

    void create() override;
};

void gamestate_play(GAME_MANAGER& manager);
void gamestate_doorsopen(GAME_MANAGER& manager);
void gamestate_reposition_camera(GAME_MANAGER& manager);
void gamestate_pause(GAME_MANAGER& manager);

void game_changestate_play(GAME_MANAGER& manager);
void game_changestate_pause(GAME_MANAGER& manager);
/// Holds the world while the camera glides onto the player's screen.
void game_changestate_reposition_camera(Game& game);

/// Ends play and leaves for the title.
void process_gamemanager_goto_title(Game& game);
