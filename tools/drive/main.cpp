#include "app/game_factory.h"
#include "drive/command_line.h"
#include "drive/game_commands.h"

int main(int argc, char** argv) {
    return drive::run_command_line({argv + 1, argv + argc}, make_game, drive::add_game_commands);
}
