#include "platform/files/csv.h"

namespace platform {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

bool skip(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
}

std::string_view take_until(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

std::string take_cell(std::string_view& text) {
    std::string cell;
    if (skip(text, "\"")) {
        cell = take_until(text, "\"");
        while (skip(text, "\"\"")) cell.append("\"").append(take_until(text, "\""));
        skip(text, "\"");
    }
    return cell.append(take_until(text, ",\r\n"));
}

}  // namespace

CsvTable parse_csv(std::string_view text) {
    skip(text, byte_order_mark);
    CsvTable table;
    while (!text.empty()) {
        auto& row = table.emplace_back();
        row.push_back(take_cell(text));
        while (skip(text, ",")) row.push_back(take_cell(text));
        skip(text, "\r");
        skip(text, "\n");
    }
    return table;
}

}  // namespace platform
