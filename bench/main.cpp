// Prints the rows of the table that need no window. Given any of Google Benchmark's options, it
// runs the cases that way instead.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "cases.h"

namespace {

// Each round registers every case once more, so a case gets seven chances at its least time.
constexpr int rounds = 7;
constexpr int frames_listed = 5;

void add_cases() {
    // The count of iterations is fixed, so the library does not pick its own and every round of a
    // case does the same amount of work.
    const auto add = [](const char* name, int iterations, auto function, auto... arguments) {
        benchmark::RegisterBenchmark(name, function, arguments...)
            ->Iterations(iterations)
            ->Unit(benchmark::kMillisecond);
    };
    // print_table looks the results up by these names, and `at` throws for one that is not there.
    add("floor", 4000, floor_frame);
    add("frame_in_7", 1000, crowded_frame, 7);
    add("frame_in_1", 1000, crowded_frame, 1);
    add("build_area", 14, build_area);
    add("change_map", 14, change_map);
    add("new_game", 3, new_game);
    add("open_pause", 10, open_pause);
    add("level_editor", 300, level_editor_frame);
    add("animation_editor", 300, animation_editor_frame);
}

/// Keeps each case's least CPU time, in milliseconds.
struct LeastTimes : benchmark::BenchmarkReporter {
    bool ReportContext(const Context& context) override {
        fmt::print("Load {:.1f} on {} cores\n\n", context.cpu_info.load_avg.at(0),
                   context.cpu_info.num_cpus);
        // False would make the library skip the run.
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregates, such as the mean over repetitions, are not times of a run and would
            // spoil the minimum.
            if (run.run_type != Run::RT_Iteration) continue;
            // Per iteration, in the unit that the case was registered with, which add_cases makes
            // milliseconds.
            const double time = run.GetAdjustedCPUTime();
            // The first run of a name inserts its time; later ones find that entry and can only
            // lower it. Runs of 5.2, 4.9 and 5.6 leave 4.9. The function name carries no suffix
            // for the iterations, so it equals the registered name.
            double& kept = least.try_emplace(run.run_name.function_name, time).first->second;
            kept = std::min(kept, time);
        }
    }

    std::map<std::string, double> least;
};

void print_row(std::string_view work, std::string_view measured, std::string_view target,
               std::string_view verdict) {
    fmt::print("{:<50}{:<28}{:<22}{}\n", work, measured, target, verdict);
}

// Both times come in milliseconds and are printed in microseconds: 0.9 against 0.4 reads "900 /
// 400 us = 2.25", which is ok for a `most` of 3. Meeting the limit exactly passes here, while
// print_time wants less than its limit.
void print_ratio(std::string_view work, double time, double base, double most) {
    print_row(work,
              fmt::format("{:.0f} / {:.0f} us = {:.2f}", 1000 * time, 1000 * base, time / base),
              fmt::format("at most {}", most), time <= most * base ? "ok" : "MISSED");
}

void print_time(std::string_view work, double time, double limit) {
    print_row(work, fmt::format("{:.2f} ms", time), fmt::format("under {} ms", limit),
              time < limit ? "ok" : "MISSED");
}

void print_table() {
    LeastTimes times;
    // Runs all the registered rounds before it returns, so the map is complete when the rows below
    // read it.
    benchmark::RunSpecifiedBenchmarks(&times);
    const auto& least = times.least;
    print_row("Work", "Measured", "Target", "");
    const double floor = least.at("floor");
    print_ratio("A frame, 7 screens, 30 enemies, against the floor", least.at("frame_in_7"), floor,
                3);
    print_ratio("The same in 7 screens against 1", least.at("frame_in_7"), least.at("frame_in_1"),
                1.5);
    print_time("Building a 7-screen area for the first time", least.at("build_area"), 3);
    print_time("Changing to a full map, with that build", least.at("change_map"), 8);
    print_time("New game, 7 maps of 40 full screens", least.at("new_game"), 30);
    print_time("Opening pause there", least.at("open_pause"), 1);

    print_time("Level editor frame, full room and minimap", least.at("level_editor"), 4);
    print_time("Animation editor frame, the crab playing", least.at("animation_editor"), 4);

    // Played once for both lists below, as it goes through the roads several times.
    const std::vector<RoadFrame> road = road_frames();
    for (const RoadFrame& frame : most_crowded_fight_frames(road)) {
        // The frame is picked for its instances, not its time, and held to the same three floors
        // as the crowded case.
        print_ratio(fmt::format("Fight: {}", frame.fight), frame.milliseconds, floor, 3);
        fmt::print("  {} instances, {}\n", frame.crowd, frame.happenings);
    }
    const std::vector<RoadFrame> slowest = slowest_frames(road, frames_listed);
    // The list is sorted slowest first, so its front is the worst frame of all.
    print_time("The roads' slowest frame", slowest.front().milliseconds, 4);
    for (const RoadFrame& frame : slowest) {
        fmt::print("  {:.2f} ms, {}\n", frame.milliseconds, frame.happenings);
    }
    using enum Language;
    for (const auto& [language, name] : {std::pair{russian, "Russian"},
                                         {japanese, "Japanese"},
                                         {korean, "Korean"},
                                         {chinese, "Chinese"}}) {
        // Each call starts games of its own, begun in English.
        print_time(fmt::format("First words in {}: dialogue, pause", name), first_words(language),
                   8);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Taken before Initialize, which removes the options that it knows and lowers argc.
        const bool has_options = argc > 1;
        benchmark::Initialize(&argc, argv);
        // Whatever Initialize left behind is unknown to it, and ends the program before any case
        // has run.
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
        // The cases take turns, so that those compared meet the same moods of the machine.
        for (int round = 0; round < rounds; ++round) add_cases();
        if (has_options) {
            // The library's own reporter prints here, with a line for each round's run instead of
            // the least of them, and without targets or roads.
            benchmark::RunSpecifiedBenchmarks();
        } else {
            print_table();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // A failed `require` in a case ends up here too, so one broken case ends the whole run.
        fmt::print(stderr, "mechtrel-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
