#pragma once

#include "walkthrough/goals/journey.h"

namespace walkthrough {

/// From launch to the end of the first talk with the console.
Route main_road();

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

}  // namespace walkthrough
