#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

/// Names an asset. It is a hash of the name rather than an index, so that adding an asset changes
/// no other constant and rebuilds nothing else. A default id means "none".
template <class Tag>
class AssetId {
public:
    constexpr AssetId() = default;
    constexpr explicit AssetId(std::string_view name) : key_(fnv_basis) {
        for (const char c : name) key_ = (key_ ^ static_cast<unsigned char>(c)) * fnv_prime;
    }

    constexpr std::uint64_t key() const { return key_; }
    constexpr explicit operator bool() const { return key_ != 0; }
    constexpr bool operator==(const AssetId&) const = default;

private:
    static constexpr std::uint64_t fnv_basis = 0xcbf29ce484222325;
    static constexpr std::uint64_t fnv_prime = 0x100000001b3;

    std::uint64_t key_ = 0;
};

using SpriteId = AssetId<struct SpriteTag>;
using SoundId = AssetId<struct SoundTag>;
using FontId = AssetId<struct FontTag>;

/// For unordered containers keyed by an id.
struct AssetHash {
    template <class Tag>
    constexpr std::uint64_t operator()(AssetId<Tag> id) const noexcept {
        return id.key();
    }
};

}  // namespace platform
