// Plays the main road to its end in a real window, at the game's own pace, with its sound, and
// prints the game's share of a core and its memory. The bot that plays is in the same program: its
// own time is kept apart and left out, and so is the record that it keeps of its keys.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "app/game_factory.h"
#include "drive/game_commands.h"
#include "platform/files/json.h"
#include "platform/host/frame_pacer.h"
#include "platform/host/heap.h"
#include "platform/host/screen.h"
#include "platform/host/sdl.h"
#include "platform/input/gamepad_reader.h"
#include "walkthrough/route.h"

namespace {

// Growth is judged after this much play: by then each sound and song met early has been loaded,
// and the song streams of a crossfade have overlapped, so their buffers stand at their full size.
constexpr double warm_up_seconds = 120;
constexpr double core_share_target = 5;  // Per cent.
constexpr double memory_target = 45;     // MiB.
constexpr double growth_allowed = 0.5;   // MiB, for the allocator's own ups and downs.
/// Well beyond the bot's record of its keys for the whole road, some 650 KiB. Written over at the
/// launch, all of it is resident from then on, and what that added is left out of every sample: the
/// record no longer grows as the road goes on, where it would be taken for the game's growth.
constexpr std::size_t key_record_room = std::size_t{1} << 20;

using Seconds = std::chrono::duration<double>;

double now() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double seconds_of(const timespec& time) {
    return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
}

double thread_seconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return seconds_of(time);
}

/// Of every thread: the frame's, the sound's, the files' and the mixer's.
double process_seconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return seconds_of(time);
}

/// Of each thread that is still running, by name, in seconds. The main thread is "main"; those
/// that have no name of their own go under the program's.
std::map<std::string, double> seconds_by_thread() {
    namespace fs = std::filesystem;
    std::map<std::string, double> seconds;
    const std::string main_thread = std::to_string(getpid());
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (task.path().filename() == main_thread) name = "main";
        double nanoseconds = 0;
        std::ifstream(task.path() / "schedstat") >> nanoseconds;
        seconds[name] += 1e-9 * nanoseconds;
    }
    return seconds;
}

double resident_mebibytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    statm >> pages >> pages;
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void print_row(std::string_view work, std::string_view measured, std::string_view target,
               bool met) {
    fmt::print("{:<50}{:<28}{:<22}{}\n", work, measured, target, met ? "ok" : "MISSED");
}

/// Each thread's part of the share. The bot's time is the main thread's; what is left of the share
/// went to threads that have ended.
void print_threads(double played, double share, double bot) {
    std::map<std::string, double> threads = seconds_by_thread();
    threads["main"] -= bot;
    double listed = 0;
    std::string shares;
    for (const auto& [name, seconds] : threads) {
        shares +=
            fmt::format("{}{} {:.2f} %", shares.empty() ? "" : ", ", name, 100 * seconds / played);
        listed += seconds;
    }
    fmt::print("  (by thread: {}; ended threads {:.2f} %)\n", shares,
               share - 100 * listed / played);
}

/// Where the game is: its scene, map and room, and how far into the road.
std::string place_of(drive::Driver& driver, double seconds) {
    const platform::Json state = driver.state();
    const auto text = [&](std::string_view key) {
        return platform::text_in(state, key).value_or("-");
    };
    return fmt::format("{:.0f} s, frame {}, {} {} {}", seconds, driver.frames_run(), text("scene"),
                       text("map"), text("room"));
}

/// The largest sample of the memory and where it fell; with ROAD_SAMPLES naming a file, each sample
/// and where it was taken, one to a line.
class Largest {
public:
    Largest() {
        if (const char* path = std::getenv("ROAD_SAMPLES"); path && *path) log_.emplace(path);
    }

    void take(double size, drive::Driver& driver, double seconds) {
        // Looked up after the size is read, as the lookup takes memory of its own.
        if (size <= most_ && !log_) return;
        const std::string place = place_of(driver, seconds);
        if (log_) *log_ << fmt::format("{:.2f} MiB at {}\n", size, place);
        if (size > most_) {
            most_ = size;
            place_ = place;
        }
    }

    void print() const {
        print_row("  memory", fmt::format("{:.1f} MiB", most_),
                  fmt::format("under {} MiB", memory_target), most_ < memory_target);
        fmt::print("  (at its largest at {})\n", place_);
    }

private:
    double most_ = 0;
    std::string place_;
    std::optional<std::ofstream> log_;
};

