#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using CsvTable = std::vector<std::vector<std::string>>;

/// Rows of cells. A quoted cell may hold commas, line ends and doubled quotes.
CsvTable parse_csv(std::string_view text);

/// The same rows of cells, kept in one block of text: for a large table held for the whole run,
/// where a string of its own for each of its ten thousand cells would take some three times the
/// file's size.
class TextGrid {
public:
    TextGrid() = default;
    explicit TextGrid(const CsvTable& table);

    std::size_t rows() const { return row_starts_.empty() ? 0 : row_starts_.size() - 1; }
    std::size_t cells(std::size_t row) const;
    /// Empty beyond a row's last cell or the last row.
    std::string_view cell(std::size_t row, std::size_t column) const;

private:
    friend TextGrid parse_text_grid(std::string_view text);
    void add(std::string_view cell, bool begins_row);
    /// Closes the last row and lets go of the room to spare.
    void finish();

    std::string text_;                       ///< Every cell, one after another.
    std::vector<std::uint32_t> cell_ends_;   ///< Where each cell ends in `text_`.
    std::vector<std::uint32_t> row_starts_;  ///< Each row's first cell, then the number of cells.
};

/// Read as `parse_csv` reads.
TextGrid parse_text_grid(std::string_view text);

}  // namespace platform
