/*
 * Reads and writes whole files through `game.files` and tells the player when one fails. Writing
 * ends in check_write, which keeps the names now failing in `game.saving.failing_files`, shared
 * with the slot saves.
 */
#include "core/data_files.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/data_error.h"

bool save_file(Game& game, std::string_view name, std::string text) {
    text.push_back('\0');
    return check_write(game, name, game.files.write(name, text));
}

platform::Json data_manager_load_json(const Game& game, std::string_view name, std::size_t most) {
    return platform::parse_json(game.files.read(name, most).bytes);
}

// A missing file falls through to the shipped copy without a word; a failed read tells the player
// first. With neither copy it throws DataError.
std::string require_data(Game& game, std::string_view name, std::size_t most) {
    platform::FileResult file = game.files.read(name, most);
    if (file) return std::move(file.bytes);
    if (file.status == platform::FileStatus::failed) {
        game.tell_player(fmt::format("\"{}\" could not be read, and the game's own is used: {}",
                                     name, file.error));
    }
    platform::FileResult shipped = game.files.read_shipped(name, most);
    if (!shipped) throw platform::DataError(std::string(name), shipped.error);
    return std::move(shipped.bytes);
}

bool check_write(Game& game, std::string_view name, const platform::FileResult& result) {
    std::vector<std::string>& failing = game.saving.failing_files;
    if (result) {
        // Forgetting the name here lets a later failure reach the player again, while repeats in
        // between go to the log.
        std::erase(failing, name);
        return true;
    }

    const std::string message = fmt::format("\"{}\" could not be saved: {}", name, result.error);
    if (std::ranges::find(failing, name) == failing.end()) {
        failing.emplace_back(name);
        game.tell_player(message);
    } else {
        game.log("{}", message);
    }
    return false;
}
