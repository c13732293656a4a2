#pragma once

#include <functional>
#include <string>

#include "platform/files/json.h"

namespace platform {

using IndexReader = std::function<void(const std::string& name, const Json& fields)>;

/// Hands each entry of one of the asset build's indexes to `read`, in the order of their names.
/// Throws DataError; whatever `read` throws becomes one that names the file and the entry.
void read_asset_index(const std::string& path, const IndexReader& read);

}  // namespace platform
