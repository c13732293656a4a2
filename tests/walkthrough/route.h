#pragma once

#include "walkthrough/goals/journey.h"

namespace walkthrough {

/// From launch to the end of the first talk with the console.
Route road_to_the_console();
/// Past the guardian to the larger gun, and back to the console.
Route console_to_larger_gun_and_back();
/// Up past the station to the trader, who counts the cartridges, and down again.
Route console_to_trader_and_back();
/// Down the lift to the cisterns, through the first dock to its pump, and back for the suit.
Route console_to_first_pump();
/// Those, one after the other.
Route main_road();
/// On from there past the submarine, the last pump and the spin jump, and back up to the hall.
Route cisterns_road();

/// From the second pump, by the dry channel, to the submarine at the mouth of the drowned hall.
Route second_pump_to_drowned_hall();
/// From the mouse's den, once the cisterns are dry, back for the suit and up the lift to the hall.
Route den_to_hub();
/// Afloat in the drowned hall, up to the submarine's pen, and past the submarine.
Route drowned_hall_to_pen();
/// Beyond the submarine's pen, setting out afloat at its rock: the third pump, the spin jump and
/// the mouse's den.
Route pen_to_den();

// The way back to the wreck, in stretches. They count on the rock that the main road has broken.

Route console_to_hollow();
Route elevator_to_well();
/// Up the chimney to the last cartridge, by the spin jump, and down again.
Route elevator_to_the_chimney_and_back();
Route well_to_wreck();
/// Once the wreck has been cut open: by its log to the decoder, and out again.
Route through_the_wreck();

/// The opening backward, on foot: from the first station's door to the wreck.
Route gatehouse_to_wreck();

/// The kilns as far as they are built, in the suit from the foot of their shaft: the flow lesson,
/// both hot-boys and the gate between them.
Route kilns_from_the_shaft();

/// The flues on foot from the foot of their shaft, as far as the bot walks them yet: the turret's
/// plate, the first vent, its gate, the chase and the station past it.
Route flues_from_the_shaft();

/// With the three areas set right and the decoder found: the console breaks the lid, and the lift
/// goes down to the nursery.
Route console_to_the_nursery();
/// Through the nursery to its last lift, the waves on the ride down into the lab, and the station
/// before the pod's room.
Route nursery_to_the_lab();
/// From the foot of the nursery's well, by the spin jump, back up the lift to the hall.
Route nursery_back_to_the_hub();
/// From the duel's room, once the copy of the pilot is beaten, behind the hound to the escape pod,
/// and through the ending and the credits to the title.
Route escape_from_the_lab();

}  // namespace walkthrough
