// usage: random-play shipped|generated FRAMES FIRST_ROUND LAST_ROUND [OUTING]
//
// A round is one outing of FRAMES frames from each venue. Ten rounds in a row try each shipped room
// with every kit. The same numbers give the same keys, so a fault can be played again by itself.

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <optional>

#include "fuzz/random_play/venues.h"

namespace {

struct Options {
    bool shipped = true;
    int frames = 0;
    int first_round = 0;
    int last_round = 0;
    std::optional<int> only_outing;
};

struct Tally {
    int outings = 0;
    int faults = 0;
    std::int64_t frames = 0;
};

Options parse(drive::Arguments words) {
    const std::string venues = words.word("shipped or generated");
    if (venues != "shipped" && venues != "generated") {
        throw drive::CommandError("the rooms are shipped or generated");
    }
    Options options{venues == "shipped", words.count("the frames"), words.count("the first round"),
                    words.count("the last round")};
    if (!words.empty()) options.only_outing = words.count("the outing");
    return options;
}

void play_round(const Options& options, int round, Tally& tally) {
    constexpr int seeds_in_round = 10'000;
    constexpr int patience_seconds = 120;
    constexpr int slowest_frames_per_second = 10;

    platform::Random random(round);
    const auto venues = options.shipped ? shipped_venues(random) : generated_venues(random);
    for (int number = 0; number < std::ssize(venues); ++number) {
        if (options.only_outing.value_or(number) != number) continue;
        const Outing outing{venues[number], (round + number) % Outing::kit_count,
                            static_cast<std::uint64_t>(round) * seeds_in_round + number};
        // Flushed, because a crash leaves no other word of where it was.
        std::cout << fmt::format("round {} outing {}: {}\n", round, number, outing.describe())
                  << std::flush;
        ::alarm(patience_seconds + options.frames / slowest_frames_per_second);  // Ends a hang.
        try {
            ++tally.outings;
            tally.frames +=
                outing.play(options.frames, fmt::format("fault-{}-{}.png", round, number));
        } catch (const std::exception& fault) {
            ++tally.faults;
            std::cout << "FAULT: " << fault.what() << '\n';
        }
    }
}

}  // namespace

int main(int count, char** arguments) {
    try {
        std::string line;
        for (int at = 1; at < count; ++at) line.append(arguments[at]).push_back(' ');
        const Options options = parse(drive::Arguments(line));

        Tally tally;
        for (int round = options.first_round; round <= options.last_round; ++round) {
            play_round(options, round, tally);
        }
        std::cout << fmt::format("{} outings, {} frames, {} faults\n", tally.outings, tally.frames,
                                 tally.faults);
        return tally.outings > 0 && tally.faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "random-play: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
