/*
 * Opens the game's window and lets make_game build what runs in it.
 */
#include "app/game_factory.h"
#include "platform/host/window.h"

int main() {
    return platform::run_in_window({
        .title = "Parlo Mechtrel",
        .save_folder_name = "ParloMechtrel",
        .make_engine = make_game,
    });
}
