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
        bool used = false;
        EXPECT_NO_THROW(used = target.run(platform::require_file(file.path()))) << name;
        EXPECT_TRUE(used || !name.starts_with("seed")) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus,
                         testing::ValuesIn(fuzz_targets().begin(), fuzz_targets().end()),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace

void PrintTo(const FuzzTarget& target, std::ostream* out) {
    *out << target.name;
}
