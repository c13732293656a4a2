#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/actor.h"
#include "core/input.h"

/// Parts of the picture of play that are drawn once and then copied, frame after frame.
struct KeptPictures {
    platform::Overlay play_border;
    platform::Overlay boss_bar;  ///< Its frame.
    platform::Overlay boss_ticks;
    int boss_tick_count = -1;  ///< Of `boss_ticks`.
    Vec2 view_corner;          ///< Of the play view in the world, as the frame before drew it.
    /// The canvas's margins, by this frame's clearing, for the margin HUD to clear or cover.
    bool margins_left = false;
    /// Once the palette pass has recoloured the canvas, it is sealed: while the seal holds,
    /// nothing has drawn on it since. Then what the margin HUD left in the margins was drawn over
    /// by the boss bar alone, if that is known.
    bool finished = false;
    bool margins_drawn_over_known = false;
    /// What the boss bar's pixels come from: drawn with the same, it draws the same.
    struct BossBar {
        int ticks = -1;        ///< Or -1 without a boss.
        unsigned sprites = 0;  ///< Their revision.

        bool operator==(const BossBar&) const = default;
    };
    std::optional<BossBar> boss_bar_left;  ///< As it was drawn over the margins.
    /// The parts of the canvas drawn on this frame, if they are known, which alone may differ from
    /// the picture that the palette pass last recoloured.
    std::vector<Rect> changed;
    bool changed_known = false;
};

/// Runs play: its `state` decides what moves each frame, and it composes the picture.
struct GAME_MANAGER : GameObject, Manager {
    static constexpr double rocket_cooldown_speed = 0.02;  ///< Heat lost in a frame.

    Routine state;
    std::optional<Routine> after_pause;  ///< While the game is paused: the state to go on with.
    bool t_visible = false;              ///< Off for the first frames, while nothing runs or shows.
    bool force_pause = false;            ///< A pause request from outside the keys.
    int pause_frames = 0;                ///< Frames of hit-stop left.
    bool debug_commands = false;
    int palette_index = 0;  ///< The palette on screen.
    bool csv_debug = false;
    int csv_debug_num = 1;
    InputFlags input;
    std::shared_ptr<Image> surf;  ///< The play view draws into this.
    KeptPictures kept;

    int second_timer = full_speed;  ///< Frames left in this second of play time.
    int debug_reset_timer = 0;      ///< Frames for which the debug chord has been held.
    int shader_time = 0;

    void create() override;
    void room_start() override;
    void gamepad_changed(bool connected) override;
    void timer(int slot) override;
    void key_pressed(Key key) override;
    void key_released(Key key) override;
    void step() override;
    void interface_begin() override;
    void interface_end() override;
    void on_remove() override;
    void game_end() override { surf.reset(); }
};

/// The family that the title state ticks.
struct UI : GameObject {
    virtual void tick() {}
};

/// Runs the logic tick of every actor.
void update_actors(Game& game);
/// Moves the world on by one tick from the debug pause.
void step_all_base(Game& game);

/// Once a frame.
void run_game_state(GAME_MANAGER& manager);

void gamestate_play(GAME_MANAGER& manager);
void gamestate_doorsopen(GAME_MANAGER& manager);
void gamestate_reposition_camera(GAME_MANAGER& manager);
void gamestate_pause(GAME_MANAGER& manager);
void gamestate_debug_pause(GAME_MANAGER& manager);
void gamestate_title(GAME_MANAGER& manager);

/// From a pause, this goes on with whatever state the pause held back.
void game_changestate_play(GAME_MANAGER& manager);
void game_changestate_pause(GAME_MANAGER& manager);
void game_changestate_debugpause(GAME_MANAGER& manager);
void game_changestate_title(GAME_MANAGER& manager);
void game_initialize(GAME_MANAGER& manager);
/// Holds the world while the camera glides onto the player's screen.
void game_changestate_reposition_camera(Game& game);

/// Ends play and leaves for the title.
void process_gamemanager_goto_title(Game& game);
