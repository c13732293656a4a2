#include "platform/objects/depth_order.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

bool behind(const DepthOrder::Entry& a, const DepthOrder::Entry& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.serial < b.serial;
}

}  // namespace

// A depth that is not a number would leave the order undefined.
double DepthOrder::depth_of(const Instance& instance) {
    return std::isnan(instance.depth.get()) ? 0 : instance.depth.get();
}

void DepthOrder::drop_removed() {
    const auto removed = [](const Entry& entry) { return entry.instance->removed(); };
    std::erase_if(sorted_, removed);
    std::erase_if(unsorted_, removed);
    std::erase_if(displaced_, removed);
}

const std::vector<DepthOrder::Entry>& DepthOrder::sorted() {
    // Each is found where its old depth put it; one that is not there is still unsorted.
    std::vector<std::size_t> found;
    for (const Entry& displaced : std::exchange(displaced_, {})) {
        const auto place = std::ranges::lower_bound(sorted_, displaced, behind);
        if (place != sorted_.end() && place->instance == displaced.instance) {
            found.push_back(static_cast<std::size_t>(place - sorted_.begin()));
        }
    }
    if (!found.empty()) {
        std::ranges::sort(found);
        const auto [repeated, end] = std::ranges::unique(found);
        found.erase(repeated, end);
        for (const std::size_t index : found)
            unsorted_.push_back(std::exchange(sorted_[index], {}));
        std::erase_if(sorted_, [](const Entry& entry) { return !entry.instance; });
    }

    for (Entry& entry : unsorted_) {
        entry.depth = depth_of(*entry.instance);
        newest_sorted_ = std::max(newest_sorted_, entry.serial);
    }
    std::ranges::sort(unsorted_, behind);
    const auto newcomers = sorted_.insert(sorted_.end(), unsorted_.begin(), unsorted_.end());
    std::inplace_merge(sorted_.begin(), newcomers, sorted_.end(), behind);
    unsorted_.clear();
    return sorted_;
}

}  // namespace platform
