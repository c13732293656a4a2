#include "platform/files/asset_index.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/data_error.h"

namespace platform {

void read_asset_index(const std::string& path, const IndexReader& read) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw DataError(path, "it is missing or unreadable");
    std::ostringstream text;
    text << file.rdbuf();

    const Json index = Json::parse(text.view(), nullptr, false);
    if (!index.is_object()) throw DataError(path, "it is not a JSON object");
    for (const auto& [name, fields] : index.items()) {
        try {
            read(name, fields);
        } catch (const std::exception& error) {
            throw DataError(path, "the entry \"" + name + "\" is wrong (" + error.what() + ")");
        }
    }
}

}  // namespace platform
