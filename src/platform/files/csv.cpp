/*
 * Splits CSV text into cells with one scanner, read_cells, which feeds either a table of strings
 * or a TextGrid that joins its cells in one string and finds them by offsets. The scanner's
 * helpers share a view by reference and consume what they read from its front. A TextGrid is
 * filled cell by cell and must be finished before its rows can be counted or read.
 */
#include "platform/files/csv.h"

#include <utility>

namespace platform {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

bool skip(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
}

// The stop itself stays in the text. Without one, find_first_of gives npos and the rest is taken.
std::string_view take_until(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

std::string take_cell(std::string_view& text) {
    std::string cell;
    if (skip(text, "\"")) {
        // For "a""b" this takes a, the loop adds a quote and b, and the last quote is dropped,
        // leaving a"b.
        cell = take_until(text, "\"");
        while (skip(text, "\"\"")) cell.append("\"").append(take_until(text, "\""));
        skip(text, "\"");
    }
    // Also takes an unquoted cell whole, and joins on whatever follows a closing quote.
    return cell.append(take_until(text, ",\r\n"));
}

/// Hands each cell in turn to `add`, with whether it begins a row.
template <class Add>
void read_cells(std::string_view text, Add add) {
    skip(text, byte_order_mark);
    while (!text.empty()) {
        add(take_cell(text), true);
        while (skip(text, ",")) add(take_cell(text), false);
        // CR, LF or both end one row. An empty line gives a row of one empty cell, but a line end
        // that closes the text starts no further row.
        skip(text, "\r");
        skip(text, "\n");
    }
}

}  // namespace

CsvTable parse_csv(std::string_view text) {
    CsvTable table;
    read_cells(text, [&](std::string cell, bool begins_row) {
        if (begins_row) table.emplace_back();
        table.back().push_back(std::move(cell));
    });
    return table;
}

std::size_t TextGrid::cells(std::size_t row) const {
    return row < rows() ? row_starts_[row + 1] - row_starts_[row] : 0;
}

std::string_view TextGrid::cell(std::size_t row, std::size_t column) const {
    if (column >= cells(row)) return {};
    const std::size_t at = row_starts_[row] + column;
    // A cell begins where the one before it ends, across rows too: ends of 2, 2 and 3 put the
    // second cell at 2 with no length and the third at 2 with one byte.
    const std::size_t begin = at == 0 ? 0 : cell_ends_[at - 1];
    return std::string_view(text_).substr(begin, cell_ends_[at] - begin);
}

TextGrid::TextGrid(const CsvTable& table) {
    for (const std::vector<std::string>& row : table) {
        bool begins_row = true;
        for (const std::string& cell : row) add(cell, std::exchange(begins_row, false));
        // A row without cells reads as one empty cell, as it would in the file.
        if (begins_row) add({}, true);
    }
    finish();
}

void TextGrid::add(std::string_view cell, bool begins_row) {
    if (begins_row) row_starts_.push_back(static_cast<std::uint32_t>(cell_ends_.size()));
    text_.append(cell);
    cell_ends_.push_back(static_cast<std::uint32_t>(text_.size()));
}

void TextGrid::finish() {
    // The closing entry gives the last row an end to subtract from. An empty grid gets none, so it
    // has no rows.
    if (!row_starts_.empty()) row_starts_.push_back(static_cast<std::uint32_t>(cell_ends_.size()));
    text_.shrink_to_fit();
    cell_ends_.shrink_to_fit();
    row_starts_.shrink_to_fit();
}

TextGrid parse_text_grid(std::string_view text) {
    TextGrid grid;
    // Its cells are never longer than the file that holds them.
    grid.text_.reserve(text.size());
    read_cells(text, [&](const std::string& cell, bool begins_row) { grid.add(cell, begins_row); });
    grid.finish();
    return grid;
}

}  // namespace platform
