#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files/files.h"

namespace platform {

// Whole files by their real paths. The game goes through `Files`, which keeps to its own folders.

/// Only a regular file is read: a pipe or a device could hang the reader or never end. One of more
/// than `most` bytes is refused before any of it is read.
FileResult read_file(const std::string& path, std::size_t most = largest_file);
/// For a shipped file that must be there. Throws DataError.
std::string require_file(const std::string& path, std::size_t most = largest_file);
/// Whatever happens on the way, the path holds the old bytes or the new. Makes missing folders.
/// The draft beside it is made afresh, and never through a link that stands in its place.
[[nodiscard]] FileResult replace_file(const std::string& path, std::string_view bytes);
[[nodiscard]] FileResult remove_file(const std::string& path);
/// Removes the drafts that games killed in the middle of a save have left in a folder: regular
/// files of this user, named as `replace_file` names them, of processes that are no more.
void remove_abandoned_drafts(const std::string& folder);

}  // namespace platform
