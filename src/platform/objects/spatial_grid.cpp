#include "platform/objects/spatial_grid.h"

#include <ranges>
#include <stdexcept>

namespace platform {

std::int64_t SpatialGrid::cells_under(const Box& area) {
    const Box cells = cells_of(area);
    return std::int64_t{cells.right - cells.left + 1} * (cells.bottom - cells.top + 1);
}

template <class Action>
void SpatialGrid::for_buckets(const Box& bounds, Action action) {
    if (cells_under(bounds) > side) return action(oversized_);
    const Box cells = cells_of(bounds);
    for (int row = cells.top; row <= cells.bottom; ++row) {
        for (int column = cells.left; column <= cells.right; ++column) {
            action(buckets_[index_of(column, row)]);
        }
    }
}

SpatialGrid::Entry& SpatialGrid::entry_of(Bucket& bucket, const Instance& instance) {
    // What moves was mostly filed after the tiles under it, which never move.
    for (Entry& entry : std::views::reverse(bucket)) {
        if (entry.instance == &instance) return entry;
    }
    throw std::logic_error("An instance is missing from the cells that it was filed in");
}

void SpatialGrid::move(Instance& instance, const Box& from, const Box& to) {
    if (from == to) return;
    // Something small that moves a little mostly stays in its cells, and only its bounds change.
    if (!from.empty() && !to.empty() && cells_of(from) == cells_of(to)) {
        for_buckets(to, [&](Bucket& bucket) { entry_of(bucket, instance).bounds = to; });
        return;
    }
    for_buckets(from, [&](Bucket& bucket) {
        entry_of(bucket, instance) = bucket.back();
        bucket.pop_back();
    });
    for_buckets(to, [&](Bucket& bucket) { bucket.push_back({to, &instance}); });
}

}  // namespace platform
