#pragma once

#include <string>
#include <string_view>

#include "platform/files/files.h"

namespace platform {

// Whole files by their real paths. The game goes through `Files`, which keeps to its own folders.

FileResult read_file(const std::string& path);
/// For a shipped file that must be there. Throws DataError.
std::string require_file(const std::string& path);
/// Whatever happens on the way, the path holds the old bytes or the new. Makes missing folders.
[[nodiscard]] FileResult replace_file(const std::string& path, std::string_view bytes);
[[nodiscard]] FileResult remove_file(const std::string& path);

}  // namespace platform
