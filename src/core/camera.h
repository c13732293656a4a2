#pragma once

#include "core/actor.h"

/// Follows the player through the scrolling area. Its position is the view's top-left corner, and
/// the entered screen's own corner is (0, 0).
struct obj_camera : GameObject, Manager {
    /// Where it stands to show the entered screen.
    static constexpr double home = -view_margin;

    // The extremes of its position. Each joined screen moves one of them.
    double xmin = home, xmax = home, ymin = home, ymax = home;

    bool center = true;     ///< Off: it holds still, but still shakes.
    bool is_active = true;  ///< Off: someone else moves the view.
    bool reposition = false;
    double repo_xtarget = 0;
    double repo_ytarget = 0;
    bool locked = false;  ///< Following, rather than waiting in the dead zone.
    int locked_dir = 1;
    double rumble_mag = 1;

    void create() override;
    void step() override;
    void room_end() override;
    void on_remove() override;
};

/// True, too, when no area is built.
bool outside_area(const Game& game, Vec2 point);

/// Puts the camera and the view on the screen that holds the player.
void snap_camera_to_player(Game& game);
/// Sets the camera gliding onto that screen. Its `reposition` is on until it arrives.
void glide_camera_to_player(Game& game);

/// Whether the camera keeps the player in the middle, or holds still while a scene or a ride moves
/// something else through the view.
void let_camera_follow(Game& game, bool follows);

// For elevator rides: the view keeps level with the rider, without easing.
void process_try_center_camera(Game& game);
void process_try_center_camera_targeted(Game& game, const Instance& target);
