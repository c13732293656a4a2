#pragma once

#include "core/actor.h"
#include "world/map/room_ids.h"

/// Lies just outside one side of the area, and starts a screen change when the player crosses it.
struct obj_switch_room : ACTOR, Transition {
    Side dir = Side::right;
    bool ready = true;   ///< It has not fired.
    bool flag0 = false;  ///< A touch has counted.
    bool flag1 = false;  ///< This frame is the one that is photographed.
    /// The view rests on the player's screen. In a scrolling area it has to glide there first.
    bool roomcenter_flag = true;
    bool roomcenter_flag_prep = false;  ///< Becomes `roomcenter_flag` when the next frame begins.
    RoomId target_room;
    /// The screen that the player left from, counted from the entered one.
    int screen_offset_x = 0;
    int screen_offset_y = 0;

    // For elevators.
    bool allow_player_auto = false;  ///< Any touch counts.
    std::optional<RoomId> target_room_override;
    std::optional<int> target_map;

    void create() override;
    void room_start() override;
    void begin_step() override;
    void tick() override;
    void draw_begin() override;
    void draw_end() override;

    /// The player overlaps it. It fires if that counts and there is a room to go to.
    void touch();
};

/// Lays the four strips round the camera's limits.
void create_switch_strips(Game& game);
