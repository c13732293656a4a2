/*
 * Chooses between the game's factory and that of the tools, then leaves the rest to
 * run_command_line. The `--tools` word is removed first, because the parser there would answer it
 * with the usage error.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "app/game_factory.h"
#include "drive/command_line.h"
#include "drive/game_commands.h"

// `--tools` drives the authors' tools from their start screen, `--tools=SCENE` from one tool.
int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto tools = std::ranges::find_if(
        arguments, [](const std::string& word) { return word.starts_with("--tools"); });
    if (tools == arguments.end()) {
        return drive::run_command_line(arguments, make_game, drive::add_game_commands);
    }
    // Copied before the erase, which invalidates `tools`.
    const std::string scene = tools->starts_with("--tools=") ? tools->substr(8) : std::string();
    arguments.erase(tools);
    const auto make = [scene](platform::Host& host) { return make_tools(host, scene); };
    return drive::run_command_line(arguments, make, drive::add_game_commands);
}
