#pragma once

#include <optional>

#include "core/actor.h"
#include "platform/objects/path_finder.h"

/// The title's cat. It finds its own way to wherever the menus send it.
struct obj_menu_cat : GameObject {
    Vec2 target;
    int target_facing = 1;  ///< Once it stands still.
    bool inactive = false;
    bool grounded = true;
    double hspd = 0;
    double vspd = 0;
    std::optional<platform::PathFinder> grid;

    void create() override;
    void step() override;
};

// Where it goes: while the cursor is on start, on options, and while the options are open.
struct pf_wp_select_start : GameObject {};
struct pf_wp_select_options : GameObject {};
struct pf_wp_select_options_select : GameObject {};

/// Sends the cat to the nearest waypoint of a kind, there to face right.
void send_menu_cat(Game& game, Kind waypoint);
