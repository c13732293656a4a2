#include "core/object_table.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr ObjectRow rows[] = {
#include "object_table.inc"
};
constexpr std::size_t row_count = std::size(rows);

/// Sorted by name once, as a binary search over a few hundred names is quicker than a map to build.
const std::array<const ObjectRow*, row_count>& by_name() {
    static const auto sorted = [] {
        std::array<const ObjectRow*, row_count> order{};
        std::ranges::transform(rows, order.begin(), [](const ObjectRow& row) { return &row; });
        std::ranges::sort(order, {}, &ObjectRow::name);
        return order;
    }();
    return sorted;
}

}  // namespace

std::span<const ObjectRow> object_rows() {
    return rows;
}

const ObjectRow* object_row(std::string_view name) {
    const auto& sorted = by_name();
    const auto found = std::ranges::lower_bound(sorted, name, {}, &ObjectRow::name);
    return found != sorted.end() && (*found)->name == name ? *found : nullptr;
}

const ObjectRow* object_row(int number) {
    const auto found = std::ranges::find(rows, number, &ObjectRow::number);
    return found != std::end(rows) ? found : nullptr;
}
