#pragma once

#include "world/wall.h"

/// A pad that saves the game and heals whoever stands still on it. The big one also puts the cat
/// back into the suit.
struct obj_save_point : obj_wall {
    enum class State {
        init,              ///< Nobody is on it.
        contact,           ///< Waiting for the player to stand still.
        animate,           ///< Charging; it saves on its last frame.
        save,              ///< The save has been requested.
        savenotification,  ///< About to hand control back.
        saved,             ///< Waiting for the player to step off.
    };

    State state = State::init;
    bool mini = false;
    bool saved = false;  ///< It has held a save since the area was built, so its marker is gone.
    bool play_save_music = true;
    int holdtimer = 0;
    int player_check_timer = 0;
    std::optional<platform::RequestId> request;  ///< Its latest save.
    bool save_failed = false;

    void create() override;
    void file_completed(const platform::FileCompletion& completion) override;
    void tick() override;
    void draw() override;

    /// For a game just loaded: it will not save again until the player has stepped off.
    void mark_saved();
    /// The x of the pad's middle.
    double pull_point() const;
};

struct obj_save_point_mini : obj_save_point {
    void create() override;
};
