// The least of games, for test_window.py: a block that the keys and the mouse move.

#include "platform/host/window.h"

namespace {

using namespace platform;

// Each key sets off one effect that can be told from outside: a moved block, a resized window, a
// message, a restart or a saved answer.
struct obj_block : Instance {
    void key_pressed(Key key) override {
        Engine& game = engine();
        switch (key) {
            case keys::right: move_by({20, 0}); break;
            case keys::shift: move_by({0, 20}); break;
            case 'W': game.display.window_size = {1000, 480}; break;
            case 'U': game.display.window_size = {1000, 500}; break;
            case 'M': game.host.messages.emplace_back("The block says hello."); break;
            case 'R': game.restart(); break;
            case 'N':
                // The question is an argument, so it is answered before the save is requested, and
                // quitting comes after both.
                game.files.request_save("name", game.host.ask("Name the block.", "Bo"));
                game.quit();
                break;
            default: break;
        }
    }

    void mouse_pressed(MouseButton /*button*/) override { move_to(engine().pointer()); }

    void draw() override {
        engine().graphics.clear(colors::blue);
        // Drawn after the clear, which would otherwise cover the block.
        engine().graphics.rectangle(position(), position() + Vec2{9, 9}, {.color = colors::red});
    }
};

std::unique_ptr<Engine> make_engine(Host& host) {
    // The window is exactly three times the canvas: 3 * 426 = 1278 and 3 * 240 = 720.
    Blueprint blueprint{.canvas_size = {426, 240}, .window_size = {1278, 720}};
    blueprint.types.add<obj_block, Instance>("obj_block");
    // The block starts at {30, 40}, so one press of the right key brings it to {50, 40} and a
    // restart puts it back.
    blueprint.scenes.push_back(
        {.name = "only", .size = {426, 240}, .placements = {{kind<obj_block>, {30, 40}}}});
    return std::make_unique<Engine>(host, std::move(blueprint));
}

}  // namespace

int main() {
    return run_in_window({"Window probe", "probe", make_engine});
}
