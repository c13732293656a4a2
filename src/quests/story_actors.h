#pragma once

// Figures that the story's scenes share.

#include <limits>

#include "core/quest.h"
#include "player/smoking.h"

/// The mouse, or any other figure that a scene needs for a while. The scene moves and poses it.
struct obj_mouse : SmokingProp {
    Routine state;
    double xtar = 0;  ///< Where it is thrown to.
    double vspd = 0;

    // Floating. To move a floating mouse, move `float_y`.
    double float_y = 0;
    double angle = 0;

    void create() override;
    void tick() override;
};

void mouse_state_tubefloat(obj_mouse& mouse);

/// Where a scene's mouse comes in when it has to be made: stage right, near the floor.
inline constexpr Vec2 pilot_entrance{screen_width - 60, screen_height - 16};

/// The scene's mouse. Should it be gone, the step is given a new one.
obj_mouse& pilot(const obj_controller& quest, Vec2 entrance = pilot_entrance);
/// Gives the scene's mouse a picture and a frame speed.
Script::Action pose(SpriteId sprite, double speed);
/// A step of a thrown or dropped figure: it drifts toward its `xtar` and falls with gravity. True
/// once it is down, on a floor or, without one, at the bottom of the area. Above `floors_from` it
/// falls through floors, as through a bridge over an arena.
bool fall(obj_mouse& figure, double floors_from = -std::numeric_limits<double>::infinity());

/// A mouse waiting for its scene at `at`: facing left, idling slowly, raised out of any wall.
obj_mouse& place_waiting_mouse(Game& game, Vec2 at);
/// The mouse's way out of a scene: it is gone in a puff of dust and bubbles.
void vanish_in_a_puff(obj_mouse& mouse);

// ---- The mouse and its machines ----

/// One tick of the mouse's leap into the cockpit of its machine: it covers a share of the way that
/// is left. True once it is there.
bool leap_into(obj_mouse& mouse, Vec2 cockpit);
/// Thrown from the wreck of its machine, the mouse turns to `facing` and flies up and over to the
/// side of the room at its back, to land `from_wall` short of that wall, facing the middle.
void throw_across(obj_mouse& mouse, int facing, double from_wall);
/// A step that waits for the thrown mouse to come down (see `fall`), then puts the game back to
/// full speed and runs the action.
Script::Action once_pilot_lands(Script::Action action,
                                double floors_from = -std::numeric_limits<double>::infinity());

/// The hound, who runs ahead of the cat on the way out.
struct obj_barkley_ai : ACTOR {
    Routine state;
    double hspd = 0;
    double vspd = 0;
    bool grounded = false;

    void create() override;
    void room_start() override;
    void tick() override { state(*this); }
};

/// The hound, asleep and bobbing in the right tank of the duel room.
struct obj_barkley_in_tube : ACTOR {
    double y_float = 0;
    double angle = 0;
    double angle_speed = 0;
    int state = 0;  ///< 0 bobs; otherwise a scene moves it.
    double vspd = 0;

    void create() override;
    void room_start() override;
    void tick() override;
};
