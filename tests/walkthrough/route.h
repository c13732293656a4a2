#pragma once

#include "walkthrough/goals/journey.h"

namespace walkthrough {

/// From launch to the end of the first talk with the console.
Route main_road();

// The way back to the wreck, in stretches. They count on the rock that the main road has broken.

Route console_to_hollow();
Route elevator_to_well();
/// The short cut, by a cartridge. It takes the spin jump.
Route elevator_to_well_by_the_chimney();
Route well_to_wreck();
/// Once the wreck has been cut open: by its log to the decoder, and out again.
Route through_the_wreck();

/// The opening backward, on foot: from the first station's door to the wreck.
Route gatehouse_to_wreck();

}  // namespace walkthrough
