/*
 * Replays the stored inputs of each fuzz target, one test per target, through the target's decode
 * and play steps. No file may make either step throw, and files whose names begin with "seed" must
 * also get through both.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "fuzz/targets.h"
#include "platform/files/disk.h"

namespace {

class Corpus : public testing::TestWithParam<FuzzTarget> {};

// A seed that the game has come to refuse would leave the fuzzer outside the door.
TEST_P(Corpus, SeedsAreUsedAndPastFindingsDoNoHarm) {
    const FuzzTarget& target = GetParam();
    const std::filesystem::path folder = std::filesystem::path(CORPUS) / target.name;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string name = file.path().filename();
        const std::string bytes = platform::require_file(file.path());
        // Both start as false, so a step that throws also counts as not passed in the check on
        // seeds.
        bool decoded = false;
        bool played = false;
        EXPECT_NO_THROW(decoded = target.decode(bytes)) << name;
        EXPECT_NO_THROW(played = target.play(bytes)) << name;
        // A past finding may be refused, as long as nothing is thrown; a seed may not.
        EXPECT_TRUE((decoded && played) || !name.starts_with("seed")) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus,
                         testing::ValuesIn(fuzz_targets().begin(), fuzz_targets().end()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace

// GoogleTest finds this through the argument's type, so it stands outside the unnamed namespace.
void PrintTo(const FuzzTarget& target, std::ostream* out) {
    *out << target.name;
}
