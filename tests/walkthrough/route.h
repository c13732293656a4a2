#pragma once

#include "walkthrough/goals/journey.h"

namespace walkthrough {

/// From launch to the end of the first talk with the console.
Route main_road();

/// With the spin jump: from the hollow's elevator by its cartridge and the short cuts to the wreck.
Route back_to_the_wreck();
/// Once the wreck has been cut open: from beneath it to the decoder, and out again.
Route through_the_wreck();

}  // namespace walkthrough