/// The memory from the end of the warm-up on, a sample a second.
struct Watch {
    double began = 0;
    std::vector<double> sizes;

    /// Between the first minute watched and the last. A single sample can fall in the middle of a
    /// map's read or an area's build, before what they leave free is handed back, so each end is
    /// the median of its minute: a leak still shows, a passing load does not.
    double growth() const {
        const std::size_t span = std::min(sizes.size() / 2, minute_of_samples);
        return median(sizes.end() - static_cast<std::ptrdiff_t>(span), sizes.end()) -
               median(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(span));
    }

private:
    static constexpr std::size_t minute_of_samples = 60;

    static double median(std::vector<double>::const_iterator first,
                         std::vector<double>::const_iterator last) {
        std::vector<double> values(first, last);
        const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::ranges::nth_element(values, middle);
        return *middle;
    }
};

}  // namespace

int main() {
    platform::share_one_heap();  // As the game's own program does.
    const platform::Subsystem video(SDL_INIT_VIDEO);
    if (!video.running()) {
        fmt::print(stderr, "road-in-window: no display\n");
        return EXIT_FAILURE;
    }
    try {
        drive::Driver driver(make_game, {.data = platform::find_data_folder(), .realtime = true});
        driver.host().log.sink = [](std::string_view) {};
        drive::add_game_commands(driver);  // For the map and the room in its state.
        platform::Screen screen("Parlo Mechtrel", driver.engine().display.window_size);
        // The game looks for gamepads all along, and SDL's watch for them is part of its cost.
        platform::GamepadReader gamepad(driver.host().input.pad);
        walkthrough::Pilot pilot(driver, 1);
        const double before_the_record = resident_mebibytes();
        pilot.reserve_script(key_record_room);
        // Never more than the room itself: the sound thread may be opening its device meanwhile.
        const double key_record = std::min(resident_mebibytes() - before_the_record,
                                           static_cast<double>(key_record_room) / (1 << 20));

        const double launched = now();
        platform::FramePacer pacer(launched);
        std::optional<Watch> watch;
        Largest largest;  // Of the memory, from the launch.
        double last_sample = 0;
        double game_thread = 0;  // Of the main thread, inside the game's frames.
        const double bot_before = thread_seconds();
        pilot.run_frame = [&](drive::Driver&) {
            const double entered = thread_seconds();
            std::this_thread::sleep_for(Seconds(pacer.time_to_next(now())));
            (void)pacer.take_due_frames(now(), driver.engine().frames_per_second);
            for (SDL_Event event; SDL_PollEvent(&event);) {
                gamepad.read_event(event);
                screen.read_event(event);
            }
            driver.wait(1);
            gamepad.end_frame();
            platform::Display& display = driver.engine().display;
            screen.follow(display);
            screen.show(display);
            game_thread += thread_seconds() - entered;

            const double time = now();
            if (!watch && time - launched >= warm_up_seconds) watch.emplace(Watch{.began = time});
            if (time - last_sample >= 1) {
                const double size = resident_mebibytes() - key_record;
                largest.take(size, driver, time - launched);
                if (watch) watch->sizes.push_back(size);
                last_sample = time;
            }
        };
        walkthrough::Journey(pilot, walkthrough::main_road()).follow();

        if (!watch || watch->sizes.size() < 2) {
            fmt::print(stderr, "road-in-window: the road ended within its warm-up\n");
            return EXIT_FAILURE;
        }
        const double played = now() - launched;
        const double bot = thread_seconds() - game_thread - bot_before;
        const double share = 100 * (process_seconds() - bot) / played;
        const double growth = watch->growth();
        const double watched = now() - watch->began;
        fmt::print("The main road in a window, played for {:.0f} s\n", played);
        print_row("  share of a core", fmt::format("{:.1f} %", share),
                  fmt::format("under {} %", core_share_target), share < core_share_target);
        largest.print();
        print_row(fmt::format("  growth over the last {:.0f} s", watched),
                  fmt::format("{:+.2f} MiB", growth), fmt::format("none ({} MiB)", growth_allowed),
                  growth < growth_allowed);
        fmt::print(
            "  (the bot's record of its keys, left out: {} KiB written in the {:.0f} KiB "
            "kept for it)\n",
            pilot.script_bytes() / 1024, key_record * 1024);
        print_threads(played, share, bot);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "road-in-window: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
