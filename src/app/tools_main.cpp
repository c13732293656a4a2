#include <iostream>
#include <string>

#include "app/game_factory.h"
#include "core/scenes.h"
#include "platform/host/window.h"

// `mechtrel-tools [SCENE]`: the start screen of the tools, or the one tool that is named.
int main(int argc, char** argv) {
    const std::string scene = argc > 1 ? argv[1] : std::string(r_loadout);
    if (!has_scene(scene)) {
        std::cerr << "mechtrel-tools: there is no scene \"" << scene << "\"\n";
        return 2;
    }
    return platform::run_in_window({
        .title = "Parlo Mechtrel tools",
        .save_folder_name = "ParloMechtrelTools",
        .make_engine = [scene](platform::Host& host) { return make_tools(host, scene); },
    });
}
