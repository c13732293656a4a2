#include "platform/objects/depth_order.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// A depth that is not a number would leave the order undefined.
double depth_of(const Instance& instance) {
    return std::isnan(instance.depth.get()) ? 0 : instance.depth.get();
}

bool behind(const DepthOrder::Entry& a, const DepthOrder::Entry& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.instance->serial() < b.instance->serial();
}

}  // namespace

void DepthOrder::drop_removed() {
    const auto removed = [](const Entry& entry) { return entry.instance->removed(); };
    std::erase_if(sorted_, removed);
    std::erase_if(unsorted_, removed);
}

const std::vector<DepthOrder::Entry>& DepthOrder::sorted() {
    std::erase_if(sorted_, [&](const Entry& entry) {
        const bool displaced = entry.depth != depth_of(*entry.instance);
        if (displaced) unsorted_.push_back(entry);
        return displaced;
    });
    for (Entry& entry : unsorted_) entry.depth = depth_of(*entry.instance);
    std::ranges::sort(unsorted_, behind);
    const auto newcomers = sorted_.insert(sorted_.end(), unsorted_.begin(), unsorted_.end());
    std::inplace_merge(sorted_.begin(), newcomers, sorted_.end(), behind);
    unsorted_.clear();
    return sorted_;
}

}  // namespace platform
