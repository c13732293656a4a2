#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/instance.h"

namespace platform {

/// Instances from back to front: the greatest depth first, and the oldest first within a depth.
/// The order is kept between frames; only newcomers and those whose depth has changed are sorted.
/// Depths that are not numbers count as 0.
class DepthOrder {
public:
    struct Entry {
        double depth;
        std::uint64_t serial;  ///< A copy, which spares the sort a visit to every instance.
        Instance* instance;
    };

    static double depth_of(const Instance& instance);

    void add(Instance& instance) { unsorted_.push_back({0, instance.serial(), &instance}); }
    /// The instance's depth is no longer `old_depth`. Nothing else is looked at for changes.
    void displace(Instance& instance, double old_depth) {
        // One that has never been sorted is still among the newcomers, which are sorted by the
        // depth that they have then: a burst of effects that set their depths costs no search.
        if (instance.serial() > newest_sorted_) return;
        displaced_.push_back({old_depth, instance.serial(), &instance});
    }
    void drop_removed();
    /// Stays as it is until the next call or `drop_removed`, whatever is added or changed.
    const std::vector<Entry>& sorted();

private:
    std::vector<Entry> sorted_;
    std::vector<Entry> unsorted_;
    std::vector<Entry> displaced_;     ///< At the depths they were sorted by.
    std::vector<Entry> dealt_;         ///< Room for dealing and merging, kept between frames.
    std::uint64_t newest_sorted_ = 0;  ///< No younger instance has been sorted yet.
};

}  // namespace platform
