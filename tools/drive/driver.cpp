/*
 * Runs a game frame by frame on its own host and turns lines of text into commands that act on it.
 * A line goes through run_line to an entry of commands_, which calls the same public methods that
 * C++ callers use. Whatever lets time pass ends in run_frame, the one place that counts frames,
 * collects sound and handles a quit or a restart. What commands print gathers in printed_ until
 * run_line hands it back.
 */
#include "drive/driver.h"

#include <istream>
#include <ostream>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace drive {

using platform::Instance;

// The initialisers lean on the order of the members: throwaway_saves_ is declared before host_, so
// it can be filled while host_ is being made, and engine_ comes after the host it is given.
// Destruction goes the other way, so the folder outlives both.
Driver::Driver(platform::EngineFactory make_engine, const Folders& folders)
    : make_engine_(std::move(make_engine)),
      host_(
          {.data_folder = folders.data,
           .save_folder = folders.saves.empty() ? throwaway_saves_.emplace().path() : folders.saves,
           .realtime = folders.realtime,
           .record_sound = !folders.recording.empty()}),
      engine_(make_engine_(host_)) {
    if (!folders.recording.empty()) recording_.emplace(folders.recording);
    add_standard_commands();
}

Driver::~Driver() {
    // A game that has quit was already finished by run_frame, so running_ keeps finish from being
    // called twice.
    if (running_) engine_->finish();
}

// ---- Playing ----

void Driver::run_frame() {
    engine_->run_frame();
    ++frames_run_;
    // At 60 frames per second this asks for 1/60 of a second after each frame, so the recording's
    // length follows the frames run. It comes before the check for a quit, so the last frame is
    // heard too.
    if (recording_) recording_->add(host_.audio.render(1.0 / engine_->frames_per_second));
    if (!engine_->quit_requested() && !engine_->restart_requested()) return;

    // Cleared first: if finish or the factory throws, the destructor then leaves engine_ alone,
    // which may be empty by that time.
    running_ = false;
    engine_->finish();
    // A quit wins over a restart asked for in the same frame. The finished engine is kept, so
    // `engine()` still has something to refer to.
    if (engine_->quit_requested()) return;

    // The seed holds for the whole run, so chance goes on from where it was.
    const platform::Random random = engine_->random;
    // The old engine goes before the new one is made, so two never share the host.
    engine_.reset();
    engine_ = make_engine_(host_);
    engine_->random = random;
    running_ = true;
}

void Driver::write_recording() const {
    if (recording_) recording_->write(platform::Audio::render_rate);
}

void Driver::wait(int frames) {
    // Zero or a negative count runs nothing, and a quit ends the wait early without an error.
    for (int frame = 0; frame < frames && running_; ++frame) run_frame();
}

bool Driver::wait_until(const std::function<bool()>& condition, int most_frames) {
    // The condition is tested before each frame and once more after the last: with `most_frames`
    // 120, up to 121 tests around 120 frames. One that already holds runs no frame and succeeds
    // even after a quit.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= most_frames || !running_) return false;
        run_frame();
    }
    return true;
}

// The second wait lets the game see the key up, so two presses in a row stay two presses.
void Driver::press(platform::Key key) {
    hold(key);
    wait(1);
    release(key);
    wait(1);
}

void Driver::point(platform::Vec2 at) {
    // The host reports the pointer on the interface layer, which may differ from the canvas.
    const platform::Image& canvas = engine_->display.canvas;
    const platform::Image& layer = engine_->display.interface_layer;
    // With a canvas 320 wide and a layer 1280 wide, x 10 becomes 10 * 1280 / 320 = 40.
    host_.input.pointer = {at.x * layer.width() / canvas.width(),
                           at.y * layer.height() / canvas.height()};
}

void Driver::click(platform::MouseButton button) {
    hold(button);
    wait(1);
    release(button);
    wait(1);
}

Instance& Driver::spawn(std::string_view type_name, platform::Vec2 at) {
    const platform::ObjectType* type = engine_->types().named(type_name);
    if (!type) throw CommandError(fmt::format("there is no object \"{}\"", type_name));
    Instance& instance = engine_->create(type->kind, at);
    // An instance that is no longer active once created skips `room_start`, but is still returned.
    if (instance.active()) instance.room_start();
    return instance;
}

