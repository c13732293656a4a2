#pragma once

// The steps with which every item's scene begins and ends.

#include "quests/steps.h"

/// Takes control and slides in the item's picture and name.
Script::Action show_banner(SpriteId icon, int name_line);
/// A confirm dismisses the banner; `next` runs as soon as it is gone.
Script::Action after_banner(Script::Action next);
/// Brings the music back from under the banner, and saves.
Finish finish_item_scene();
