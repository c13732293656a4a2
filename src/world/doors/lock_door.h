#pragma once

// A lock room shuts its doors behind the player, and opens them when their trigger reports. A door
// is a column of segments, or a row when it lies on its side.

#include "world/wall.h"

/// Asked every tick whether the doors may open. The one time it says yes it has also recorded the
/// win, through `report_room_cleared`. Null never says yes.
using DoorTrigger = bool (*)(Game& game, bool override_enemy_destroy);

/// Yes once no counted enemy is left.
bool scr_door_trigger_eny_all(Game& game, bool override_enemy_destroy);

/// For a trigger whose condition holds: cheers the cat, cuts the music and writes the room's state.
/// It waits, answering false, while the player is in the air and a dying enemy still burns.
bool report_room_cleared(Game& game, bool override_enemy_destroy);

/// An open segment: not solid, and unseen until it starts to shut.
struct obj_door_auto_U : ACTOR {
    enum class State { waiting, armed, entered, closing };

    State state = State::waiting;
    Ref<obj_door_auto_U> upper;  ///< On its side: the one to the left.
    Ref<obj_door_auto_U> lower;
    bool on_side = false;

    Routine unhide_event;  ///< Runs on the last segment to shut. Bosses put their intro here.
    bool dont_play_lockmusic = false;

    // Handed on to the closed segment.
    DoorTrigger trigger = scr_door_trigger_eny_all;
    bool override_enemy_destroy = false;

    void create() override;
    void room_start() override;
    void tick() override;
    void timer(int slot) override;

    /// Shows it wide open; it starts to roll shut a moment later. Calling again restarts the wait.
    void begin_closing();
};

/// A closed segment.
struct obj_door1_U : obj_wall {
    Ref<obj_door1_U> upper;
    Ref<obj_door1_U> lower;
    bool master = false;  ///< The bottom one, which asks the trigger until the doors open.
    DoorTrigger trigger = scr_door_trigger_eny_all;
    bool flag = false;                    ///< The trigger has reported.
    bool override_enemy_destroy = false;  ///< Opening does not count the room's enemies as beaten.
    /// Unseen and not solid, and linked to no other, while a player who came to it from beyond
    /// stands in its place.
    bool set_aside = false;
    int fr_last = 0;

    void create() override;
    void room_start() override;
    void tick() override;
    void timer(int slot) override;
    void draw() override { Instance::draw(); }
};

/// At the end of a screen change: arms the open doors and starts the enemies that are in sight.
void scr_init_autodoors(Game& game);
/// Has every open door begin to shut from its top, for when the player is clear of them.
void begin_closing_doors(Game& game);
/// The usual `unhide_event`: reveals the enemies, returns control and starts the fight's music.
void process_unhide_default(obj_door_auto_U& door);
void process_disable_lockmusic(Game& game);
/// Removes every segment, open or closed, that has the usual trigger.
void scr_clear_lockroom_doors(Game& game);
/// Gives a state to a segment and to all that are linked with it.
void scr_spread_state(obj_door_auto_U& door, obj_door_auto_U::State state);
