#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace platform {

class Instance;

/// Files instances by their bounds, so that a search looks only at those nearby. The cells wrap
/// round in both directions: every coordinate has a cell, and far-apart places merely share one.
class SpatialGrid {
public:
    /// An empty box means "not in the grid", so this also puts in and takes out.
    void move(Instance& instance, const Box& from, const Box& to);

    /// What a visit of the area costs.
    static std::int64_t cells_under(const Box& area);

    /// Calls `visitor` once for each instance whose bounds overlap the area, in no order.
    template <class Visitor>
    void visit(const Box& area, Visitor visitor) const {
        if (area.empty()) return;
        for (const Entry& entry : oversized_) {
            if (reaches(entry.bounds, area)) visitor(*entry.instance);
        }
        const Box cells = cells_of(area);
        for (int row = cells.top; row <= cells.bottom; ++row) {
            for (int column = cells.left; column <= cells.right; ++column) {
                for (const Entry& entry : buckets_[index_of(column, row)]) {
                    // Of the cells that the two share, only the top left one reports it.
                    if (reaches(entry.bounds, area) &&
                        cell_of(std::max(entry.bounds.left, area.left)) == column &&
                        cell_of(std::max(entry.bounds.top, area.top)) == row) {
                        visitor(*entry.instance);
                    }
                }
            }
        }
    }

private:
    struct Entry {
        Box bounds;
        Instance* instance;
    };
    using Bucket = std::vector<Entry>;

    static constexpr int cell_shift = 5;  ///< Cells of 32 pixels.
    static constexpr int side = 64;       ///< In cells; a power of two.

    static int cell_of(int coordinate) { return coordinate >> cell_shift; }
    /// `Box::overlaps` for two that are not empty, as filed bounds and a visited area never are:
    /// a search looks at many entries, and this is most of its cost.
    static bool reaches(const Box& filed, const Box& area) {
        return filed.left <= area.right && area.left <= filed.right && filed.top <= area.bottom &&
               area.top <= filed.bottom;
    }
    static Box cells_of(const Box& area) {
        if (area.empty()) return {};
        return {cell_of(area.left), cell_of(area.top), cell_of(area.right), cell_of(area.bottom)};
    }
    static std::size_t index_of(int column, int row) {
        return static_cast<std::size_t>(row) % side * side +
               static_cast<std::size_t>(column) % side;
    }

    template <class Action>
    void for_buckets(const Box& bounds, Action action);
    /// The instance's own, which the bucket holds.
    static Entry& entry_of(Bucket& bucket, const Instance& instance);

    std::vector<Bucket> buckets_ = std::vector<Bucket>(std::size_t{side} * side);
    Bucket oversized_;  ///< Those that could wrap round onto their own cells.
};

}  // namespace platform
