#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace drive {

/// The whole of `mechtrel-drive [--saves DIR] [--listen FILE.wav] [SCRIPT]`, given the arguments
/// after its name. `set_up` adds the game's own commands and state. Gives the exit status, and
/// tells a failure on standard error.
int run_command_line(const std::vector<std::string>& arguments,
                     const platform::EngineFactory& make_engine,
                     const std::function<void(Driver&)>& set_up);

}  // namespace drive