void Driver::shot(const std::string& path) {
    if (!engine_->display.window_picture().save_png(path)) {
        throw CommandError(fmt::format("cannot write \"{}\"", path));
    }
}

platform::Json Driver::state() {
    std::map<std::string, int> counts;
    // A type without active instances gets no entry, not a 0.
    for (const Instance& instance : engine_->all<Instance>()) ++counts[instance.type().name];

    platform::Json state{
        {"frame", frames_run_}, {"scene", engine_->scene().name}, {"counts", counts}};
    if (!running_) state["quit"] = true;
    // Writers run last and in the order they were added, so a later one can replace an earlier
    // key.
    for (const StateWriter& write : state_writers_) write(*engine_, state);
    return state;
}

// ---- Commands ----

void Driver::add_standard_commands() {
    add_command("seed", [](Driver& self, Arguments& words) { self.seed(words.count("the seed")); });
    add_command("wait", [](Driver& self, Arguments& words) {
        self.wait(words.count("the number of frames"));
    });
    // "hold mouse [BUTTON]" holds a mouse button; any other word names a key.
    add_command("hold", [](Driver& self, Arguments& words) {
        const std::string name = words.word("the key");
        if (name == "mouse") return self.hold(words.mouse_button());
        // The word has already been taken from `words`, so it is parsed again as a line of its
        // own.
        self.hold(Arguments(name).key());
    });
    add_command("release", [](Driver& self, Arguments& words) {
        const std::string name = words.word("the key");
        if (name == "mouse") return self.release(words.mouse_button());
        self.release(Arguments(name).key());
    });
    add_command("press", [](Driver& self, Arguments& words) { self.press(words.key()); });
    add_command("mouse", [](Driver& self, Arguments& words) {
        const double x = words.number("x");
        self.point({x, words.number("y")});
    });
    add_command("click", [](Driver& self, Arguments& words) { self.click(words.mouse_button()); });
    add_command("spawn", [](Driver& self, Arguments& words) {
        // Read in its own statement because call arguments have no fixed order of evaluation;
        // inside the braces x is sure to be read before y.
        const std::string type_name = words.word("the object");
        self.spawn(type_name, {words.number("x"), words.number("y")});
    });
    add_command("shot", [](Driver& self, Arguments& words) { self.shot(words.word("the file")); });
    add_command("state", [](Driver& self, Arguments&) { self.print(self.state().dump()); });
}

void Driver::add_command(const std::string& name, Command command) {
    commands_[name] = std::move(command);
}

void Driver::add_to_state(StateWriter writer) {
    state_writers_.push_back(std::move(writer));
}

void Driver::print(std::string_view line) {
    printed_.append(line).push_back('\n');
}

std::string Driver::run_line(std::string_view line) {
    Arguments words(line);
    if (words.empty()) return {};
    const std::string name = words.word("the command");
    if (name.starts_with('#')) return {};

    const auto command = commands_.find(name);
    if (command == commands_.end()) {
        throw CommandError(fmt::format("there is no command \"{}\"", name));
    }
    // Cleared before the command, not after, so text left by one that threw does not show up in
    // the next answer.
    printed_.clear();
    command->second(*this, words);
    // Only the command knows how many words it takes, so this check follows it. What the command
    // did stays done when the line fails.
    if (!words.empty()) {
        throw CommandError(fmt::format("\"{}\" is one word too many", words.word("a word")));
    }
    return printed_;
}

void Driver::run_script(std::istream& script, std::ostream& output) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            // Flushed line by line, so a program at the other end of a pipe can read each answer
            // before it sends the next command.
            output << run_line(line) << std::flush;
        } catch (const std::exception& error) {
            // Blank lines and comments count too, so the number matches the one in a text editor.
            throw CommandError(fmt::format("line {}: {}", number, error.what()));
        }
    }
    // getline stops both at the end and at a read error; only `bad` tells the second apart.
    if (script.bad()) throw CommandError("the script cannot be read");
}

}  // namespace drive
