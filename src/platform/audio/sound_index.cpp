/*
 * Reads sounds.json into one SoundInfo per entry and files each by id, and by number where it has
 * one. A lookup that finds nothing gives null or a default id instead of throwing.
 */
#include "platform/audio/sound_index.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/files/asset_index.h"

namespace platform {
namespace {

SoundInfo read_entry(const std::string& data_folder, const std::string& name, const Json& entry) {
    SoundInfo info{.name = name,
                   .path = data_folder + "/" + entry.at("file").get<std::string>(),
                   .seconds = entry.at("seconds").get<double>(),
                   .group = entry.at("group").get<int>(),
                   .streamed = entry.at("streamed").get<bool>()};
    if (entry.contains("number")) info.number = entry["number"].get<int>();
    // VoiceState wraps a looping position by this length, and a remainder by zero would be NaN.
    if (info.seconds <= 0) throw std::invalid_argument("it has no length");
    return info;
}

}  // namespace

SoundIndex::SoundIndex(const std::string& data_folder) {
    read_asset_index(data_folder + "/sounds.json", [&](const std::string& name, const Json& entry) {
        add(read_entry(data_folder, name, entry));
    });
}

void SoundIndex::add(SoundInfo info) {
    const SoundId id(info.name);
    ids_.push_back(id);
    // Must come before the move below. If two sounds share a number, the one added later wins.
    if (info.number) by_number_[*info.number] = id;
    by_id_[id] = std::move(info);
}

// The pointer leads into by_id_, so it is good only while this index lives.
const SoundInfo* SoundIndex::find(SoundId sound) const {
    const auto found = by_id_.find(sound);
    return found == by_id_.end() ? nullptr : &found->second;
}

SoundId SoundIndex::numbered(int number) const {
    const auto found = by_number_.find(number);
    return found == by_number_.end() ? SoundId{} : found->second;
}

}  // namespace platform
