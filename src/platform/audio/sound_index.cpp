#include "platform/audio/sound_index.h"

#include <fstream>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/data_error.h"
#include "platform/files/json.h"

namespace platform {
namespace {

SoundInfo read_entry(const std::string& data_folder, const std::string& name, const Json& entry) {
    SoundInfo info{.name = name,
                   .path = data_folder + "/" + entry.at("file").get<std::string>(),
                   .seconds = entry.at("seconds").get<double>(),
                   .group = entry.at("group").get<int>(),
                   .streamed = entry.at("streamed").get<bool>()};
    if (entry.contains("number")) info.number = entry["number"].get<int>();
    return info;
}

}  // namespace

SoundIndex::SoundIndex(const std::string& data_folder) {
    const std::string path = data_folder + "/sounds.json";
    std::ifstream file(path);
    if (!file) throw DataError(path, "it cannot be opened");
    try {
        for (const auto& [name, entry] : Json::parse(file).get<std::map<std::string, Json>>()) {
            SoundInfo info = read_entry(data_folder, name, entry);
            if (info.seconds <= 0) throw DataError(path, name + " has no length");
            add(std::move(info));
        }
    } catch (const Json::exception& error) {
        throw DataError(path, error.what());
    }
}

void SoundIndex::add(SoundInfo info) {
    const SoundId id(info.name);
    ids_.push_back(id);
    if (info.number) by_number_[*info.number] = id;
    by_id_[id] = std::move(info);
}

const SoundInfo* SoundIndex::find(SoundId sound) const {
    const auto found = by_id_.find(sound);
    return found == by_id_.end() ? nullptr : &found->second;
}

SoundId SoundIndex::numbered(int number) const {
    const auto found = by_number_.find(number);
    return found == by_number_.end() ? SoundId{} : found->second;
}

}  // namespace platform
