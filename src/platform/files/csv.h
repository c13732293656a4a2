#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

using CsvTable = std::vector<std::vector<std::string>>;

/// Rows of cells. A quoted cell may hold commas, line ends and doubled quotes.
CsvTable parse_csv(std::string_view text);

}  // namespace platform
