#include "core/data_files.h"

#include <algorithm>

#include <nlohmann/json.hpp>

bool save_file(Game& game, std::string_view name, std::string text) {
    text.push_back('\0');
    return check_write(game, name, game.files.write(name, text));
}

platform::Json data_manager_load_json(const Game& game, std::string_view name) {
    return platform::parse_json(game.files.read(name).bytes);
}

bool check_write(Game& game, std::string_view name, const platform::FileResult& result) {
    std::vector<std::string>& failing = game.saving.failing_files;
    if (result) {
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
