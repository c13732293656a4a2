/*
 * Runs a game in a desktop window, from setting up SDL's video to the exit status. The loop sleeps
 * until a frame is due, hands SDL's events to the input, the gamepad and the screen, runs the due
 * frames, shows the picture and then tells waiting messages. A restart swaps the engine while the
 * host, window and dialogs stay. On the way out the engine finishes first, then its messages are
 * told, and the saves are completed last. An exception ends the game and is logged, and shown if
 * there is anyone to see it.
 */
#include "platform/host/window.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/host/dialogs.h"
#include "platform/host/frame_pacer.h"
#include "platform/host/heap.h"
#include "platform/host/screen.h"
#include "platform/host/sdl.h"
#include "platform/input/gamepad_reader.h"
#include "platform/input/sdl_events.h"

namespace platform {
namespace {

using Seconds = std::chrono::duration<double>;

// A steady clock, so that setting the system's time does not disturb the pacing.
double now() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Whether SDL's video draws to nowhere, with no one to answer a message.
bool is_unseen() {
    // The name is null while video is not running, so that must be checked before calling this.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

/// With no display SDL falls back on drawing to nowhere, which is fine only if that was asked for.
bool has_display(const Subsystem& video) {
    return video.running() && (!is_unseen() || SDL_GetHint(SDL_HINT_VIDEODRIVER));
}

/// In a window of its own, because the game's may never have opened.
void show_failure(const std::string& title, const std::string& message) {
    try {
        const Fonts fonts(find_data_folder());
        if (!fonts.best_for(message)) throw std::runtime_error("no font can be read");
        const Display blank{.interface_layer = Image({400, 160}, colors::black)};
        Screen screen(title, {800, 320});
        Dialogs(screen, fonts).tell(blank, message);
    } catch (const std::exception&) {
        // Also reached when the window, the fonts or the dialog fail, since SDL's own box needs
        // none of them.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
    }
}

/// Empty when it cannot be made or looked into. Saves that cannot be seen are never written over.
std::string save_folder(const std::string& name) {
    const Owned<char> path(SDL_GetPrefPath("", name.c_str()));
    return path && ::access(path.get(), X_OK) == 0 ? path.get() : "";
}

void warn_unless_writable(Host& host) {
    const std::string& folder = host.options.save_folder;
    // An empty path fails this check too, so a missing folder gets its own wording below.
    if (::access(folder.c_str(), W_OK) == 0) return;
    host.messages.push_back(fmt::format(
        "{} You can play, but your progress lasts only until you close the game.",
        folder.empty() ? "The folder for saved games cannot be made or opened."
                       : fmt::format("The folder \"{}\" cannot be written to.", folder)));
}

HostOptions host_options(const Application& application) {
    HostOptions options{.data_folder = find_data_folder(),
                        .save_folder = save_folder(application.save_folder_name),
                        .realtime = true};
    const Owned<SDL_Locale> locales(SDL_GetPreferredLocales());
    if (locales && locales->language) options.language = locales->language;
    return options;
}

/// The game in its window, from launch to exit.
class WindowedGame {
public:
    explicit WindowedGame(const Application& application)
        : application_(application), host_(host_options(application)) {
        // Captures this object, which must therefore stay in place. The engine is looked up at
        // each call, so the function still works after a restart.
        host_.ask = [this](std::string_view question, const std::string& suggestion) {
            host_.input.release_all();
            return dialogs_.ask(engine_->display, question, suggestion);
        };
        SDL_StopTextInput();  // An input method would swallow the game's keys.
        warn_unless_writable(host_);
    }

    void run() {
        FramePacer pacer(now());
        while (!engine_->quit_requested()) {
            std::this_thread::sleep_for(Seconds(pacer.time_to_next(now())));
            read_events();
            run_frames(pacer.take_due_frames(now(), engine_->frames_per_second));
            screen_.follow(engine_->display);
            screen_.show(engine_->display);
            // A fresh pacer forgets the time spent reading messages, which would otherwise count
            // as frames to catch up on.
            if (tell_messages()) pacer = FramePacer(now());
            // Quitting wins when both are requested.
            if (engine_->restart_requested() && !engine_->quit_requested()) restart();
        }
        engine_->finish();
        tell_messages();
        finish_saves();
    }

private:
    /// No frame is left to hear of a save that fails now, and this is the last chance to make room.
    void finish_saves() {
        const FileResult result = host_.files.finish_saves();
        // With no save folder the player was already warned at launch, and a second try could not
        // help.
        if (result || host_.options.save_folder.empty()) return;
        host_.messages.push_back(
            fmt::format("Your game is not saved: {}. If you can put that right, do so now; there "
                        "will be one more try before the game closes.",
                        result.error));
        tell_messages();
        if (!host_.files.finish_saves()) host_.log("The game was not saved.");
    }

    std::unique_ptr<Engine> new_engine() {
        std::unique_ptr<Engine> engine = application_.make_engine(host_);
        // Seeded after the engine is made, and again for each restart, so that runs differ.
        engine->random = Random(std::chrono::system_clock::now().time_since_epoch().count());
        return engine;
    }

    void read_events() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) engine_->quit();
            read_event(event, host_.input);
            gamepad_.read_event(event);
            screen_.read_event(event);
        }
        // Taken once, after all waiting events, so the frames that follow share one pointer
        // position.
        host_.input.pointer = screen_.pointer(engine_->display);
    }

    void run_frames(int count) {
        // Stops early on a quit or restart, so an engine that is about to be finished runs no
        // further frames.
        for (; count > 0 && !engine_->quit_requested() && !engine_->restart_requested(); --count) {
            engine_->run_frame();
            gamepad_.end_frame();
        }
    }

    /// Whether there were any, and so the game was kept waiting.
    bool tell_messages() {
        if (host_.messages.empty()) return false;
        // The list is emptied before the first message is told. One added meanwhile waits for the
        // next call and cannot disturb this loop.
        for (const std::string& message : std::exchange(host_.messages, {})) {
            host_.log("{}", message);
            if (!is_unseen()) dialogs_.tell(engine_->display, message);
        }
        // Keys let go while a message was open may not have reached this input, and would seem
        // held.
        host_.input.release_all();
        return true;
    }

    void restart() {
        const bool fullscreen = engine_->display.fullscreen;
        engine_->finish();
        // The old engine is destroyed before the new one is made. Assigning directly would keep
        // both alive for a while.
        engine_.reset();
        engine_ = new_engine();
        engine_->display.fullscreen = fullscreen;
    }

    // The order of these members matters, as they are initialised from top to bottom: the engine
    // needs the host, the screen needs the engine's window size, and the dialogs need the screen.
    // The application is only referred to and must outlive the game.
    const Application& application_;
    Host host_;
    std::unique_ptr<Engine> engine_ = new_engine();
    Screen screen_{application_.title, engine_->display.window_size};
    Dialogs dialogs_{screen_, host_.fonts};
    GamepadReader gamepad_{host_.input.pad};
};

}  // namespace

int run_in_window(const Application& application) {
    share_one_heap();
    const Log log;
    const Subsystem video(SDL_INIT_VIDEO);
    if (!has_display(video)) {
        log("{} needs a display to open its window on, and none was found.", application.title);
        return EXIT_FAILURE;
    }
    try {
        WindowedGame(application).run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        log("{}", error.what());
        // By now the game's own window is gone, as unwinding has destroyed the WindowedGame.
        if (!is_unseen()) show_failure(application.title, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace platform
