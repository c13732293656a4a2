#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/arguments.h"
#include "drive/recording.h"
#include "platform/engine.h"
#include "platform/files/json.h"
#include "platform/host/temporary_folder.h"

namespace drive {

/// Plays a game with no window. The same seed and the same commands give the same run.
class Driver {
public:
    struct Folders {
        std::string data;   ///< Empty: no shipped data.
        std::string saves;  ///< Empty: a throwaway one.
        /// As in a window: sound to the device, files on their own thread, the clock's time. Runs
        /// are then no longer exact.
        bool realtime = false;
        /// Not empty: what is heard is kept, to be written there as a WAV file by
        /// `write_recording`.
        std::string recording;
    };
    using Command = std::function<void(Driver&, Arguments&)>;
    using StateWriter = std::function<void(platform::Engine&, platform::Json&)>;

    /// The game is made, but its first frame has not run.
    Driver(platform::EngineFactory make_engine, const Folders& folders);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    platform::Host& host() { return host_; }
    /// A new one after each restart, so do not keep it over a frame that may restart.
    platform::Engine& engine() { return *engine_; }
    /// False once the game has quit; frames then no longer run.
    bool running() const { return running_; }
    /// Through all restarts.
    std::int64_t frames_run() const { return frames_run_; }

    void seed(std::uint64_t seed) { engine_->random = platform::Random(seed); }
    void wait(int frames);
    /// Runs frames until the condition holds. False if it still does not after `most_frames`.
    [[nodiscard]] bool wait_until(const std::function<bool()>& condition, int most_frames);
    /// These two show from the next frame on.
    void hold(platform::Key key) { host_.input.set_key(key, true); }
    void release(platform::Key key) { host_.input.set_key(key, false); }
    /// The pointer, in the pixels of the game's canvas.
    void point(platform::Vec2 at);
    void hold(platform::MouseButton button) { host_.input.mouse.set(button, true); }
    void release(platform::MouseButton button) { host_.input.mouse.set(button, false); }
    /// One frame down, one frame up.
    void click(platform::MouseButton button);
    /// One frame down, one frame up.
    void press(platform::Key key);
    /// Creates an instance and runs its `room_start`. Throws CommandError.
    platform::Instance& spawn(std::string_view type_name, platform::Vec2 at);
    /// Writes what the window would show, as PNG. Throws CommandError.
    void shot(const std::string& path);
    /// "frame", "scene", "counts" (active instances by exact type name), and what the game adds.
    platform::Json state();

    /// In place of any command of that name. It has to read all of its arguments.
    void add_command(const std::string& name, Command command);
    void add_to_state(StateWriter writer);

    /// Obeys one line and gives what it prints. A blank line or one that starts with "#" does
    /// nothing. Throws CommandError.
    std::string run_line(std::string_view line);
    /// Obeys every line. Whatever goes wrong ends it with a CommandError that gives the line.
    void run_script(std::istream& script, std::ostream& output);
    /// For commands: adds a line to what `run_line` gives.
    void print(std::string_view line);
    /// Writes what was heard so far, when a recording was asked for. Throws CommandError.
    void write_recording() const;

private:
    void add_standard_commands();
    void run_frame();

    platform::EngineFactory make_engine_;
    std::optional<platform::TemporaryFolder> throwaway_saves_;
    platform::Host host_;
    std::unique_ptr<platform::Engine> engine_;
    bool running_ = true;
    std::int64_t frames_run_ = 0;
    std::map<std::string, Command> commands_;
    std::vector<StateWriter> state_writers_;
    std::string printed_;
    std::optional<Recording> recording_;
};

}  // namespace drive
