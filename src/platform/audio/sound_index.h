#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/asset_id.h"

namespace platform {

/// What the asset build says about one sound.
struct SoundInfo {
    std::string name;
    std::string path;
    double seconds = 0;
    int group = 0;
    bool streamed = false;
    std::optional<int> number;
};

/// The shipped sounds. It never changes once read, so any thread may look at it.
class SoundIndex {
public:
    SoundIndex() = default;
    /// Throws DataError.
    explicit SoundIndex(const std::string& data_folder);

    const SoundInfo* find(SoundId sound) const;
    SoundId numbered(int number) const;
    /// In the order of their names.
    const std::vector<SoundId>& ids() const { return ids_; }

private:
    void add(SoundInfo info);

    std::vector<SoundId> ids_;
    std::unordered_map<SoundId, SoundInfo, AssetHash> by_id_;
    std::unordered_map<int, SoundId> by_number_;
};

}  // namespace platform
