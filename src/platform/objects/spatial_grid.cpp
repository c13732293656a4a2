#include "platform/objects/spatial_grid.h"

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

void SpatialGrid::move(Instance& instance, const Box& from, const Box& to) {
    if (from == to) return;
    for_buckets(from, [&](Bucket& bucket) {
        *std::ranges::find(bucket, &instance, &Entry::instance) = bucket.back();
        bucket.pop_back();
    });
    for_buckets(to, [&](Bucket& bucket) { bucket.push_back({to, &instance}); });
}

}  // namespace platform
