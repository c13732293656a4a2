#pragma once

#include <string>

#include "platform/engine.h"

namespace platform {

struct Application {
    std::string title;
    std::string save_folder_name;
    EngineFactory make_engine;
};

/// Runs the game in a real window until it is closed, and returns the program's exit status.
/// Whatever goes wrong is told in one message.
int run_in_window(const Application& application);

}  // namespace platform
