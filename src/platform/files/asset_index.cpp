/*
 * Parses a JSON file whose top level is an object and passes its entries to a callback, rethrowing
 * a callback's failure as a DataError.
 */
#include "platform/files/asset_index.h"

#include <nlohmann/json.hpp>

#include "platform/data_error.h"
#include "platform/files/disk.h"

namespace platform {

void read_asset_index(const std::string& path, const IndexReader& read) {
    const Json index = parse_json(require_file(path));
    if (!index.is_object()) throw DataError(path, "it is not a JSON object");
    for (const auto& [name, fields] : index.items()) {
        // The first entry that throws ends the walk, after earlier entries were handed over.
        try {
            read(name, fields);
        } catch (const std::exception& error) {
            throw DataError(path, "the entry \"" + name + "\" is wrong (" + error.what() + ")");
        }
    }
}

}  // namespace platform
