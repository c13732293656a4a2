#pragma once

// The older title's file select, and the name entry that belonged to it.

#include <string>

#include "core/actor.h"

/// The name entry is done: the older title keeps the name, then goes back to its file select or
/// on into the slot it chose.
void older_title_takes_name(Game& game, const std::string& name, bool back_to_title);
