#pragma once
// The elevator rides that scenes talk over.

#include "quests/steps.h"

/// The scenery of the hub's shaft, and of those built like it, repeats at this interval.
inline constexpr double shaft_period = 128;

/// Keeps a long ride within its shaft: once the camera has gone a period down, the elevator, its
/// rider and the view go back up by one, so the ride lasts as long as the talk.
void process_loop_hub_elevator(obj_controller& quest);

/// The nursery's shaft is built like the hub's.
void process_loop_incubator_elevator(obj_controller& quest);

/// The lab's endless shaft, for the fight on the big lift: once the view is `loop_position` below
/// the area's top, the lift, its rider and every actor that rides with the view go back up by
/// `loop_distance`. Each call those actors also sink a pixel with the lift, so that they keep their
/// places in the view while the shaft's walls slide past.
void process_loop_lab_elevator(obj_controller& quest, double loop_position = 1024,
                               double loop_distance = 1024);

/// The same for the shafts of steam: the clouds go back up with the rest.
void process_loop_heatercore_elevator(obj_controller& quest);

/// The ride's talk has been heard once, even if the ride is left unfinished.
void mark_ride_heard(obj_controller& quest);
/// Holds control; on a confirm the box stays held without a line, and the scene moves on.
void fall_silent(obj_controller& quest);

/// A line said while the shaft loops.
Talk in_shaft(Talk talk);

/// Holds control while the bottom station catches or brings in the elevator, then acts. A missing
/// or landed elevator lets the scene go on: waiting for "landed" itself could hold the player for
/// ever where that never comes.
Script::Action await_landing(Script::Action then);
