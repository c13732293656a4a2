#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// A shipped file is missing or broken. The game cannot go on; main shows the message and exits.
class DataError : public std::runtime_error {
public:
    DataError(const std::string& file, const std::string& problem)
        : std::runtime_error("The game's file \"" + file + "\" cannot be used: " + problem) {}
};

}  // namespace platform
