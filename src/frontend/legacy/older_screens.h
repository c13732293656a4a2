#pragma once

// The in-game screens from before the pause menu and the margin HUD: a freezer that takes the world
// out of play while the older driver runs its small pause menu, two small maps of the older
// room-state grid, and the older HUD. Nothing in play makes them.

#include "core/actor.h"
#include "core/input.h"

struct obj_boss1;

/// Takes every instance but the managers out of play until the older driver lets the world go.
struct obj_screen_freeze : GameObject {
    enum class State { freeze = 0, hand_over = 1, wait = 3, thaw = 4 };

    State state = State::freeze;
    std::optional<Routine> held_state;  ///< The game manager's, while the world is frozen.

    void create() override;
    void step() override;
    void on_remove() override;
};

/// The quest driver as it was, with a small pause menu of its own. It runs every frame.
struct obj_controller1 : GameObject, Manager {
    static constexpr int cur_max = 1;

    /// One of the routines below, or a quest's, which then runs every frame.
    Routine state;
    double state_step = 0;
    int cur = 0;  ///< The menu's row.
    bool duplicate = false;
    InputFlags input;

    void create() override;
    void step() override;
    void timer(int slot) override;
    void key_released(Key key) override;
    void draw_end() override;
    void on_remove() override;
};

void controller1_state_game(obj_controller1& driver);
void controller1_state_pause(obj_controller1& driver);
/// The pause menu, while the freezer holds the world.
void controller1_state_menu(obj_controller1& driver);
/// Waits for the freezer to let the world go.
void controller1_state_unpause(obj_controller1& driver);

/// Where a small map marks the player, and how much of the grid it draws.
struct OlderMapView {
    int room_x = -1;  ///< -1: no room is marked.
    int room_y = -1;
    int map_w = 0;
    int map_h = 0;
};

/// The pause menu's map, or while the first boss fights, that boss's life.
struct obj_map : GameObject {
    OlderMapView grid;
    bool boss_mode = false;
    Ref<obj_boss1> boss_target;
    Vec2 boss_bar_at;

    void create() override;
    void draw() override {}  ///< It draws over the play view instead.
    void draw_end() override;
};

/// The same grid, marked from the scene's name.
struct obj_bigmap : GameObject {
    OlderMapView grid;

    void create() override;
    void room_start() override;
    void draw() override {}
    void draw_end() override;
};

/// Health, rockets and the dash as text and icons beside the play view, with the player's routines.
struct obj_hudbak : GameObject {
    void interface() override;
};

/// The room of a name in the older form, "rm0808", or in today's, "0808".
std::optional<RoomId> older_marked_room(std::string_view name);
